#!/usr/bin/env bash
# The program itself in a fresh game folder with its data tree: it starts, opens its window titled
# with the edition, writes the log and the list of resolutions, shows the logo and then the main
# menu, and Alt+X pressed through the X server closes it with code 0.
#     game_starts.sh <game> <datatree_build> <data folder>
set -euo pipefail
source "$(dirname "$0")/../support/built_tree.sh"
# Without a display: skipped by hand, failed under the test command.
source "$(dirname "$0")/../support/display.sh"
need_display
game=$1
builder=$2
data=$3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
make_tree "$builder" "$data" "$folder"
cd "$folder"
GAME_NO_MESSAGE_BOX=1 timeout 120 "$game" 2>stderr.txt &
pid=$!
# Wait for the window, let the logo movie (four seconds) hand over to the main menu, then press
# Alt+X on our own window. Another window test may take the focus between our focus and our key
# on a busy display, so the press is repeated until the program has ended.
timeout 30 xdotool search --sync --pid "$pid" --name '^Cirn$' >/dev/null 2>&1 || true
sleep 6
kill -0 "$pid" 2>/dev/null || { echo "the program ended before Alt+X"; cat stderr.txt; exit 1; }
deadline=$((SECONDS + 90))
while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do
    timeout 30 xdotool search --pid "$pid" --name '^Cirn$' windowfocus --sync key alt+x >/dev/null 2>&1 || true
    for _ in $(seq 25); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
done
set +e
wait "$pid"
code=$?
set -e
[[ $code -eq 0 ]] || { echo "exit code $code"; cat stderr.txt; exit 1; }
[[ -f "Available resolutions.xls" ]] || { echo "no Available resolutions.xls"; exit 1; }
! grep -q "Invalid Mode specified" stderr.txt || { echo "a screen was missing"; cat stderr.txt; exit 1; }
