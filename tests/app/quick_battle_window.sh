#!/usr/bin/env bash
# The quick battle in the program itself, played through the X server like a player, the whole road:
# from the main menu, Ctrl+L, a battle map's number and Enter open the preparation screen on a battle
# of the player's nation against its neighbour; its help pages slide in on the first visit only
# (a click puts them away; the second run finds them shown already); the automatic deployment and OK start the 3-D battle,
# whose own help pages open the same way at the first battle only, and which runs faster (Page Up) for some seconds; then the player sends every division of his army from
# the field (its hot key, the division panel's retreat button, Y to the question), the battle ends
# when his side has left, the results screen shows the battle's figures, and its OK leads back to
# the main menu; Alt+X ends the program with code 0. Two runs: a castle map and a field map. The
# screenshots of each screen stay in the screenshot folder (quick_<map>_menu.png, _help.png (first
# run), _preparation.png,
# _battle_help.png (first run), _battle.png, _retreat.png, _results.png, _back.png); the log holds no error.
#     quick_battle_window.sh <game> <datatree_build> <data folder> <screenshot folder>
set -euo pipefail
support="$(dirname "$0")/../support"
source "$support/display.sh"
source "$support/built_tree.sh"
WINDOW_TEST=quick_battle_window
source "$support/window_game.sh"
need_display
game=$1
builder=$2
data=$3
shots=$4
need_tools xdotool import compare
mkdir -p "$shots"
open_game_folder
make_tree "$builder" "$data" "$folder"
cd "$folder"

# The division panel's retreat button (the panel at (645, 6), the button at (121, 66) on it), and
# the division hot keys in the order of the army's divisions.
RETREAT_BUTTON="806 83"
HOT_KEYS="1 2 3 4 5 6 7 8 9 0 minus equal"
# The results screen's OK button.
RESULTS_OK="940 732"

play() {
    local map=$1
    start_game 400
    wait_for 120 menu_at_rest || fail "the menu's buttons never came to rest"
    grab "$shots/quick_${map}_menu.png"

    # Ctrl+L, the number, Enter: the preparation screen.
    xdotool key --window "$window" ctrl+l
    sleep 1
    xdotool type --window "$window" --delay 100 "$map"
    xdotool key --window "$window" Return
    wait_log 120 "the preparation screen opens" || fail "map $map: the preparation screen never opened"
    sleep 2
    if ((first_visit)); then
        logged "help pages open on the first visit" || fail "map $map: no help on the first visit"
        grab "$shots/quick_${map}_help.png"
        # The pages go away at a click beside their buttons.
        click_at 512 300
        sleep 1
        first_visit=0
    else
        logged "help pages open on the first visit" && fail "map $map: the help opened again"
    fi
    grab "$shots/quick_${map}_preparation.png"
    # The automatic deployment, then OK.
    click_at 927 167
    sleep 0.5
    click_at 945 721
    wait_log 120 "CDDModeBattle3D: the battle starts" || fail "map $map: the battle never started"
    # The battle's own help pages at the player's first battle only; a click puts them away.
    if ((first_battle)); then
        logged "help pages open at the first battle" || fail "map $map: no help at the first battle"
        sleep 2
        grab "$shots/quick_${map}_battle_help.png"
        click_at 512 300
        sleep 1
        first_battle=0
    else
        logged "help pages open at the first battle" && fail "map $map: the battle's help opened again"
    fi
    xdotool mousemove --window "$window" 512 300
    for _ in 1 2 3 4; do
        xdotool key --window "$window" Prior
        sleep 0.2
    done
    sleep 6
    grab "$shots/quick_${map}_battle.png"
    # Both armies take the field: the battle is still on after these seconds.
    logged "the battle ends" && fail "map $map: the battle ended at once (an army without divisions?)"

    # Every division retreats: its hot key selects it alone, the panel's button asks, Y confirms.
    local key
    for key in $HOT_KEYS; do
        logged "the battle ends" && break
        xdotool key --window "$window" "$key"
        sleep 0.3
        click_at $RETREAT_BUTTON
        sleep 0.5
        xdotool key --window "$window" y
        sleep 0.3
    done
    xdotool mousemove --window "$window" 512 300
    grab "$shots/quick_${map}_retreat.png"
    wait_log 240 "the battle ends" || fail "map $map: the battle did not end when the army retreated"

    # The results screen, and its OK back to the menu.
    wait_log 120 "CDDModeAfbtBexa: the results of" || fail "map $map: the results screen never opened"
    sleep 3
    grab "$shots/quick_${map}_results.png"
    click_at $RESULTS_OK
    xdotool mousemove --window "$window" 100 100
    wait_for 90 menu_at_rest || fail "map $map: the results screen did not lead back to the menu"
    grab "$shots/quick_${map}_back.png"

    end_with_alt_x
    ((game_code == 0)) || fail "map $map: exit code $game_code"
    # The battle screen's unit sheets of some unit types are still missing from the data tree.
    if grep -i -E 'error|cannot|fail' result.txt | grep -v 'the unit sheet'; then
        fail "map $map: the log holds an error"
    fi
    echo "quick_battle_window: map $map played from the menu through the battle and its results back to the menu"
}

first_visit=1
first_battle=1
play 10
play 55
