#!/usr/bin/env bash
# The golden battles of tests/battle/golden: runs each case (<name>.battle) with the battle runner in
# a data tree of its own and writes the runner's result beside it as <name>.expected. Run it after a
# deliberate change of the battle's rules, look at what moved (git diff tests/battle/golden) and
# commit the new files with the change.
#     scripts/regenerate-golden.sh            write the expected files again
#     scripts/regenerate-golden.sh --check    compare instead; fails and shows the differences
# The build folder is $BUILD_DIR (default build/); the sanitizer build's is given the same way
# (BUILD_DIR=build-fuzz, as scripts/fuzz.sh does). The tree goes into <build folder>/golden-tree.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
check=0
[[ "${1:-}" == "--check" ]] && check=1
golden="$top/tests/battle/golden"
tree="$build/golden-tree"
if ! out=$(cmake --build "$build" --target battle_run datatree_build 2>&1); then
    echo "$out"
    exit 1
fi
# Started from a copy of the tree the build made for the tests (with its files' times, so the
# builder finds it up to date), when there is one.
if [[ -f "$build/built_tree.stamp" && ! -d "$tree" ]]; then
    cp -a "$build/built_tree" "$tree"
fi
"$build/tools/datatree_build" "$top/data" "$tree" >/dev/null
failed=0
for case in "$golden"/*.battle; do
    name=$(basename "$case" .battle)
    result=$(mktemp)
    if ! "$build/tools/battle_run" --game "$tree" --case "$case" >"$result"; then
        echo "golden $name: the runner failed"
        failed=1
    elif ((check)); then
        if diff -u --label "$name.expected" --label "$name (this build)" "$golden/$name.expected" "$result"; then
            echo "golden $name: same"
        else
            failed=1
        fi
    else
        cp "$result" "$golden/$name.expected"
        echo "golden $name: $(tr '\n' ' ' <"$result")"
    fi
    rm -f "$result"
done
exit $failed
