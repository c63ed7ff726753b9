#!/usr/bin/env python3
"""Plays many seeded runs of Skyshot in the headless driver and fails on the first fault.

Each run draws from its own seed: level mode at a random level (1..64) or endless, a mix of head,
body and miss shots, and sometimes leaving early; a run goes home through the HUD's home button.
Several runs share one process, going home between them. A run fails on a crash or sanitizer
report, an `error:` answer other than a shot that found no opening in time, or when nothing in
the fight changes (enemies met, hit points, protection, the hero's state) for the game-time
bound. The failing run's seed, its commands and a command that replays its process are printed;
with --keep-going the soak goes on and lists every failed seed at the end.
"""
import argparse
import os
import random
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from soak_driver import DriverDied, Session, edit_record, prepare_data_dir  # noqa: E402

FPS = 60
POLL = "wait 0.25"  # between looks at the state while bullets fly and the camera moves
HOME_BUTTON = "HomeUiButton"
END_HOME_BUTTON = "UiEndGame/ButtonHome"
GUNS = 32  # the record's gun list


def starting_record(record, rng):
    """Past the tutorial, with a gun drawn for the process: the default gun stalls by the
    middle levels, and every gun should meet the fight."""
    record["GameSetting"]["TutorialCOmplete"] = True
    gun = rng.randrange(GUNS)
    record["Guns"][gun]["GunStatus"] = 1
    record["CurrentGun"] = gun


class RunFailed(Exception):
    pass


def game_seconds(state, since):
    return (state["frame"] - since) / FPS


def at_home(state):
    return state.get("GameState") == "Idle" and "UiHome" in state["screens"]


def ready_to_shoot(state):
    enemy, inp = state.get("enemy"), state.get("input") or {}
    return (state.get("GameState") == "Running" and inp.get("Zoom") and inp.get("CanShoot")
            and enemy is not None and enemy["Hp"] > 0 and enemy["DieState"] != "Died")


def brief(state):
    """The members that tell where a run stands."""
    keys = ("frame", "GameState", "GameMode", "CountEnemy", "Bosslife", "hero", "enemy", "input",
            "screens")
    return {k: state.get(k) for k in keys}


def progress_mark(state):
    """What changes while a run goes anywhere: the enemies met, hit points on both sides, the
    hero's protection and state."""
    hero, enemy = state.get("hero") or {}, state.get("enemy") or {}
    return (state.get("GameState"), state.get("CountEnemy"), state.get("Bosslife"),
            state.get("CountBossEndLess"), enemy.get("Hp"), hero.get("Hp"),
            hero.get("CountPeotect"), hero.get("DieState"))


def state_hp(state):
    return state["enemy"]["Hp"] if state.get("enemy") else 0


