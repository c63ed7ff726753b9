#!/usr/bin/env python3
"""Start-up against the floor: an SDL2 + SDL_ttf program that initialises video and audio, opens
the CJK font, draws one text and quits (bench/startup/floor.c, built here with cc and pkg-config).

The floor and Skyshot run alternately, N pairs per path, and the median of the pairs' ratios is
printed with the median times:
  headless  Skyshot --headless until its answer to the first `state`; the floor drawing into a
            software renderer on a surface, until its "ready".
  window    both on one virtual display (Xvfb) until the first frame is presented: the floor's
            "ready", Skyshot's "first frame" (SKYSHOT_STARTUP_MARK=1).
Audio goes to SDL's dummy driver in both, as on a machine without a sound device.

  scripts/startup_bench.py [--runs N] [--bin build/skyshot] [--path headless|window|both]
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def build_floor(out):
    src = os.path.join(ROOT, "bench", "startup", "floor.c")
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2", "SDL2_ttf"],
                           check=True, capture_output=True, text=True).stdout.split()
    subprocess.run(["cc", "-O2", "-o", out, src] + flags, check=True)


def time_until(argv, env, mark, stdin_text=None):
    """Seconds from the start of the process to the first line on its stdout that starts with
    `mark`; the process is then let finish (or told to quit) outside the measured time."""
    start = time.perf_counter()
    proc = subprocess.Popen(argv, env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True, bufsize=1)
    if stdin_text:
        proc.stdin.write(stdin_text)
        proc.stdin.flush()
    elapsed = None
    watchdog = threading.Timer(60, proc.kill)  # a start that hangs fails the run
    watchdog.start()
    for line in proc.stdout:
        if line.startswith(mark):
            elapsed = time.perf_counter() - start
            break
    try:
        if stdin_text:
            proc.stdin.write("quit\n")
        elif elapsed is not None and mark != "ready":
            proc.send_signal(signal.SIGTERM)  # a window has no other way to be told
        proc.stdin.close()
    except (BrokenPipeError, OSError):
        pass
    try:
        proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        proc.send_signal(signal.SIGTERM)
        proc.wait(timeout=10)
    watchdog.cancel()
    proc.stdout.close()
    if elapsed is None:
        sys.exit(f"startup_bench: {argv[0]} exited ({proc.returncode}) before '{mark}'")
    return elapsed


def start_xvfb():
    if not shutil.which("Xvfb"):
        sys.exit("startup_bench: the window path needs Xvfb (apt-get install xvfb)")
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=(write,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        display = f.readline().strip()
    if not display:
        xvfb.kill()
        sys.exit("startup_bench: Xvfb did not start")
    return xvfb, ":" + display


def measure(path, runs, floor, game, data, env):
    if path == "headless":
        floor_argv = [floor]
        game_argv = [game, "--headless", "--data-dir", data, "--script", "-"]
        game_mark, game_in = "{", "state\n"
    else:
        floor_argv = [floor, "--window"]
        game_argv = [game, "--data-dir", data]
        game_mark, game_in = "first frame", None
    ratios, floors, games = [], [], []
    for i in range(runs + 1):
        f = time_until(floor_argv, env, "ready")
        g = time_until(game_argv, env, game_mark, game_in)
        if i == 0:
            continue  # the first pair warms the page cache and makes the record
        floors.append(f)
        games.append(g)
        ratios.append(g / f)
    ms = lambda v: f"{statistics.median(v) * 1000:.1f} ms"
    print(f"{path:8s}  ratio {statistics.median(ratios):.2f}  (Skyshot {ms(games)}, floor "
          f"{ms(floors)}, {runs} pairs, ratios {min(ratios):.2f}..{max(ratios):.2f})")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--runs", type=int, default=20)
    ap.add_argument("--bin", default=os.path.join(ROOT, "build", "skyshot"))
    ap.add_argument("--path", choices=["headless", "window", "both"], default="both")
    args = ap.parse_args()
    if not os.access(args.bin, os.X_OK):
        sys.exit(f"startup_bench: no program at {args.bin}: build it first (./scripts/build.sh)")
    work = tempfile.mkdtemp(prefix="skyshot-startup-")
    try:
        floor = os.path.join(work, "floor")
        build_floor(floor)
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SKYSHOT_STARTUP_MARK="1")
        if args.path in ("headless", "both"):
            henv = dict(env, SDL_VIDEODRIVER="dummy")
            henv.pop("DISPLAY", None)
            measure("headless", args.runs, floor, args.bin, os.path.join(work, "h"), henv)
        if args.path in ("window", "both"):
            xvfb, display = start_xvfb()
            try:
                wenv = dict(env, DISPLAY=display)
                wenv.pop("SDL_VIDEODRIVER", None)
                wenv.pop("WAYLAND_DISPLAY", None)
                measure("window", args.runs, floor, args.bin, os.path.join(work, "w"), wenv)
            finally:
                xvfb.terminate()
                xvfb.wait()
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
