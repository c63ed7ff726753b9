#!/usr/bin/python3
"""A balance report for Skyshot: plays every level and endless with a player model.

The player model: each volley is asked to be a head shot, a body shot or a miss with the given
chances, after a reaction delay once the enemy has landed (the driver's `shoot`, which finds that
outcome for the whole volley; when it finds none in time the player just taps). Every level is
played --runs times from a record past the tutorial at that level's start, with the level row's
gun unlocked by level (the best gun whose LevelUnlock the level reaches and whose coin price the
coins earned so far could pay is not modelled: the default gun and the gun of the level unlock).
Writes balance.csv (one row per run), balance.png (win rate and mean time per level, coins earned
per chapter against the prices of that chapter's guns, endless depth) and prints a summary of the
hardest and easiest levels. Needs Debian's python3-matplotlib (scripts/setup.sh).
"""
import argparse
import csv
import json
import os
import random
import shutil
import statistics
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
from soak_driver import DriverDied, Session, edit_record, prepare_data_dir  # noqa: E402

FPS = 60
PER_CHAPTER = 16


def level_count():
    folder = os.path.join(ROOT, "assets", "templates", "Map")
    return len([f for f in os.listdir(folder) if f.startswith("Map") and f.endswith(".json")])


def gun_table():
    with open(os.path.join(ROOT, "assets", "data", "PlayerData.json")) as f:
        return json.load(f)["DataDefault"]["Guns"]


def ready(st):
    enemy, inp = st.get("enemy"), st.get("input") or {}
    return (st.get("GameState") == "Running" and inp.get("Zoom") and inp.get("CanShoot")
            and enemy is not None and enemy["Hp"] > 0 and enemy["DieState"] != "Died")


def play(binary, template, level, seed, model, env, tmp, limit):
    """One run: won, game seconds, coins earned, endless bosses passed."""
    rng = random.Random("%s-%s" % (level, seed))
    data = os.path.join(tmp, "%s-%d" % (level, seed))
    shutil.copytree(template, data)
    if level != "endless":
        def at_level(r):
            r["Level"] = level
        edit_record(data, at_level)
    s = Session(binary, data, seed, os.path.join(data, "stderr.txt"), env)
    row = dict(level=level, seed=seed, won=0, seconds=0.0, coins=0, bosses=0, shots=0)
    try:
        s.send("start endless" if level == "endless" else "start level %d" % level)
        s.send("wait 1.5")
        s.send("tap")
        start = s.state()["frame"]
        st = s.state()
        while (st["frame"] - start) / FPS < limit:
            # A dead hero (hit points are 0 before the first landing too) or a finished run.
            dead = row["shots"] > 0 and (st.get("hero") or {}).get("Hp", 1) <= 0
            if st.get("GameState") == "EndGame" or dead:
                break
            if not ready(st):
                s.send("wait 0.25")
                st = s.state()
                continue
            s.send("wait %.2f" % model.reaction)
            aim = rng.choices(["head", "body", "miss"], [model.head, model.body, model.miss])[0]
            if not s.send("shoot %s 3" % aim).startswith("ok"):
                s.send("tap")
            row["shots"] += 1
            s.send("wait 0.5")
            st = s.state()
        s.send("wait 2")
        st = s.state()
        hero = st.get("hero") or {}
        row["won"] = int(level != "endless" and st.get("Bosslife") and
                         st.get("GameState") == "EndGame" and hero.get("Hp", 0) > 0)
        row["seconds"] = round((st["frame"] - start) / FPS, 2)
        row["coins"] = st.get("CurrentCoin", 0)
        row["bosses"] = st.get("CountBossEndLess", 1) - 1
    except DriverDied as e:
        row["error"] = str(e)
    finally:
        s.close()
    return row


