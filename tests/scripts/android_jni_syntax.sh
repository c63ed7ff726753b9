#!/usr/bin/env bash
# The Android JNI transport is not built here; its syntax and types are checked against our own
# stub jni.h and SDL.h (tests/android_stub), with the warnings of the real build.
set -euo pipefail
root="${2:-$(dirname "$0")/../..}"
for file in "$root"/game/platform/android/*.cpp; do
    "${CXX:-c++}" -std=c++20 -fsyntax-only -Wall -Wextra -Werror -I "$root/tests/android_stub" \
        -I "$root" "$file"
done
