#!/usr/bin/env python3
"""Plays many seeded runs of Skyshot in the headless driver and fails on the first fault.

Each run draws from its own seed: level mode at a random level (1..64) or endless, a mix of head,
body and miss shots, and sometimes leaving through the HUD's home button. Several runs share one
process, going home between them. A run fails on a crash or sanitizer report, an `error:` answer
other than a shot that found no opening in time, or no end (EndGame or the boss) within the
game-time bound. The failing run's seed, its commands and a command that replays its process are
printed.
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


def state_hp(state):
    return state["enemy"]["Hp"] if state.get("enemy") else 0


class Run:
    """One run from home back to home; `result` holds what happened."""

    def __init__(self, session, seed, bound):
        self.s = session
        self.rng = random.Random(seed)
        self.bound = bound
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
        self.last = None  # the last state read

    def commands(self):
        return self.s.log[self.first_command:]

    def ok(self, line):
        answer = self.s.send(line)
        if answer != "ok":
            raise RunFailed("%r answered %r" % (line, answer))

    def play(self):
        start = self.s.state()
        if not at_home(start):
            raise RunFailed("not at home before the run: %s" % start["GameState"])
        t0 = start["frame"]
        self.ok("start " + self.result["mode"])
        self.ok("wait 1.5")  # the hero lands on the first ground
        self.ok("tap")  # the first tap starts the run
        shots = 0
        while True:
            state = self.s.state()
            self.note(state)
            if self.result["endgame"] or at_home(state):
                break
            elapsed = game_seconds(state, t0)
            if elapsed > self.bound and not self.result["boss"]:
                raise RunFailed("stuck: no EndGame and no boss after %.0f s; last %s"
                                % (elapsed, brief(state)))
            if elapsed > 2 * self.bound:
                if self.result["mode"] != "endless":
                    raise RunFailed("stuck: the boss fight lasts past %.0f s; last %s"
                                    % (elapsed, brief(state)))
                self.result["outcome"] = "left"  # endless runs go on while the player does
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
        self.back_home(t0)
        return self.result

    def shoot(self):
        aim = self.rng.choices(["head", "body", "miss"], self.weights)[0]
        answer = self.s.send("shoot " + aim)
        if answer == "ok":
            self.result["shots"][aim] += 1
            if aim != "miss":
                self.pending = (aim, state_hp(self.last), self.last["CountEnemy"],
                                self.last["Bosslife"])
        elif answer == "error: timeout":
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

    def leave(self):
        # The home button fades the screen out first; the fight may be mid-move, so a press that
        # finds no visible button is tried again a little later.
        for _ in range(40):
            answer = self.s.send("click " + HOME_BUTTON)
            if answer == "ok":
                return
            if not answer.startswith("error: "):
                raise RunFailed("click answered %r" % answer)
            self.result["refused_clicks"] += 1
            self.ok(POLL)
        raise RunFailed("the home button never took a press: %s" % answer)

    def back_home(self, t0):
        for _ in range(int(30 * 4)):
            state = self.s.state()
            self.note(state)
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


def summary(results, wall):
    counts = {}
    for r in results:
        counts[r["outcome"]] = counts.get(r["outcome"], 0) + 1
    game = sum(r.get("seconds", 0) for r in results)
    print("soak: %d runs (%d endless), %d reached the boss, %d reached EndGame; outcomes %s"
          % (len(results), sum(r["mode"] == "endless" for r in results),
             sum(r["boss"] for r in results), sum(r["endgame"] for r in results), counts))
    print("soak: head and body shots that did no harm: %s"
          % {k: sum(r["no_damage"][k] for r in results) for k in ("head", "body")})
    print("soak: shots %s, shot timeouts %d, home presses refused %d; %.0f s of game time in "
          "%.1f s wall (%.0fx)"
          % ({k: sum(r["shots"][k] for r in results) for k in ("head", "body", "miss")},
             sum(r["timeouts"] for r in results), sum(r["refused_clicks"] for r in results), game, wall, game / wall if wall else 0))


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--bin", required=True, help="the skyshot program")
    p.add_argument("--runs", type=int, default=200)
    p.add_argument("--seed", type=int, default=None, help="the soak's seed (default: random)")
    p.add_argument("--batch", type=int, default=10, help="runs per process")
    p.add_argument("--bound", type=float, default=180, help="game seconds to the boss or the end")
    p.add_argument("--work", default=None, help="folder for logs and failures (default: temp)")
    p.add_argument("--fresh", action="store_true",
                   help="start every process from the default record (the tutorial not done)")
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
    run_seeds = [seeds.randrange(1 << 31) for _ in range(a.runs)]
    results, began = [], time.monotonic()
    for first in range(0, a.runs, a.batch):
        batch = run_seeds[first:first + a.batch]
        start, data = os.path.join(work, "start-%d" % first), os.path.join(work, "data-%d" % first)
        for folder in (start, data):
            shutil.rmtree(folder, ignore_errors=True)
        shutil.copytree(template, start)
        if not a.fresh:
            edit_record(start, lambda r: starting_record(r, random.Random(batch[0])))
        shutil.copytree(start, data)
        session = Session(a.bin, data, batch[0], os.path.join(work, "stderr-%d.log" % first),
                          env)
        run = None
        try:
            for run_seed in batch:
                run = Run(session, run_seed, a.bound)
                results.append(run.play())
                if a.verbose:
                    print("soak: %s" % results[-1])
            if session.send("quit") != "ok":
                raise RunFailed("quit did not answer ok")
        except (RunFailed, DriverDied) as e:
            code = session.close(timeout=30)
            report_failure(session, run, str(e), work, start, code)
            summary(results, time.monotonic() - began)
            return 1
        code = session.close()
        if code != 0 or session.sanitizer_report():
            report_failure(session, run, "the process ended badly at quit", work, start, code)
            summary(results, time.monotonic() - began)
            return 1
        for folder in (start, data):
            shutil.rmtree(folder, ignore_errors=True)
    summary(results, time.monotonic() - began)
    if a.work is None:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
