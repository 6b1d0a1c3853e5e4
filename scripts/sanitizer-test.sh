#!/usr/bin/env bash
# Builds the unit tests in the sanitizer build (see sanitizer-build.sh) and runs them there: a leak,
# an overrun or undefined behaviour fails the test it happens in. Leaks inside the system's own
# libraries are suppressed by tests/sanitizer/lsan.supp, which the tests of that build read. The
# window scripts' battles are short there (that build's tests get GAME_SHORT_BATTLES: the mission's
# ends at step 600, the quick battles' and the tournament's at step 2,000 at the latest): the code a
# long battle reaches is the code a short one does, stepped many times slower.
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
# The leak checker's tracer could crash at the end of the window tests ("Tracer caught signal 11",
# about one run of the display comparison in three). The cause is the runtime's __tls_get_addr
# interceptor (clang 14): for a block of thread-local storage of a library loaded at run time (the
# OpenGL driver has such blocks), it takes a block that starts 16 bytes past a page boundary for
# one with the header that glibc before 2.25 put in front, and hands the leak scan a range read
# from the two words before it. This build's allocator puts a small block there now and then (its
# own 16-byte chunk header in front), and the tracer then scans a garbage range and crashes; a
# program that loads a library with thread-local storage in 300 threads crashes so on every run.
# Without the interceptor those blocks are still scanned, through the block table that each
# thread's descriptor points to, and nothing of them is reported as leaked. Every test runs once:
# a leak or a fault fails it.
export ASAN_OPTIONS=${ASAN_OPTIONS:-intercept_tls_get_addr=0}
# Every test has a time-out of its own (cmake/Layers.cmake); --timeout is for one that would not.
# The run's output is kept in the build for scripts/slowest-tests.sh.
run=(ctest --test-dir "$build" --output-on-failure --timeout 600 -j"$(nproc)" --output-log "$build/test-command.log")
if [[ -z "${DISPLAY:-}" ]]; then
    run=(xvfb-run -a -s "-screen 0 1024x768x24" "${run[@]}")
fi
"${run[@]}"
