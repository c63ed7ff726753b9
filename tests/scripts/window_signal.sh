#!/usr/bin/env bash
# A SIGHUP to the windowed game (its terminal closed, a desktop logout) runs the quit handlers like
# SIGTERM and SIGINT do: the store is written before the process exits with 128 + 1.
set -euo pipefail
bin="$1"
name=window_signal
source "$(dirname "$0")/lib/window.sh"
window_tools "$name:"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

code=0
window_run 'window_open; kill -HUP "$pid"; wait "$pid"' "$bin" "$work/data" || code=$?
if [ "$code" -ne 129 ]; then
    echo "$name: exit code $code, not 129" >&2
    cat "$work/data.log" >&2 || true
    exit 1
fi
[ -f "$work/data/prefs.json" ] || {
    echo "$name: the signal did not quit through the application (no prefs.json)" >&2
    exit 1
}
echo "$name: ok"
