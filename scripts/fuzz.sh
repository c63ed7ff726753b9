#!/usr/bin/env bash
# Builds every libFuzzer target (fuzz/*.cpp) with clang in build-fuzz and runs each one for a
# bounded time: scripts/fuzz.sh [SECONDS_PER_TARGET [TARGET...]] (default 180 s, every target;
# name targets to run only those, at once, e.g. `scripts/fuzz.sh 600 StoreFile SaveRecordLoader`).
# Corpora grow in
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
run() {
  local name="$1" corpus="fuzz/corpus-$1" seeds=()
  mkdir -p "$corpus"
  [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
  echo "fuzz: $name for ${seconds}s" >&2
  "build-fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$corpus" "${seeds[@]}"
}
if [ $# -gt 1 ]; then
  shift
  pids=()
  for name in "$@"; do
    run "$name" >"fuzz-$name.log" 2>&1 &
    pids+=($!)
  done
  status=0
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
  exit $status
fi
for bin in build-fuzz/fuzz/fuzz_*; do
  [ -x "$bin" ] || continue
  name="$(basename "$bin")"
  run "${name#fuzz_}"
done
