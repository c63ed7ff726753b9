#!/usr/bin/env python3
"""Holds the game's include direction: every include points to the same floor or a lower one.

Usage: scripts/check_includes.py [REPO_ROOT]

The floors of game/, bottom to top, are the table FLOORS below (the README's developer section
draws the same picture). A file may include headers of its own floor or of any floor below it;
an include into a higher floor fails, as does any include of a game header from engine/, and any
game folder the table does not place (a new folder must be given a floor first).
Exit status 0 when the tree holds the rule, 1 with one line per offending include otherwise.

scripts/include_floors_debt.txt lists upward includes that are still being taken out, one
"FILE -> HEADER" a line; they are tolerated, and a line whose include is gone fails the check
too, so the list can only shrink.
"""
import os
import re
import sys

# Bottom to top. A path belongs to the longest prefix that matches it.
FLOORS = [
    ("data", ["game/data/"]),
    ("platform", ["game/platform/"]),
    ("world", ["game/world/"]),
    ("core", ["game/core/"]),
    ("screens", ["game/screens/"]),
    ("dev", ["game/dev/"]),
    ("wiring", ["game/GameSetup.h", "game/GameSetup.cpp", "game/main.cpp"]),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")


def floor_of(path):
    best = None
    for index, (name, prefixes) in enumerate(FLOORS):
        for prefix in prefixes:
            if path == prefix or (prefix.endswith("/") and path.startswith(prefix)):
                if best is None or len(prefix) > best[2]:
                    best = (index, name, len(prefix))
    return best[:2] if best else None


def resolve(root, including, target):
    """The repository path an include names, or None when it is not ours (system, libraries)."""
    if target.startswith(("game/", "engine/")):
        return target
    local = os.path.normpath(os.path.join(os.path.dirname(including), target))
    if local.startswith(("game/", "engine/")) and os.path.isfile(os.path.join(root, local)):
        return local
    return None


def sources(root, top):
    for folder, _, files in os.walk(os.path.join(root, top)):
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(folder, name), root)


def includes(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            match = INCLUDE.match(line)
            if match:
                target = resolve(root, path, match.group(1))
                if target:
                    yield number, target


def debt(root):
    path = os.path.join(root, "scripts", "include_floors_debt.txt")
    if not os.path.isfile(path):
        return set()
    with open(path, encoding="utf-8") as text:
        lines = (line.split("#", 1)[0].strip() for line in text)
        return {tuple(part.strip() for part in line.split("->", 1)) for line in lines if line}


def check(root):
    faults = []
    owed = debt(root)
    seen = set()
    for path in sources(root, "engine"):
        for number, target in includes(root, path):
            if target.startswith("game/"):
                faults.append(f"{path}:{number}: the engine includes the game header {target}")
    for path in sources(root, "game"):
        own = floor_of(path)
        if own is None:
            faults.append(f"{path}: game folder without a floor (add it to FLOORS and the README)")
            continue
        for number, target in includes(root, path):
            if not target.startswith("game/"):
                continue
            theirs = floor_of(target)
            if theirs is None:
                faults.append(f"{path}:{number}: {target} lies in a game folder without a floor")
            elif theirs[0] > own[0] and (path, target) in owed:
                seen.add((path, target))
            elif theirs[0] > own[0]:
                faults.append(
                    f"{path}:{number}: {own[1]} includes {target} from the higher floor {theirs[1]}"
                )
    for path, target in sorted(owed - seen):
        faults.append(f"include_floors_debt.txt: {path} -> {target} is gone; remove the line")
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    root = os.path.abspath(root)
    if not os.path.isdir(os.path.join(root, "game")):
        print(f"check_includes: no game/ folder under {root}", file=sys.stderr)
        return 2
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        order = " < ".join(name for name, _ in FLOORS)
        print(f"check_includes: {len(faults)} include(s) against the floors {order}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
