#!/usr/bin/env bash
# Configures and builds everything into build/ (or $BUILD_DIR).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
# The test programs' precompiled headers: the cache reuses the objects built with them only when
# told that their definitions and times do not matter (the headers are the system's own).
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
# GAME_UNITY_BUILD=ON compiles every target's files in batches: about half the processor time of a
# whole build (the test command's choice); a developer's build compiles file by file, so that a
# change recompiles only its file.
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} \
    -DGAME_UNITY_BUILD=${GAME_UNITY_BUILD:-OFF} "${launcher[@]}" "$@" >/dev/null
cmake --build "$build"
