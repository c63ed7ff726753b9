#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. --sanitize uses the address and
# undefined-behaviour sanitizer build instead.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
./scripts/build.sh "$@"
dir=build
[ "${1:-}" = "--sanitize" ] && dir=build-asan
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
export SDL_AUDIODRIVER=dummy
ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 600
