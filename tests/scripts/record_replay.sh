#!/usr/bin/env bash
# A played level is recorded with --record and replayed headless from the recording: the replay
# answers byte for byte as the session did, on a copy of the data folder it started from.
set -euo pipefail
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

fail() {
    echo "record_replay: $*" >&2
    exit 1
}

printf 'quit\n' | "$bin" --headless --data-dir "$work/start" >/dev/null 2>&1 || fail "first run"
cp -r "$work/start" "$work/played"
cp -r "$work/start" "$work/replayed"

# Through the tutorial's first shots and on: taps, shots, waits and the state, as a tester plays.
session='start level 1
wait 2
tap
wait 3
shoot head 3
wait 2
state
tap
wait 1
pointer down 540 1100
pointer up 540 1100
step 2
press back
step 30
state'
printf '%s\n' "$session" |
    "$bin" --headless --data-dir "$work/played" --seed 5 --record "$work/rec.txt" \
        >"$work/played.out" 2>"$work/played.log" || fail "recorded run (log: $work/played.log)"
grep -q '^#   skyshot --headless --seed 5 --clock ' "$work/rec.txt" || fail "no replay line"
replay=$(sed -n 's/^#   skyshot //p' "$work/rec.txt" | sed "s|--data-dir COPY|--data-dir $work/replayed|")
# shellcheck disable=SC2086
"$bin" $replay >"$work/replayed.out" 2>"$work/replayed.log" || fail "replay"
[ "$(grep -c . "$work/played.out")" -ge 15 ] || fail "the session answered too little"
cmp -s "$work/played.out" "$work/replayed.out" ||
    fail "the replay answered differently: $(diff "$work/played.out" "$work/replayed.out" | head -5)"
