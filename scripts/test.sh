#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-packages.sh"
# The sources are formatted by the project's .clang-format (scripts/check-format.sh --fix formats them).
"$top/scripts/check-format.sh"
"$top/scripts/build.sh"
build=${BUILD_DIR:-$top/build}
# The sanitizer build compiles beside the tests of this build, at the lowest priority: it takes the
# cores that the tests leave idle (their tail of single long tests) and gives them back at once
# when a test wants one. Its output goes to a log, shown when it fails; it stops when a test fails.
sanitizer_log="$build/sanitizer-build.log"
setsid nice -n 19 "$top/scripts/sanitizer-build.sh" >"$sanitizer_log" 2>&1 &
sanitizer_build=$!
trap 'kill -- -$sanitizer_build 2>/dev/null || true' EXIT
# Window tests draw with Mesa's software OpenGL; without a display they get a virtual one, and
# here a window test that still finds none fails rather than skips.
export LIBGL_ALWAYS_SOFTWARE=1
export GAME_REQUIRE_DISPLAY=1
# Every test has a time-out of its own (cmake/Layers.cmake); --timeout is for one that would not.
# The run's output is kept in the build for scripts/slowest-tests.sh.
run=(ctest --test-dir "$build" --output-on-failure --timeout 600 -j"$(nproc)" --output-log "$build/test-command.log")
if [[ -z "${DISPLAY:-}" ]]; then
    run=(xvfb-run -a -s "-screen 0 1024x768x24" "${run[@]}")
fi
"${run[@]}"
if ! wait "$sanitizer_build"; then
    cat "$sanitizer_log"
    echo "test.sh: the sanitizer build failed (its log: $sanitizer_log)"
    exit 1
fi
trap - EXIT
# The same tests again in the clang build with the address and undefined-behaviour sanitizers, then
# the readers' fuzz targets, briefly, in that build.
"$top/scripts/sanitizer-test.sh"
"$top/scripts/fuzz.sh"