class Run:
    """One run from home back to home; `result` holds what happened."""

    def __init__(self, session, seed, bound, cap):
        self.s = session
        self.rng = random.Random(seed)
        self.bound, self.cap = bound, cap
        self.first_command = len(session.log)
        self.result = {"seed": seed, "shots": {"head": 0, "body": 0, "miss": 0},
                       "no_damage": {"head": 0, "body": 0}, "timeouts": 0, "refused_clicks": 0,
                       "boss": False, "endgame": False, "outcome": None}
        if self.rng.random() < 0.2:
            self.result["mode"] = "endless"
        else:
            self.result["mode"] = "level %d" % self.rng.randint(1, 64)
        # Most players aim for the head; some runs are sloppier and end by the enemy's fire or an
        # empty magazine.
        self.weights = [self.rng.uniform(0.5, 3), self.rng.uniform(0, 1), self.rng.uniform(0, 0.6)]
        self.leave_after = self.rng.randint(1, 12) if self.rng.random() < 0.1 else None
        self.pending = None  # (aim, enemy hp, CountEnemy, Bosslife) of a shot not yet seen land
        self.revive = self.rng.random() < 0.3  # takes the revival offer's video, or declines it
        self.last = None  # the last state read

    def commands(self):
        return self.s.log[self.first_command:]

    def ok(self, line):
        answer = self.s.send(line)
        if answer != "ok":
            raise RunFailed("%r answered %r" % (line, answer))

    def close_popups(self):
        # The home may greet the player with a screen of its own (the daily reward on a new
        # day): the back key closes it, as a player would.
        # The desk SDK's ad placeholders that came with it are closed first.
        for _ in range(8):
            state = self.s.state()
            if "ADManager" in (state.get("screens") or []):
                for closer in ("CloseBigNative", "CloseInter"):
                    self.s.send("click " + closer)
            if not state.get("stack"):
                return
            self.ok("key back")
            self.ok("wait 0.5")

    def play(self):
        self.close_popups()
        start = self.s.state()
        if not at_home(start):
            raise RunFailed("not at home before the run: %s" % start["GameState"])
        t0 = start["frame"]
        # A record that has not finished the tutorial has only level 1 open, and the tutorial's
        # held aims and paused enemy timer would never end in another level.
        if not (start.get("record") or {}).get("TutorialCOmplete", True):
            self.result["mode"] = "level 1"
        # The interstitial and large native placeholders would cover the after-fight screens.
        self.ok("sdk inter off")
        self.ok("sdk native off")
        self.ok("start " + self.result["mode"])
        self.ok("wait 1.5")  # the hero lands on the first ground
        self.ok("tap")  # the first tap starts the run
        shots = 0
        progress, since = None, t0
        while True:
            state = self.s.state()
            if self.after_fight(state):
                if game_seconds(state, since) > self.bound:
                    raise RunFailed("stuck on %s" % brief(state)["screens"])
                continue
            self.note(state)
            if self.result["endgame"] or at_home(state):
                break
            if progress_mark(state) != progress:
                progress, since = progress_mark(state), state["frame"]
            if game_seconds(state, since) > self.bound:
                raise RunFailed("stuck: nothing changed for %.0f s; last %s"
                                % (game_seconds(state, since), brief(state)))
            if game_seconds(state, t0) > self.cap:
                self.result["outcome"] = "left"  # a slow fight (a weak gun, endless) goes on
                break
            if self.leave_after is not None and shots >= self.leave_after:
                self.result["outcome"] = "left"
                break
            if ready_to_shoot(state):
                self.shoot()
                shots += 1
            self.ok(POLL)
        if self.result["outcome"] == "left":
            self.leave()
        elif not at_home(state):
            # A finished run rests in EndGame until the player goes home: sometimes at once,
            # during the fall or the coins, sometimes once it has settled.
            self.ok("wait %.2f" % self.rng.uniform(0, 3))
            if not at_home(self.s.state()):
                self.leave()
        self.back_home(t0)
        return self.result

    def shoot(self):
        aim = self.rng.choices(["head", "body", "miss"], self.weights)[0]
        answer = self.s.send("shoot " + aim)
        if answer.startswith("ok"):
            self.result["shots"][aim] += 1
            if aim != "miss":
                self.pending = (aim, state_hp(self.last), self.last["CountEnemy"],
                                self.last["Bosslife"])
        elif answer.startswith("error: no ") and " within " in answer:
            # No opening for that aim in time: the enemy's turn came first, or it hid its head
            # behind its ground. The game-time bound catches a run that never goes on.
            self.result["timeouts"] += 1
        else:
            raise RunFailed("shoot %s answered %r" % (aim, answer))

    def note(self, state):
        self.last = state
        self.settle_shot(state)
        if state.get("Bosslife"):
            self.result["boss"] = True
        if state.get("GameState") == "EndGame" and not self.result["endgame"]:
            self.result["endgame"] = True
            hero, enemy = state.get("hero") or {}, state.get("enemy") or {}
            if hero.get("DieState") == "Died" or hero.get("Hp", 1) <= 0:
                self.result["outcome"] = "hero died"
            elif enemy.get("Type") == "Boss" and enemy.get("DieState") == "Died":
                self.result["outcome"] = "boss killed"
            else:
                self.result["outcome"] = "ended"

    def settle_shot(self, state):
        """Counts a head or body shot that the game saw do no harm: the enemy had its turn, or the
        hero fell, with the enemy's hit points where they were."""
        if not self.pending:
            return
        aim, hp, count, boss = self.pending
        if (state["CountEnemy"], state["Bosslife"]) != (count, boss) or state_hp(state) < hp:
            self.pending = None
        elif ready_to_shoot(state) or state.get("GameState") != "Running":
            self.result["no_damage"][aim] += 1
            self.pending = None

    def after_fight(self, state):
        """Answers a screen that comes up after a fight: the revival offer (the run's dice
        revive or decline), the gun suggestion (declined), the endless item picker (one of its
        three offers) and the level's unlock reward (sometimes taken, then closed). True, after
        a poll, while one is up; a button not yet shown or still covered is pressed again at
        the next look."""
        screens = state["screens"]
        if "UiRevival" in screens:
            self.s.send("click " + ("ButtonRevival" if self.revive else "ButtonNoThanks"))
        elif "UiEnless" in screens:
            self.s.send("click ButtonItem%d" % self.rng.randint(1, 3))
        elif "UiNotEnoughtBullet" in screens:
            self.s.send("click ButtonBack")  # the gun suggestion after a declined revival
        elif "UiLevelUnlock" in screens:
            if self.rng.random() < 0.5:
                self.s.send("click ButtonUnlock")
            self.s.send("click ButonClose")
        else:
            return False
        self.ok(POLL)
        return True

    def leave(self):
        # The HUD's home button fades the screen out, then goes home; the fight may be mid-move
        # (the button hidden), so a press that finds no visible button is tried again later.
        # Once the end screen is up, its own home button leads home (its ads closed first).
        for _ in range(40):
            if self.after_fight(self.s.state()):
                continue
            button = HOME_BUTTON
            if "UiEndGame" in (self.s.state().get("screens") or []):
                for closer in ("CloseBigNative", "CloseInter"):
                    self.s.send("click " + closer)
                button = END_HOME_BUTTON
            answer = self.s.send("click " + button)
            if answer.startswith("ok"):
                return
            if not answer.startswith("error: "):
                raise RunFailed("click answered %r" % answer)
            self.result["refused_clicks"] += 1
            self.ok(POLL)
        raise RunFailed("the home button never took a press: %s" % answer)

    def back_home(self, t0):
        for poll in range(int(30 * 4)):
            state = self.s.state()
            if self.after_fight(state):
                continue
            self.note(state)
            # A press on the HUD's home button just before the end screen came up goes
            # unheard (the screen's own transition runs); the end screen's button then leads home.
            # A press that another after-fight screen took the place of is made again.
            if "UiEndGame" in (state.get("screens") or []) and not at_home(state):
                self.leave()
            elif not at_home(state) and poll % 8 == 7:
                self.s.send("click " + HOME_BUTTON)
            if at_home(state):
                self.result["seconds"] = round(game_seconds(state, t0), 1)
                if self.result["outcome"] is None:
                    self.result["outcome"] = "home"
                self.ok("wait 0.5")  # the home screen's fade settles
                return
            self.ok(POLL)
        raise RunFailed("not back home 30 s after the run ended")


