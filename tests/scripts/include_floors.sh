#!/usr/bin/env bash
# The game's includes point down its floors, and the engine includes nothing of the game. The
# checker is first shown to fail on a small tree with one planted fault of each kind.
set -euo pipefail
root="${2:-$(dirname "$0")/../..}"
check="$root/scripts/check_includes.py"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/engine/ui" "$work/game/data" "$work/game/core" "$work/game/screens/menu" \
    "$work/game/extra"
echo '#include "game/data/Enums.h"' >"$work/engine/ui/Leak.h"
printf '#include "game/data/Enums.h"\n#include <vector>\n' >"$work/game/core/Down.cpp"
printf '#include "game/core/Up.h"\n' >"$work/game/data/Enums.h"
printf '#include "../screens/menu/Screen.h"\n' >"$work/game/core/Up.h"
: >"$work/game/screens/menu/Screen.h"
: >"$work/game/extra/Loose.cpp"
if out="$(python3 "$check" "$work" 2>/dev/null)"; then
    echo "include_floors: the planted faults passed" >&2
    exit 1
fi
for fault in "engine/ui/Leak.h:1: the engine includes" \
    "game/data/Enums.h:1: data includes game/core/Up.h" \
    "game/core/Up.h:1: core includes game/screens/menu/Screen.h" \
    "game/extra/Loose.cpp: game folder without a floor"; do
    grep -qF "$fault" <<<"$out" || { echo "include_floors: missed '$fault' in: $out" >&2; exit 1; }
done
if grep -q 'Down.cpp' <<<"$out"; then
    echo "include_floors: a downward include was reported: $out" >&2
    exit 1
fi

python3 "$check" "$root"
