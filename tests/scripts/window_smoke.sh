#!/usr/bin/env bash
# The program opens its window on a virtual display and exits 0 when the window is closed.
set -euo pipefail
bin="$1"
for tool in xvfb-run xdotool python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "window_smoke: skipped, $tool is not installed"
        exit 0
    fi
done
# In a sanitizer build, the display stack (the session bus library, the GL driver it unloads) keeps
# allocations at exit that are not ours to free; leaks of our own code are caught by the unit tests
# and the headless script, which run without a display.
unset SDL_VIDEODRIVER  # the window must reach the virtual display
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Inside the virtual display: start, wait for the window, ask it to close as a window manager's
# close button would, collect the exit code.
inner='
bin="$1"; data="$2"; close="$3"
"$bin" --data-dir "$data" 2>"$data.log" &
pid=$!
id=""
for _ in $(seq 1 600); do
    id="$(xdotool search --name "^Skyshot$" 2>/dev/null | head -n 1 || true)"
    [ -n "$id" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$id" ]; then
    echo "window_smoke: no Skyshot window appeared" >&2
    cat "$data.log" >&2
    kill "$pid" 2>/dev/null
    exit 1
fi
sleep 0.5
python3 "$close" "$id"
for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "window_smoke: still running after the close" >&2
    kill "$pid"
    exit 1
fi
wait "$pid"
'
set +e
SDL_AUDIODRIVER=dummy xvfb-run -a bash -c "$inner" inner "$bin" "$work/data" \
    "$(dirname "$0")/x11_close.py"
code=$?
set -e
if [ "$code" -ne 0 ]; then
    echo "window_smoke: exit code $code" >&2
    cat "$work/data.log" >&2 || true
    exit 1
fi
# Closing is a quit: the store was flushed on the way out.
[ -f "$work/data/prefs.json" ] || {
    echo "window_smoke: the close did not quit through the application (no prefs.json)" >&2
    exit 1
}
echo "window_smoke: ok"
