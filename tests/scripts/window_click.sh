#!/usr/bin/env bash
# A real mouse click in the window reaches a UI button: the fixture scene's button under a virtual
# display, clicked with xdotool, logs its listener; the same button answers the driver's `click`.
set -euo pipefail
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Headless: the driver's click runs the listener once.
answers="$(printf 'state\nclick FixtureButton\nstate\nquit\n' |
    SDL_AUDIODRIVER=dummy "$bin" --headless --scene fixture --data-dir "$work/h" 2>"$work/h.log")"
echo "$answers" | sed -n 1p | grep -q '"fixtureClicks":0' || { echo "$answers"; exit 1; }
echo "$answers" | sed -n 3p | grep -q '"fixtureClicks":1' || { echo "$answers"; exit 1; }

for tool in xvfb-run xdotool python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "window_click: window part skipped, $tool is not installed"
        exit 0
    fi
done
unset SDL_VIDEODRIVER
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# The window opens at 540 x 960: the canvas scales the 1080 x 1920 layout by 0.5, so the button's
# centre (reference 540, 1740) is at (270, 870) in the window.
inner='
bin="$1"; data="$2"; close="$3"
"$bin" --scene fixture --data-dir "$data" 2>"$data.log" &
pid=$!
id=""
for _ in $(seq 1 600); do
    id="$(xdotool search --name "^Skyshot$" 2>/dev/null | head -n 1 || true)"
    [ -n "$id" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
[ -n "$id" ] || { cat "$data.log" >&2; kill "$pid" 2>/dev/null; exit 1; }
sleep 0.5
xdotool mousemove --window "$id" 270 870 click 1
for _ in $(seq 1 50); do
    grep -q "fixture: FixtureButton clicked (1)" "$data.log" && break
    sleep 0.1
done
python3 "$close" "$id"
wait "$pid"
'
set +e
SDL_AUDIODRIVER=dummy xvfb-run -a bash -c "$inner" inner "$bin" "$work/data" \
    "$(dirname "$0")/x11_close.py"
code=$?
set -e
if [ "$code" -ne 0 ] || ! grep -q "fixture: FixtureButton clicked (1)" "$work/data.log"; then
    echo "window_click: the click did not reach the button (exit $code)" >&2
    cat "$work/data.log" >&2 || true
    exit 1
fi
echo "window_click: ok"
