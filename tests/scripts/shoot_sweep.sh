#!/usr/bin/env bash
# A short sweep of the driver's `shoot` against the game: a few levels of each kind of ground,
# endless, both screen shapes, one seed. `scripts/shoot_sweep.py` alone runs the whole sweep.
set -euo pipefail
bin="$1"
root="$2"
python3 "$root/scripts/shoot_sweep.py" --bin "$bin" --levels 1,3,7,15,19,21,26,40,53,62 --seeds 1 \
    --jobs 2 --head-bar 0.95 --body-bar 0.95
