#!/usr/bin/env bash
# A short soak: ten seeded runs (mixed levels, endless, head, body and miss shots) in the headless
# driver end without a crash, a sanitizer report, a refused command or a stuck run. The seed is
# fixed so a failure here reproduces with `scripts/soak.sh 10 --seed 28 --bin PROGRAM`.
set -euo pipefail
bin="$1"
root="$2"
python3 "$root/scripts/soak_play.py" --bin "$bin" --runs 10 --batch 5 --seed 28
