#!/usr/bin/env python3
"""Checks the driver's `shoot` against the game itself, over many levels, screens and seeds.

Each session starts a level (or endless) past the tutorial with a gun drawn from its seed, and
asks for a cycle of head, body and miss volleys until the run ends. After each volley the game is
asked what really happened (`lastVolley`, the coins): a head call must give a head shot with its
coin burst (never a body-only kill), a body call a body hit with no head pellet, a miss call no
part of the enemy. Prints the rates per call and every failing case; exits 1 when a rate is below
its bar (--head-bar, --body-bar, --miss-bar).
"""
import argparse
import json
import os
import random
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from soak_driver import DriverDied, Session, edit_record, prepare_data_dir  # noqa: E402

GUNS = 32
CYCLE = ["head", "body", "head", "head", "body", "head", "miss"]
SCREENS = ["1080x1920", "1080x2340"]  # 16:9 and 19.5:9


def map_count(root):
    """The level grounds there are: the map templates, whatever their number."""
    folder = os.path.join(root, "assets", "templates", "Map")
    return len([f for f in os.listdir(folder) if f.startswith("Map") and f.endswith(".json")])


def ready(state):
    enemy, inp = state.get("enemy"), state.get("input") or {}
    return (state.get("GameState") == "Running" and inp.get("Zoom") and inp.get("CanShoot")
            and "UiEnless" not in (state.get("screens") or [])
            and enemy is not None and enemy["Hp"] > 0 and enemy["DieState"] != "Died")


def wait_until(s, test, seconds):
    for _ in range(int(seconds * 4)):
        st = s.state()
        if test(st):
            return st
        if "UiEnless" in (st.get("screens") or []):
            s.send("click ButtonItem1")  # an endless boss's item picker: take the first offer
        if st.get("GameState") in ("EndGame", "Idle") and st.get("hero", {}).get("Hp", 1) <= 0:
            return None
        s.send("wait 0.25")
    return None


def judge(aim, before, after):
    """None when the volley did what was asked, else what it did."""
    v = after["lastVolley"]
    coins = after["CurrentCoin"] - before["CurrentCoin"]
    if aim == "head":
        if v["head"] >= 1 and coins > 0:
            return None
        return "no head shot (volley %s, coins +%d)" % (json.dumps(v), coins)
    if aim == "body":
        return None if v["body"] >= 1 and v["head"] == 0 else "volley %s" % json.dumps(v)
    return None if v["body"] == 0 and v["head"] == 0 else "volley %s" % json.dumps(v)


def session(binary, template, level, screen, seed, env, tmp):
    """One run: the volleys asked for and what each did."""
    rng = random.Random("%s-%s" % (seed, level))
    gun = rng.randrange(GUNS)
    data = os.path.join(tmp, "%s-%s-%d" % (level, screen, seed))
    shutil.copytree(template, data)

    def pick_gun(record):
        record["Guns"][gun]["GunStatus"] = 1
        record["CurrentGun"] = gun

    edit_record(data, pick_gun)
    s = Session(binary, data, seed, os.path.join(data, "stderr.txt"), env,
                extra_args=("--screen", screen))
    rows = []
    try:
        start = "start endless" if level == "endless" else "start level %d" % level
        if s.send(start) != "ok":
            return [dict(level=level, screen=screen, seed=seed, gun=gun, aim="start",
                         result="start refused")]
        s.send("wait 1.5")
        s.send("tap")
        for aim in CYCLE:
            before = wait_until(s, ready, 15)
            if before is None:
                break
            row = dict(level=level, screen=screen, seed=seed, gun=gun, aim=aim,
                       map=before["CurrentMap"], ground=before["enemy"]["AiType"],
                       enemy=before["enemy"]["Type"], frame=before["frame"])
            answer = s.send("shoot %s" % aim)
            if not answer.startswith("ok"):
                row["result"] = "none" if " within " in answer else answer
                rows.append(row)
                break  # the shot timer ran out meanwhile: the enemy fires back
            s.send("wait 2.5")  # the volley lands; a head shot's coins fly to the counter
            failure = judge(aim, before, s.state())
            row["result"] = "ok" if failure is None else "FAIL " + failure
            rows.append(row)
    except DriverDied as e:
        rows.append(dict(level=level, screen=screen, seed=seed, gun=gun, aim="?",
                         result="DIED %s" % e))
    finally:
        s.close()
    return rows


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--bin", default="build/skyshot")
    ap.add_argument("--levels", default="all", help="all, or a list like 1,5,17")
    ap.add_argument("--seeds", type=int, default=3)
    ap.add_argument("--screens", default=",".join(SCREENS))
    ap.add_argument("--no-endless", action="store_true")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--head-bar", type=float, default=0.99)
    ap.add_argument("--body-bar", type=float, default=0.99)
    ap.add_argument("--miss-bar", type=float, default=1.0)
    ap.add_argument("--csv", help="write every volley here")
    a = ap.parse_args()
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    levels = (list(range(1, map_count(root) + 1)) if a.levels == "all"
              else [int(x) for x in a.levels.split(",")])
    if not a.no_endless:
        levels.append("endless")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    tmp = tempfile.mkdtemp(prefix="skyshot-sweep-")
    try:
        template = os.path.join(tmp, "template")
        prepare_data_dir(a.bin, template, env)
        edit_record(template, lambda r: r["GameSetting"].__setitem__("TutorialCOmplete", True))
        jobs = [(lv, sc, seed) for lv in levels for sc in a.screens.split(",")
                for seed in range(1, a.seeds + 1)]
        with ThreadPoolExecutor(a.jobs) as pool:
            results = pool.map(lambda j: session(a.bin, template, *j, env, tmp), jobs)
            rows = [r for rs in results for r in rs]
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    if a.csv:
        import csv
        keys = ["level", "screen", "seed", "gun", "aim", "map", "ground", "enemy", "frame",
                "result"]
        with open(a.csv, "w", newline="") as f:
            w = csv.DictWriter(f, keys)
            w.writeheader()
            w.writerows(rows)
    bars = {"head": a.head_bar, "body": a.body_bar, "miss": a.miss_bar}
    failed = False
    for aim in ("head", "body", "miss"):
        mine = [r for r in rows if r["aim"] == aim]
        fired = [r for r in mine if r["result"] == "ok" or r["result"].startswith("FAIL")]
        good = sum(r["result"] == "ok" for r in fired)
        none = sum(r["result"] == "none" for r in mine)
        rate = good / len(fired) if fired else 1.0
        print("shoot %s: %d of %d volleys as asked (%.2f %%), %d found no opening" %
              (aim, good, len(fired), 100 * rate, none))
        failed |= rate < bars[aim]
    for r in rows:
        if r["result"] != "ok" and r["result"] != "none":
            print("  %s" % json.dumps(r))
            failed |= r["result"].startswith("DIED") or r["aim"] == "start"
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
