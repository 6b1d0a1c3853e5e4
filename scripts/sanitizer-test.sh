#!/usr/bin/env bash
# Builds the unit tests in the sanitizer build (see sanitizer-build.sh) and runs them there: a leak,
# an overrun or undefined behaviour fails the test it happens in. Leaks inside the system's own
# libraries are suppressed by tests/sanitizer/lsan.supp, which the tests of that build read.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-${BUILD_DIR:-$top/build}-fuzz}
"$top/scripts/sanitizer-build.sh"
export LIBGL_ALWAYS_SOFTWARE=1
export GAME_REQUIRE_DISPLAY=1
# Mesa's software renderer draws on the calling thread: no driver threads for the leak checker's
# tracer to stop while they wind down at exit.
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
# A test that fails is run once more: the leak checker's tracer can crash at exit while the window
# tests' driver threads wind down under load ("Tracer caught signal 11"); a real leak or fault
# fails both runs.
run=(ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --repeat until-pass:2)
if [[ -z "${DISPLAY:-}" ]]; then
    run=(xvfb-run -a -s "-screen 0 1024x768x24" "${run[@]}")
fi
"${run[@]}"
