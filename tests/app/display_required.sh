#!/usr/bin/env bash
# Window tests without a display: skipped when a developer runs them by hand, failed under the
# test command, which sets GAME_REQUIRE_DISPLAY=1. Both kinds are tried: a GoogleTest window test
# (tests/support/Display.h) and a window test script (tests/support/display.sh).
#     display_required.sh <test program> <filter of its window tests> <window test script>
set -euo pipefail
program=$1
filter=$2
script=$3
out=$(mktemp)
trap 'rm -f "$out"' EXIT
fail() {
    echo "display_required: $*"
    cat "$out"
    exit 1
}
without_display() { env -u DISPLAY -u GAME_REQUIRE_DISPLAY "$@" >"$out" 2>&1; }
required_without_display() { env -u DISPLAY GAME_REQUIRE_DISPLAY=1 "$@" >"$out" 2>&1; }

set +e
without_display "$program" --gtest_filter="$filter"
code=$?
set -e
((code == 0)) && grep -q "SKIPPED" "$out" || fail "by hand, a window test without a display did not skip"
set +e
required_without_display "$program" --gtest_filter="$filter"
code=$?
set -e
((code != 0)) && grep -q "GAME_REQUIRE_DISPLAY" "$out" || fail "required, a window test without a display passed"

# The script's own arguments do not matter: it stops before it uses them.
set +e
without_display "$script" none none none none none
code=$?
set -e
((code == 77)) || fail "by hand, a window test script without a display did not skip (exit $code)"
set +e
required_without_display "$script" none none none none none
code=$?
set -e
((code != 0 && code != 77)) && grep -q "GAME_REQUIRE_DISPLAY" "$out" ||
    fail "required, a window test script without a display did not fail (exit $code)"
