#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz/ in the sanitizer build (clang, see sanitizer-build.sh; its
# folder is $BUILD_DIR-fuzz, or build-fuzz/) and runs each for FUZZ_SECONDS (default 10), all at once.
# Fails when one finds a crash. Then the battle runner of this build fights the golden battles and
# compares their results with the expected ones (scripts/regenerate-golden.sh --check): a hash that
# the clang build computes otherwise than the main build fails, showing both values.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-${BUILD_DIR:-$top/build}-fuzz}
seconds=${FUZZ_SECONDS:-10}
"$top/scripts/sanitizer-build.sh" --target fuzz_targets
# Every library the targets link must carry libFuzzer's coverage counters (tests/fuzz/CMakeLists.txt).
while IFS= read -r library; do
    [[ -n "$library" ]] || continue
    # Counted rather than grep -q, which would stop nm early and fail the pipe.
    if [[ $(nm "$library" 2>/dev/null | grep -c __sanitizer_cov_) -eq 0 ]]; then
        echo "fuzz.sh: $library has no coverage instrumentation"
        exit 1
    fi
done <"$build/fuzz-instrumented-libraries.txt"
pids=()
names=()
for target in "$build"/tests/fuzz/fuzz_*; do
    [[ -x "$target" ]] || continue
    name=${target##*/fuzz_}
    corpus="$build/corpus/$name"
    mkdir -p "$corpus" "$build/artifacts/$name"
    seeds=()
    [[ -d "$top/tests/fuzz/seeds/$name" ]] && seeds=("$top/tests/fuzz/seeds/$name")
    # Run in the artifacts folder: readers may log, and crashes are written there.
    (cd "$build/artifacts/$name" && "$target" -max_total_time="$seconds" -rss_limit_mb=2048 \
        -artifact_prefix="$build/artifacts/$name/" "$corpus" "${seeds[@]}" >"$build/artifacts/$name/log.txt" 2>&1) &
    pids+=($!)
    names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
        echo "fuzz ${names[$i]}: clean ($(grep -Eo '#[0-9]+' "$build/artifacts/${names[$i]}/log.txt" | tail -1) runs)"
    else
        echo "fuzz ${names[$i]}: FAILED, see $build/artifacts/${names[$i]}/log.txt"
        tail -40 "$build/artifacts/${names[$i]}/log.txt"
        failed=1
    fi
done
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/tests/sanitizer/lsan.supp:print_suppressions=0}
BUILD_DIR="$build" "$top/scripts/regenerate-golden.sh" --check || failed=1
exit $failed
