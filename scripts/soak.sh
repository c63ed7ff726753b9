#!/usr/bin/env bash
# Plays many seeded runs in the headless driver and fails on a crash, a sanitizer report, a
# refused command or a run that never ends:
#   scripts/soak.sh [RUNS] [--sanitize] [--seed N] [--bin PROGRAM] [--batch RUNS_PER_PROCESS]
#                   [--fresh] [--keep-going] [--verbose]
# RUNS defaults to 200; --sanitize uses the sanitizer build (build-asan); without --bin the build
# is brought up to date first. Processes start from a record past the tutorial with a gun drawn
# from their seed; --fresh starts them from the default record instead. A failure prints the
# run's seed, its commands and a command line that replays its process; --keep-going goes on
# after a failure and lists the failed seeds at the end.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs=200
sanitize=()
bin=""
extra=()
while [ $# -gt 0 ]; do
    case "$1" in
    --sanitize) sanitize=(--sanitize) ;;
    --bin) bin="$2"; shift ;;
    --seed | --batch) extra+=("$1" "$2"); shift ;;
    --verbose | --fresh | --keep-going) extra+=("$1") ;;
    [0-9]*) runs="$1" ;;
    *)
        echo "usage: scripts/soak.sh [RUNS] [--sanitize] [--seed N] [--bin PROGRAM]" \
            "[--batch N] [--fresh] [--keep-going] [--verbose]" >&2
        exit 2
        ;;
    esac
    shift
done
if [ -z "$bin" ]; then
    "$root/scripts/build.sh" "${sanitize[@]}" >&2
    bin="$root/build/skyshot"
    [ ${#sanitize[@]} -gt 0 ] && bin="$root/build-asan/skyshot"
fi
exec python3 "$root/scripts/soak_play.py" --bin "$bin" --runs "$runs" "${extra[@]}"
