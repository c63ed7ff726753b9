#!/usr/bin/env bash
# Without a display the program says so plainly, suggests the headless and virtual-display runs,
# and exits 1.
set -euo pipefail
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin" --data-dir "$work/data" \
    </dev/null >"$work/out" 2>"$work/err"
code=$?
set -e
fail() {
    echo "no_display: $*" >&2
    cat "$work/err" >&2
    exit 1
}
[ "$code" -eq 1 ] || fail "exit code $code"
grep -q "no display" "$work/err" || fail "the message does not say there is no display"
grep -q -- "--headless" "$work/err" || fail "the message does not suggest --headless"
grep -q "xvfb-run" "$work/err" || fail "the message does not suggest xvfb-run"
[ ! -s "$work/out" ] || fail "standard output is not empty"
echo "no_display: ok"
