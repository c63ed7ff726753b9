#!/usr/bin/env bash
# Builds every libFuzzer target (fuzz/*.cpp) with clang in build-fuzz and runs each one for a
# bounded time: scripts/fuzz.sh [SECONDS_PER_TARGET] (default 180). Corpora grow in
# fuzz/corpus-<target>/ (not committed), seeded from fuzz/seeds/<target>/ when it exists; a crash
# leaves crash-* in the repository root and stops the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-180}"
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8

cmake -S . -B build-fuzz -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSKYSHOT_FUZZ=ON -DSKYSHOT_SANITIZE=ON -DSKYSHOT_TESTS=OFF -DSKYSHOT_BENCH=OFF >/dev/null
ninja -C build-fuzz -j "$jobs" fuzz_targets

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for bin in build-fuzz/fuzz/fuzz_*; do
  [ -x "$bin" ] || continue
  name="$(basename "$bin")"
  name="${name#fuzz_}"
  corpus="fuzz/corpus-$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
  echo "fuzz: $name for ${seconds}s" >&2
  "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "$corpus" "${seeds[@]}"
done
