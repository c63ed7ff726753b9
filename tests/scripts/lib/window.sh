# shellcheck shell=bash
# Sourced by the window tests: the program on a virtual display, its window found and closed as a
# window manager's close button would. The caller sets `name` (its messages start with it).
#
# Outside the virtual display: window_tools, then window_run with the steps to take inside it,
# where window_open and window_close are at hand.

: "${name:?the test sets name before it sources window.sh}"
window_lib="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/window.sh"

# Ends the test as skipped unless the virtual display tools are there; `what` names the part
# skipped.
window_tools() {
    local what="$1" tool
    for tool in xvfb-run xdotool python3; do
        if ! command -v "$tool" >/dev/null; then
            echo "$what skipped, $tool is not installed"
            exit 0
        fi
    done
    # In a sanitizer build, the display stack (the session bus library, the GL driver it unloads)
    # keeps allocations at exit that are not ours to free; leaks of our own code are caught by the
    # unit tests and the headless script, which run without a display.
    unset SDL_VIDEODRIVER  # the window must reach the virtual display
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}

# Runs `steps` (bash code) in a fresh bash on a virtual display of its own, with this helper,
# $name, $bin and $data (the data folder; the program's log goes to $data.log) in place. Returns
# the steps' exit code; the display goes away with them.
# The steps' code travels in a file: xvfb-run's own status can be its cleanup's (now and then it
# fails to remove its temporary folder when tests run side by side).
window_run() {
    local steps="$1" bin="$2" data="$3" status
    status="$(mktemp)"
    SDL_AUDIODRIVER=dummy xvfb-run -a bash -c \
        'name="$2"; source "$1"; bin="$3"; data="$4"; code=0; (eval "$5") || code=$?; echo "$code" >"$6"' \
        window "$window_lib" "$name" "$bin" "$data" "$steps" "$status" || true
    local code
    code="$(cat "$status")"
    rm -f "$status"
    return "${code:-1}"
}

# Inside: starts the program with these arguments and its data folder, and waits up to a minute
# for its window; sets $pid and $id. When no window comes it shows the log and exits 1.
window_open() {
    "$bin" "$@" --data-dir "$data" 2>"$data.log" &
    pid=$!
    id=""
    for _ in $(seq 1 600); do
        id="$(xdotool search --name "^Skyshot$" 2>/dev/null | head -n 1 || true)"
        [ -n "$id" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$id" ]; then
        echo "$name: no Skyshot window appeared" >&2
        cat "$data.log" >&2
        kill "$pid" 2>/dev/null
        exit 1
    fi
    sleep 0.5  # a window just named may not take input yet
}

# Inside: asks the window to close and returns the program's exit code; a program still running
# half a minute later is killed and fails.
window_close() {
    python3 "$(dirname "$window_lib")/../x11_close.py" "$id"
    for _ in $(seq 1 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "$name: still running after the close" >&2
        kill "$pid"
        return 1
    fi
    wait "$pid"
}