def report_failure(session, run, why, work, record, code=None):
    folder = os.path.join(work, "failure-%d" % run.result["seed"])
    replay = session.save_replay(folder, record)
    print("soak: FAILED run seed %d (%s): %s" % (run.result["seed"], run.result["mode"], why))
    if code not in (None, 0) and "exit code" not in why:
        print("soak: exit code %s" % code)
    for line in session.sanitizer_report()[:20]:
        print("soak:   " + line)
    print("soak: the run's commands:")
    for line in run.commands():
        print("    " + line)
    print("soak: its process's whole session (%d commands) replays with:" % len(session.log))
    print("    " + replay)
    print("soak: standard error: %s" % session.stderr_path)


def summary(results, failures, wall):
    counts = {}
    for r in results:
        counts[r["outcome"]] = counts.get(r["outcome"], 0) + 1
    game = sum(r.get("seconds", 0) for r in results)
    print("soak: %d runs (%d endless), %d reached the boss, %d reached EndGame; outcomes %s"
          % (len(results), sum(r["mode"] == "endless" for r in results),
             sum(r["boss"] for r in results), sum(r["endgame"] for r in results), counts))
    print("soak: head and body shots that did no harm: %s"
          % {k: sum(r["no_damage"][k] for r in results) for k in ("head", "body")})
    print("soak: shots %s, shot timeouts %d, home presses refused %d"
          % ({k: sum(r["shots"][k] for r in results) for k in ("head", "body", "miss")},
             sum(r["timeouts"] for r in results), sum(r["refused_clicks"] for r in results)))
    print("soak: %.0f s of game time in %.1f s wall (%.0fx); %d failed: %s"
          % (game, wall, game / wall if wall else 0, len(failures),
             ", ".join("seed %d" % f for f in failures) or "none"))


