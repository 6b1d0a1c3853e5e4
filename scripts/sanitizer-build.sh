#!/usr/bin/env bash
# Configures and builds the sanitizer build: clang with AddressSanitizer, UndefinedBehaviorSanitizer
# and libFuzzer's instrumentation, in its own folder ($FUZZ_BUILD_DIR, else $BUILD_DIR-fuzz, else
# build-fuzz/). One build serves both the fuzz targets (scripts/fuzz.sh) and the unit tests
# (scripts/sanitizer-test.sh). It compiles each target's files in batches (GAME_UNITY_BUILD): clang
# spends most of a file's time parsing its headers. Arguments go to cmake --build, e.g.
# --target fuzz_targets.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-${BUILD_DIR:-$top/build}-fuzz}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
# The test programs' precompiled headers: the cache reuses the objects built with them only when
# told that their definitions and times do not matter (the headers are the system's own).
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGAME_BUILD_FUZZ=ON -DGAME_BUILD_TESTS=ON -DGAME_BUILD_BENCH=OFF -DGAME_UNITY_BUILD=ON "${launcher[@]}" >/dev/null
# Test discovery runs the test programs while building: leaks in the system's libraries are not ours.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/tests/sanitizer/lsan.supp:print_suppressions=0}
cmake --build "$build" "$@"
