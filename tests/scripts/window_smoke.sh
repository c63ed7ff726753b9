#!/usr/bin/env bash
# The program opens its window on a virtual display and exits 0 when the window is closed.
set -euo pipefail
bin="$1"
name=window_smoke
source "$(dirname "$0")/lib/window.sh"
window_tools "$name:"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

code=0
window_run 'window_open; window_close' "$bin" "$work/data" || code=$?
if [ "$code" -ne 0 ]; then
    echo "$name: exit code $code" >&2
    cat "$work/data.log" >&2 || true
    exit 1
fi
# Closing is a quit: the store was flushed on the way out.
[ -f "$work/data/prefs.json" ] || {
    echo "$name: the close did not quit through the application (no prefs.json)" >&2
    exit 1
}
echo "$name: ok"