def chart(rows, guns, levels, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    by = {lv: [r for r in rows if r["level"] == lv] for lv in levels}
    win = [100 * statistics.mean(r["won"] for r in by[lv]) for lv in levels]
    secs = [statistics.mean(r["seconds"] for r in by[lv]) for lv in levels]
    fig, ax = plt.subplots(2, 2, figsize=(14, 9))
    ax[0][0].bar(levels, win, color="#4c9be8")
    ax[0][0].set(title="Win rate per level", xlabel="level", ylabel="% of runs won", ylim=(0, 105))
    ax[0][1].plot(levels, secs, marker="o", color="#e8924c")
    ax[0][1].set(title="Mean time per level", xlabel="level", ylabel="game seconds")
    chapters = sorted({(lv - 1) // PER_CHAPTER + 1 for lv in levels})
    earned, total = [], 0
    for c in chapters:
        mine = [lv for lv in levels if (lv - 1) // PER_CHAPTER + 1 == c]
        total += sum(statistics.mean(r["coins"] for r in by[lv]) for lv in mine)
        earned.append(total)
    ax[1][0].plot(chapters, earned, marker="o", label="coins earned by the chapter's end")
    for g in guns:
        c = (g["LevelUnlock"] - 1) // PER_CHAPTER + 1
        if c in chapters and g["CoinUnlock"] > 1:
            ax[1][0].scatter([c], [g["CoinUnlock"]], color="#c44", s=12)
    ax[1][0].scatter([], [], color="#c44", s=12, label="gun prices, by the chapter that opens them")
    ax[1][0].set(title="Coins against gun prices", xlabel="chapter", ylabel="coins")
    ax[1][0].legend()
    endless = [r["bosses"] for r in rows if r["level"] == "endless"]
    if endless:
        ax[1][1].hist(endless, bins=range(0, max(endless) + 2), color="#6bbf59", align="left")
    ax[1][1].set(title="Endless depth reached", xlabel="bosses passed", ylabel="runs")
    fig.tight_layout()
    fig.savefig(path, dpi=90)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--bin", default=os.path.join(ROOT, "build", "skyshot"))
    ap.add_argument("--runs", type=int, default=5, help="seeded runs per level")
    ap.add_argument("--levels", default="all", help="all, or a list like 1,5,17")
    ap.add_argument("--head", type=float, default=0.45, help="chance a volley is a head shot")
    ap.add_argument("--body", type=float, default=0.4, help="chance it is a body shot")
    ap.add_argument("--reaction", type=float, default=0.4, help="seconds before each volley")
    ap.add_argument("--limit", type=float, default=240, help="game seconds a run may take")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--out", default="balance")
    a = ap.parse_args()
    a.miss = max(0.0, 1 - a.head - a.body)
    levels = (list(range(1, level_count() + 1)) if a.levels == "all"
              else [int(x) for x in a.levels.split(",")])
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    os.makedirs(a.out, exist_ok=True)
    tmp = tempfile.mkdtemp(prefix="skyshot-balance-")
    try:
        template = os.path.join(tmp, "template")
        prepare_data_dir(a.bin, template, env)
        edit_record(template, lambda r: r["GameSetting"].__setitem__("TutorialCOmplete", True))
        jobs = [(lv, seed) for lv in levels + ["endless"] for seed in range(1, a.runs + 1)]
        with ThreadPoolExecutor(a.jobs) as pool:
            rows = list(pool.map(
                lambda j: play(a.bin, template, j[0], j[1], a, env, tmp, a.limit), jobs))
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    with open(os.path.join(a.out, "balance.csv"), "w", newline="") as f:
        w = csv.DictWriter(f, ["level", "seed", "won", "seconds", "coins", "bosses", "shots",
                               "error"])
        w.writeheader()
        w.writerows(rows)
    chart(rows, gun_table(), levels, os.path.join(a.out, "balance.png"))
    rate = {lv: statistics.mean(r["won"] for r in rows if r["level"] == lv) for lv in levels}
    order = sorted(levels, key=lambda lv: rate[lv])
    print("player model: head %.2f, body %.2f, miss %.2f, reaction %.2f s; %d runs a level" %
          (a.head, a.body, a.miss, a.reaction, a.runs))
    print("hardest levels: " + ", ".join("%d (%.0f %%)" % (lv, 100 * rate[lv]) for lv in order[:5]))
    print("easiest levels: " + ", ".join("%d (%.0f %%)" % (lv, 100 * rate[lv])
                                         for lv in order[::-1][:5]))
    never = [lv for lv in levels if rate[lv] == 0]
    if never:
        print("never won: " + ", ".join(map(str, never)))
    endless = [r["bosses"] for r in rows if r["level"] == "endless"]
    print("endless: %.1f bosses passed on average (best %d)" %
          (statistics.mean(endless), max(endless)))
    print("wrote %s/balance.csv and %s/balance.png" % (a.out, a.out))


if __name__ == "__main__":
    main()