def play_process(a, work, template, env, seeds, results):
    """Plays `seeds` in one process. Returns how many runs it finished and the seed of the run
    that failed (None if none did); a failure is reported as it happens."""
    tag = "%d" % seeds[0]
    start, data = os.path.join(work, "start-" + tag), os.path.join(work, "data-" + tag)
    for folder in (start, data):
        shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(template, start)
    if not a.fresh:
        edit_record(start, lambda r: starting_record(r, random.Random(seeds[0])))
    shutil.copytree(start, data)
    session = Session(a.bin, data, seeds[0], os.path.join(work, "stderr-%s.log" % tag), env)
    run, done = None, 0
    try:
        for run_seed in seeds:
            run = Run(session, run_seed, a.bound, a.cap)
            results.append(run.play())
            done += 1
            if a.verbose:
                print("soak: %s" % results[-1])
        if session.send("quit") != "ok":
            raise RunFailed("quit did not answer ok")
    except (RunFailed, DriverDied) as e:
        code = session.close(timeout=30)
        report_failure(session, run, str(e), work, start, code)
        return done, run.result["seed"]
    code = session.close()
    if code != 0 or session.sanitizer_report():
        report_failure(session, run, "the process ended badly at quit", work, start, code)
        return done, run.result["seed"]
    for folder in (start, data):
        shutil.rmtree(folder, ignore_errors=True)
    return done, None


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--bin", required=True, help="the skyshot program")
    p.add_argument("--runs", type=int, default=200)
    p.add_argument("--seed", type=int, default=None, help="the soak's seed (default: random)")
    p.add_argument("--batch", type=int, default=10, help="runs per process")
    p.add_argument("--bound", type=float, default=180,
                   help="game seconds without any change that make a run stuck")
    p.add_argument("--cap", type=float, default=900,
                   help="game seconds after which a run that still goes on is left")
    p.add_argument("--work", default=None, help="folder for logs and failures (default: temp)")
    p.add_argument("--fresh", action="store_true",
                   help="start every process from the default record (the tutorial not done)")
    p.add_argument("--keep-going", action="store_true",
                   help="after a failed run, report it and play the rest in a fresh process")
    p.add_argument("--verbose", action="store_true", help="a line per run")
    a = p.parse_args()

    seed = a.seed if a.seed is not None else random.SystemRandom().randrange(1 << 31)
    work = a.work or tempfile.mkdtemp(prefix="skyshot-soak-")
    os.makedirs(work, exist_ok=True)
    print("soak: %d runs, seed %d, %s, logs in %s" % (a.runs, seed, a.bin, work))
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
    env["ASAN_OPTIONS"] = "detect_leaks=1" + (":" + env["ASAN_OPTIONS"]
                                              if env.get("ASAN_OPTIONS") else "")
    env["UBSAN_OPTIONS"] = "halt_on_error=1:print_stacktrace=1"
    template = os.path.join(work, "record")
    shutil.rmtree(template, ignore_errors=True)
    prepare_data_dir(a.bin, template, env)

    seeds = random.Random(seed)
    pending = [seeds.randrange(1 << 31) for _ in range(a.runs)]
    results, failures, began = [], [], time.monotonic()
    while pending:
        done, failed = play_process(a, work, template, env, pending[:a.batch], results)
        # A failed run is dropped; the rest of its batch goes on in a fresh process.
        pending = pending[done + (failed is not None):]
        if failed is not None:
            failures.append(failed)
            if not a.keep_going:
                break
    summary(results, failures, time.monotonic() - began)
    if failures:
        return 1
    if a.work is None:
        shutil.rmtree(work, ignore_errors=True)
    return 0

if __name__ == "__main__":
    sys.exit(main())
