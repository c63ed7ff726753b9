#!/usr/bin/env bash
# A headless run answers each driver line with one line, replays exactly, and exits 0 on quit.
set -euo pipefail
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "driver_smoke: $*" >&2
    exit 1
}

script=$'step 30\nwait 0.5\nstate\n# a comment answers nothing\n\nfrobnicate\nstep -3\nstate\nquit\nstate\n'
run() {
    printf '%s' "$script" |
        "$bin" --headless --data-dir "$work/data" --clock 2026-12-23T08:30:00 "$@" 2>>"$work/log"
}

out="$(run)" || fail "exit code $? (log: $(cat "$work/log"))"
mapfile -t lines <<<"$out"
[ "${#lines[@]}" -eq 7 ] || fail "expected 7 answers, got ${#lines[@]}: $out"
[ "${lines[0]}" = ok ] || fail "step: ${lines[0]}"
[ "${lines[1]}" = ok ] || fail "wait: ${lines[1]}"
[[ "${lines[2]}" == '{"frame":60,'* ]] || fail "state: ${lines[2]}"
[[ "${lines[3]}" == "error: unknown command 'frobnicate'"* ]] || fail "unknown: ${lines[3]}"
[[ "${lines[4]}" == 'error: '* ]] || fail "step -3: ${lines[4]}"
[ "${lines[5]}" = "${lines[2]}" ] || fail "a refused command changed the state: ${lines[5]}"
[ "${lines[6]}" = ok ] || fail "quit: ${lines[6]}"

# The data folder is the player's own; the store is written at quit.
[ "$(stat -c %a "$work/data")" = 700 ] || fail "data folder mode $(stat -c %a "$work/data")"
[ -f "$work/data/prefs.json" ] || fail "no prefs.json after quit"

# The same seed, clock, screen and commands give byte-identical answers, from a file too.
printf '%s' "$script" >"$work/script.txt"
again="$("$bin" --headless --data-dir "$work/data" --clock 2026-12-23T08:30:00 \
    --script "$work/script.txt" 2>>"$work/log")"
[ "$again" = "$out" ] || fail "a second run answered differently"

# Bad options: a message and exit code 2.
set +e
"$bin" --headless --seed banana </dev/null >/dev/null 2>"$work/err"
code=$?
set -e
[ "$code" -eq 2 ] || fail "bad option exit code $code"
grep -q -- "--seed" "$work/err" || fail "bad option message: $(cat "$work/err")"
echo "driver_smoke: ok"
