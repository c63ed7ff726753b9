#!/usr/bin/env python3
"""Peak memory (maximum resident set) of a headless session that visits every home screen,
drawing each, and plays level 1 with head shots, from a fresh record.

  scripts/peak_memory.py [--bin build/skyshot] [--runs 3] [--no-draw]
Prints the median peak in MB over the runs (and the shown screens' names once).
"""
import argparse
import json
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HOME_BUTTONS = ["ButtonSetting", "ButtonDaily", "ButtonSlot", "ButtonPackDaily", "ButtonMission",
                "ButtonStore", "ButtonRate", "ButtonGunStore", "ButtonCostume", "ButtonStart"]


# Each screen's way back home; a name a screen lacks only answers an error.
CLOSE_BUTTONS = ["ButtonClose", "ButtonCloses", "BtnClose", "ButtonBack", "ButtonHome", "ButtonReward"]


def script(work, draw):
    lines = ["wait 3"]
    for i, button in enumerate(HOME_BUTTONS):
        # The desk SDK's ad placeholders may cover a screen: closed first. Unknown names only
        # answer an error.
        lines += [f"click UiHome/{button}", "wait 2", "click CloseInter", "click CloseBigNative",
                  "wait 0.5", "ui"]
        if draw:
            lines.append(f"screenshot {work}/screen{i}.png")
        for close in CLOSE_BUTTONS:
            lines += [f"click {close}", "wait 0.7"]
        lines += ["click CloseInter", "click CloseBigNative", "wait 0.5"]
    lines += ["start level 1", "wait 3", "tap", "wait 2"]
    for i in range(40):
        lines += ["shoot head", "wait 0.5"]
        if draw and i % 10 == 0:
            lines.append(f"screenshot {work}/fight{i}.png")
    lines += ["wait 3", "quit"]
    return "\n".join(lines) + "\n"


def run(binary, draw):
    work = tempfile.mkdtemp(prefix="skyshot-memory-")
    try:
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
        proc = subprocess.Popen([binary, "--headless", "--data-dir", f"{work}/data", "--script", "-"],
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, env=env, text=True)
        out, _ = proc.communicate(script(work, draw))
        shown = []
        for line in out.splitlines():
            if line.startswith('{"screens"'):
                for screen in json.loads(line)["screens"]:
                    if screen["screen"] not in shown:
                        shown.append(screen["screen"])
        return shown
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--bin", default=os.path.join(ROOT, "build", "skyshot"))
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--no-draw", action="store_true", help="take no screenshots")
    args = ap.parse_args()
    if not os.access(args.bin, os.X_OK):
        sys.exit(f"peak_memory: no program at {args.bin}: build it first")
    # Each run in a child of its own, so the children's peak is that run's alone.
    peaks = []
    for i in range(args.runs):
        read, write = os.pipe()
        pid = os.fork()
        if pid == 0:
            os.close(read)
            shown = run(args.bin, not args.no_draw)
            peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
            os.write(write, json.dumps([peak, shown]).encode())
            os._exit(0)
        os.close(write)
        with os.fdopen(read) as f:
            peak, shown = json.loads(f.read())
        os.waitpid(pid, 0)
        peaks.append(peak / 1024)
        if i == 0:
            print("screens shown:", " ".join(shown))
    print(f"peak memory {statistics.median(peaks):.1f} MB (median of {args.runs}; "
          f"{min(peaks):.1f}..{max(peaks):.1f}){' without drawing' if args.no_draw else ''}")


if __name__ == "__main__":
    main()
