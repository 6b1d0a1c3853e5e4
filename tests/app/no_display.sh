#!/usr/bin/env bash
# Without a display to open (DISPLAY names a server that is not there, or there is no DISPLAY at
# all), the program ends at once with a failure code, tells the player on the standard error
# stream (where the message box goes without a display) and writes why into its log "result.txt".
#     no_display.sh <game> <datatree_build> <data folder>
set -euo pipefail
source "$(dirname "$0")/../support/built_tree.sh"
game=$1
builder=$2
data=$3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
make_tree "$builder" "$data" "$folder"
cd "$folder"
fail() {
    echo "no_display ($case): $*"
    cat stderr.txt result.txt 2>/dev/null
    exit 1
}
# The display's number is past any a machine runs.
for case in "a server that is not there" "no display"; do
    rm -f result.txt stderr.txt
    set +e
    if [[ $case == "no display" ]]; then
        env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$game" 2>stderr.txt
    else
        env -u WAYLAND_DISPLAY DISPLAY=:65000 timeout 60 "$game" 2>stderr.txt
    fi
    code=$?
    set -e
    ((code != 0 && code != 124)) || fail "exit code $code"
    grep -q "The game window could not be made" result.txt || fail "the log does not say why"
    grep -q "result.txt" stderr.txt || fail "the player was not told"
done
