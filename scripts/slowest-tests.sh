#!/usr/bin/env bash
# Prints the slowest tests of the test command's last run in each stage, with their times:
#   slowest-tests.sh [count]     (default 10)
# It reads the output that scripts/test.sh keeps in the GCC build ($BUILD_DIR, else build/) and
# that scripts/sanitizer-test.sh keeps in the sanitizer build ($FUZZ_BUILD_DIR, else <build>-fuzz/);
# a stage that has not run is left out.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
count=${1:-10}
[[ "$count" =~ ^[0-9]+$ ]] || { echo "usage: slowest-tests.sh [count]" >&2; exit 2; }
build=${BUILD_DIR:-$top/build}
fuzz_build=${FUZZ_BUILD_DIR:-$build-fuzz}
for stage in "GCC:$build" "sanitizers:$fuzz_build"; do
    log=${stage#*:}/test-command.log
    [[ -f "$log" ]] || continue
    echo "${stage%%:*} stage, $(grep -m1 -o '[0-9]*% tests passed.*' "$log" || echo 'not finished'):"
    # ctest's line per test: "<n>/<total> Test #<id>: <name> ....   Passed   3.39 sec".
    sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) \.*[^0-9]*\([0-9.]*\) sec$/\2 \1/p' "$log" |
        sort -rn | head -n "$count" | awk '{ printf "%8.1f s  %s\n", $1, $2 }'
done
