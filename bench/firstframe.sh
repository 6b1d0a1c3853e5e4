#!/usr/bin/env bash
# How long the program takes from its launch to its first frame shown (the logo's movie), in a
# fresh game folder with the data tree, on the display it is given (under Xvfb, Mesa's software
# renderer). Each run launches the program, waits for the log's "first frame shown" line, and
# closes it.
#     firstframe.sh <game> <datatree_build> <data folder> [runs]     (default 5 runs)
# e.g. xvfb-run -a -s "-screen 0 1024x768x24" bench/firstframe.sh build/src/app/game \
#          build/tools/datatree_build data
set -euo pipefail
source "$(dirname "$0")/../tests/support/built_tree.sh"
game=$(realpath "$1")
builder=$(realpath "$2")
data=$(realpath "$3")
runs=${4:-5}
folder=$(mktemp -d)
trap 'rm -rf "$folder" 2>/dev/null || true' EXIT
make_tree "$builder" "$data" "$folder"
cd "$folder"
total=0
for run in $(seq "$runs"); do
    rm -f result.txt
    start=$(date +%s%3N)
    GAME_NO_MESSAGE_BOX=1 timeout 60 "$game" 2>/dev/null &
    pid=$!
    shown=
    for _ in $(seq 400); do
        shown=$(sed -n "s/.*first frame shown at \([0-9]*\) ms.*/\1/p" result.txt 2>/dev/null | head -1) || true
        [[ -n "$shown" ]] && break
        sleep 0.025
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ -n "$shown" ]] || { echo "run $run: no first frame within 10 s"; exit 1; }
    echo "run $run: first frame $((shown - start)) ms after the launch"
    total=$((total + shown - start))
done
echo "mean: $((total / runs)) ms over $runs runs"
