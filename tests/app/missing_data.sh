#!/usr/bin/env bash
# The program in a game folder whose data tree lacks a file it cannot do without: the menu's
# background cut short (the logo plays, the menu does not start), or the game's texts gone (the
# program does not start). Each time it ends by itself with code 1, names the file in its log
# "result.txt" and tells the player on the standard error stream (where the message box goes when
# it is turned off).
#     missing_data.sh <game> <datatree_build> <data folder>
set -euo pipefail
source "$(dirname "$0")/../support/built_tree.sh"
source "$(dirname "$0")/../support/display.sh"
need_display
game=$1
builder=$2
data=$3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
make_tree "$builder" "$data" "$folder/tree"
failed=0
# case|file to damage (relative to the game folder)|how|name the log must hold
while IFS='|' read -r case file how name; do
    rm -rf "$folder/game"
    cp -a "$folder/tree" "$folder/game"
    cd "$folder/game"
    if [[ $how == cut ]]; then
        head -c 100 "$file" >cut.tmp && mv cut.tmp "$file"
    else
        rm "$file"
    fi
    set +e
    GAME_NO_MESSAGE_BOX=1 timeout 90 "$game" 2>stderr.txt
    code=$?
    set -e
    if ((code != 1)); then
        echo "FAILED ($case): exit code $code, not 1"
        failed=1
    fi
    grep -q "cannot go on without.*$name" result.txt || { echo "FAILED ($case): the log does not name $name"; cat result.txt; failed=1; }
    grep -q "$name" stderr.txt || { echo "FAILED ($case): the player was not told"; cat stderr.txt; failed=1; }
    cd "$folder"
done <<'CASES'
a damaged menu background|Cirn/images/menu/Menu_Bkgnd.bmp|cut|Menu_Bkgnd.bmp
no texts|Cirn/data/cmn/fonts/cmn_data_EnglishTextDefs.txt|remove|cmn_data_EnglishTextDefs.txt
CASES
exit $failed
