#!/usr/bin/env bash
# The program itself in a fresh game folder: it starts, opens its window, writes the log and the
# list of resolutions, and, while the first screen is not part of the program yet, leaves through
# the invalid-screen exit with code 0 (unattended: no message box waits for anyone).
set -euo pipefail
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
set +e
GAME_NO_MESSAGE_BOX=1 timeout 60 "$game" 2>stderr.txt
code=$?
set -e
[[ $code -eq 0 ]] || { echo "exit code $code"; cat stderr.txt; exit 1; }
[[ -f result.txt ]] || { echo "no result.txt"; exit 1; }
[[ -f "Available resolutions.xls" ]] || { echo "no Available resolutions.xls"; exit 1; }
grep -q "Invalid Mode specified" stderr.txt || { echo "the first screen was expected to be missing"; cat stderr.txt; exit 1; }
