#!/usr/bin/env bash
# A real mouse click in the window reaches a UI button: the fixture scene's button under a virtual
# display, clicked with xdotool, logs its listener, also in a letterboxed landscape window; the
# same button answers the driver's `click`.
set -euo pipefail
bin="$1"
name=window_click
source "$(dirname "$0")/lib/window.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Headless: the driver's click runs the listener once.
answers="$(printf 'state\nclick FixtureButton\nstate\nquit\n' |
    SDL_AUDIODRIVER=dummy "$bin" --headless --scene fixture --data-dir "$work/h" 2>"$work/h.log")"
echo "$answers" | sed -n 1p | grep -q '"fixtureClicks":0' || { echo "$answers"; exit 1; }
echo "$answers" | sed -n 3p | grep -q '"fixtureClicks":1' || { echo "$answers"; exit 1; }

window_tools "$name: window part"

# The window opens at 540 x 960: the canvas scales the 1080 x 1920 layout by 0.5, so the button's
# centre (reference 540, 1740) is at (270, 870) in the window.
steps='
window_open --scene fixture
xdotool mousemove --window "$id" 270 870 click 1
for _ in $(seq 1 50); do
    grep -q "fixture: FixtureButton clicked (1)" "$data.log" && break
    sleep 0.1
done
# A landscape window letterboxes the portrait frame: 1200 x 600 shows a 338 x 600 frame from
# x 431, so the same button sits at (600, 544); a press on the bar beside it reaches nothing.
xdotool windowsize "$id" 1200 600
sleep 0.5
xdotool mousemove --window "$id" 100 544 click 1
sleep 0.3
xdotool mousemove --window "$id" 600 544 click 1
for _ in $(seq 1 50); do
    grep -q "fixture: FixtureButton clicked (2)" "$data.log" && break
    sleep 0.1
done
window_close
'
code=0
window_run "$steps" "$bin" "$work/data" || code=$?
if [ "$code" -ne 0 ] || ! grep -q "fixture: FixtureButton clicked (1)" "$work/data.log" ||
    ! grep -q "fixture: FixtureButton clicked (2)" "$work/data.log" ||
    grep -q "fixture: FixtureButton clicked (3)" "$work/data.log"; then
    echo "$name: the click did not reach the button (exit $code)" >&2
    cat "$work/data.log" >&2 || true
    exit 1
fi
echo "$name: ok"
