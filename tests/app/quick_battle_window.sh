#!/usr/bin/env bash
# The quick battle in the program itself, played through the X server like a player: from the main
# menu, Ctrl+L, a battle map's number and Enter open the preparation screen on a battle of the
# player's nation against its neighbour; the automatic deployment and OK start the 3-D battle, which
# runs faster (Page Up) for some seconds; the Esc menu leaves it for the main menu, and Alt+X ends the program
# with code 0. Two runs: a castle map and a field map. The screenshots of each screen stay in the
# screenshot folder (quick_<map>_menu.png, _preparation.png, _battle.png, _back.png); the log holds
# no error.
#     quick_battle_window.sh <game> <datatree_build> <data folder> <screenshot folder>
set -euo pipefail
source "$(dirname "$0")/../support/display.sh"
source "$(dirname "$0")/../support/built_tree.sh"
need_display
game=$1
builder=$2
data=$3
shots=$4
for tool in xdotool import compare; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/packages.txt lists its package)"; exit 1; }
done
mkdir -p "$shots"
folder=$(mktemp -d)
pid=
cleanup() {
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
    rm -rf "$folder"
}
trap cleanup EXIT
make_tree "$builder" "$data" "$folder"
cd "$folder"
fail() {
    echo "quick_battle_window: $*"
    [[ -f stderr.txt ]] && cat stderr.txt
    [[ -f result.txt ]] && tail -20 result.txt
    exit 1
}
button_sheet=$(find . -ipath './Cirn/images/menu/menu_button.bmp' | head -1)
[[ -n "$button_sheet" ]] || fail "the data tree lacks the menu's buttons"
differing() {
    { compare -metric AE -fuzz 6% "$1[$2]" "$3[$4]" null: 2>&1 || true; } |
        awk 'NR == 1 { if ($1 ~ /^[0-9.e+]+$/) print int($1); else print 1000000000 }'
}
grab() { import -window "$window" "$1" 2>/dev/null; }
wait_for() {
    local seconds=$1 check=$2
    local deadline=$((SECONDS + seconds))
    while ((SECONDS < deadline)); do
        kill -0 "$pid" 2>/dev/null || fail "the program ended early"
        grab now.png && "$check" now.png && return 0
        sleep 0.2
    done
    return 1
}
logged() { grep -q "$1" result.txt 2>/dev/null; }
wait_log() {
    local seconds=$1 text=$2
    local deadline=$((SECONDS + seconds))
    until logged "$text"; do
        ((SECONDS < deadline)) || return 1
        kill -0 "$pid" 2>/dev/null || fail "the program ended early"
        sleep 0.3
    done
}
menu_at_rest() { (($(differing "$1" "60x40+290+$((419 + 5 * 52 + 6))" "$button_sheet" "60x40+0+6") < 60)); }

play() {
    local map=$1
    rm -f result.txt
    GAME_NO_MESSAGE_BOX=1 timeout 300 "$game" 2>stderr.txt &
    pid=$!
    # A search can fail while windows come and go: ask again until the window is there.
    window=
    local until=$((SECONDS + 60))
    while [[ -z "$window" ]] && ((SECONDS < until)); do
        kill -0 "$pid" 2>/dev/null || fail "the program ended early"
        window=$(xdotool search --pid "$pid" --name '^Cirn$' 2>/dev/null | head -1) || true
        [[ -n "$window" ]] || sleep 0.5
    done
    [[ -n "$window" ]] || fail "no window"
    xdotool mousemove --window "$window" 100 100
    wait_for 120 menu_at_rest || fail "the menu's buttons never came to rest"
    grab "$shots/quick_${map}_menu.png"

    # Ctrl+L, the number, Enter: the preparation screen.
    xdotool key --window "$window" ctrl+l
    sleep 1
    xdotool type --window "$window" --delay 100 "$map"
    xdotool key --window "$window" Return
    wait_log 120 "the preparation screen opens" || fail "map $map: the preparation screen never opened"
    sleep 2
    grab "$shots/quick_${map}_preparation.png"
    # The automatic deployment, then OK.
    xdotool mousemove --window "$window" 927 167 click 1
    sleep 0.5
    xdotool mousemove --window "$window" 945 721 click 1
    wait_log 120 "CDDModeBattle3D: the battle starts" || fail "map $map: the battle never started"
    xdotool mousemove --window "$window" 512 300
    for _ in 1 2 3 4; do
        xdotool key --window "$window" Prior
        sleep 0.2
    done
    sleep 6
    grab "$shots/quick_${map}_battle.png"

    # Both armies take the field: the battle is still on after these seconds.
    logged "the battle ends" && fail "map $map: the battle ended at once (an army without divisions?)"

    # Esc opens the Esc menu; its main-menu entry, confirmed with Y, leaves for the menu; Alt+X
    # ends the program.
    xdotool key --window "$window" Escape
    sleep 3
    xdotool mousemove --window "$window" 840 290 click 1
    sleep 1
    xdotool key --window "$window" y
    wait_for 90 menu_at_rest || fail "map $map: the battle did not lead back to the menu"
    grab "$shots/quick_${map}_back.png"
    local deadline=$((SECONDS + 90))
    while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do
        xdotool key --window "$window" alt+x >/dev/null 2>&1 || true
        for _ in $(seq 25); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.2
        done
    done
    set +e
    wait "$pid"
    local code=$?
    set -e
    pid=
    ((code == 0)) || fail "map $map: exit code $code"
    # The battle screen's unit sheets of some unit types are still missing from the data tree.
    if grep -i -E 'error|cannot|fail' result.txt | grep -v 'the unit sheet'; then
        fail "map $map: the log holds an error"
    fi
    echo "quick_battle_window: map $map played from the menu to the battle and back"
}

play 10
play 55
