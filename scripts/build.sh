#!/usr/bin/env bash
# Configures and builds into build/ (or build-asan/ with --sanitize). Used by run.sh and test.sh.
# Progress is one updating line on the terminal; the compiler's whole output goes to
# <build dir>/build.log, which a failure points to.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
flags=()
what="Skyshot"
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  what="Skyshot with the sanitizers"
  flags+=(-DSKYSHOT_SANITIZE=ON -DSKYSHOT_BENCH=OFF)
fi
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
mkdir -p "$dir"
log="$dir/build.log"
: >"$log"
if [ ! -f "$dir/build.ninja" ]; then
  echo "building $what, about two minutes on a laptop (log: $log)" >&2
  if ! cmake -S . -B "$dir" -G Ninja "${flags[@]}" >>"$log" 2>&1; then
    echo "configuring failed; the whole log is in $log:" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
fi

tty=0
[ -t 2 ] && tty=1
shown=""
status=0
# Ninja's progress lines start with [done/total]; everything goes to the log.
while IFS= read -r line; do
  printf '%s\n' "$line" >>"$log"
  if [[ "$line" =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
    done_=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
    if [ "$tty" = 1 ]; then
      printf '\r\033[Kbuilding %s: %s of %s steps' "$what" "$done_" "$total" >&2
      shown=1
    fi
  fi
done < <(cmake --build "$dir" -j "$jobs" 2>&1; echo "__status $?")
last=$(tail -n 1 "$log")
status=${last#__status }
sed -i '$d' "$log"
[ -n "$shown" ] && printf '\r\033[K' >&2
if [ "$status" != 0 ]; then
  echo "build failed; the whole log is in $log. The first errors:" >&2
  grep -m 20 -E 'error|Error|FAILED' "$log" >&2 || tail -n 20 "$log" >&2
  exit 1
fi
