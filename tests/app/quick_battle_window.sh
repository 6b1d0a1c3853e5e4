#!/usr/bin/env bash
# The quick battle in the program itself, played through the X server like a player, the whole road:
# from the main menu, Ctrl+L, a battle map's number and Enter open the preparation screen on a battle
# of the player's nation against its neighbour; its help pages slide in on the first visit (a click
# puts them away); the automatic deployment and OK start the 3-D battle, whose own help pages open
# the same way at the first battle, and which runs faster (Page Up) for some seconds; then the
# player sends every division of his army from the field (its hot key, the division panel's retreat
# button, Y to the question, each step once the game has logged the one before) and fast-forwards
# ten times (P); the battle ends when his side has left, the results screen shows the battle's figures, and its OK leads back to
# the main menu; Alt+X ends the program with code 0. With "again", the program then starts once
# more in the same game folder: the preparation screen and the battle open without their help
# pages, which the options file remembers as shown, and Alt+X ends it in the battle. The
# screenshots of each screen stay in the screenshot folder (quick_<map>_menu.png, _help.png,
# _preparation.png, _battle_help.png, _battle.png, _retreat.png, _results.png, _back.png); the log
# holds no error. ctest runs the castle map and the field map as two tests side by side. The battle
# is the test's (its seed, WINDOW_SEED), and the retreat ends it within BATTLE_STEPS steps; in the
# sanitizer build it may be cut short at SHORT_BATTLE_STEPS instead (as by the end button).
#     quick_battle_window.sh <game> <datatree_build> <data folder> <screenshot folder> <map> [again]
set -euo pipefail
support="$(dirname "$0")/../support"
source "$support/display.sh"
source "$support/built_tree.sh"
WINDOW_TEST=quick_battle_window
WINDOW_SEED=1
source "$support/window_game.sh"
BATTLE_STEPS=12000
SHORT_BATTLE_STEPS=2000
bound_battle_steps $BATTLE_STEPS $SHORT_BATTLE_STEPS
need_display
game=$1
builder=$2
data=$3
shots=$4
map=$5
again=${6:-}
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

# Counts the log's lines that hold the text.
log_count() {
    local count
    count=$(grep -c "$1" result.txt 2>/dev/null) || true
    echo "${count:-0}"
}
# Waits until the log holds the text more than the given number of times; false after the time-out
# or when the battle has ended meanwhile.
wait_log_more() {
    local seconds=$1 text=$2 count=$3
    local deadline=$((SECONDS + seconds))
    while (($(log_count "$text") <= count)); do
        ((SECONDS < deadline)) || return 1
        kill -0 "$pid" 2>/dev/null || fail "the program ended early"
        logged "the battle ends" && return 1
        sleep 0.3
    done
}

# Sends the division of the hot key off the field: the key selects it alone, the panel's button asks,
# Y confirms, each once the game has logged the step before (a slowly drawn battle on a loaded
# machine takes its time over each). A key past the army's last division (or of one gone) selects none.
retreat_division() {
    local key=$1 selected asked question ordered
    selected=$(log_count "CDDModeBattle3D: hot key")
    # A talk bubble over the field takes a key or a click for itself now and then: a key or a click
    # that the game has not taken after some seconds is given again (selecting again is harmless,
    # and the button is pressed again only when no question was asked).
    press_until 15 "CDDModeBattle3D: hot key" "$selected" xdotool key --window "$window" "$key" || return 0
    grep "CDDModeBattle3D: hot key" result.txt | tail -1 | grep -q "selects no division" && return 0
    asked=$(log_count "the retreat question is asked")
    question=$(log_count "the retreat question opens")
    press_until 15 "the retreat question is asked" "$asked" click_at $RETREAT_BUTTON || return 0
    # The question waits while another dialog is open.
    if ! wait_log_more 180 "the retreat question opens" "$question"; then
        logged "the battle ends" && return 0
        fail "map $map: the retreat question of hot key $key never opened"
    fi
    ordered=$(log_count "divisions ordered to retreat")
    xdotool key --window "$window" y
    if ! wait_log_more 180 "divisions ordered to retreat" "$ordered"; then
        logged "the battle ends" && return 0
        fail "map $map: the retreat of hot key $key was never ordered"
    fi
}

# Runs the command (a key or a click) until the log holds the text more than the given number of
# times, each time waiting the given seconds; false when the battle ended meanwhile.
press_until() {
    local seconds=$1 text=$2 count=$3 tries
    shift 3
    for tries in 1 2 3 4 5 6; do
        "$@"
        wait_log_more "$seconds" "$text" "$count" && return 0
        logged "the battle ends" && return 1
    done
    fail "map $map: the game never logged \"$text\" after $* (six times)"
}

# Ctrl+L, the number, Enter: the preparation screen.
open_preparation() {
    xdotool key --window "$window" ctrl+l
    sleep 1
    xdotool type --window "$window" --delay 100 "$map"
    xdotool key --window "$window" Return
    wait_log 120 "the preparation screen opens" || fail "map $map: the preparation screen never opened"
    sleep 2
}
# The automatic deployment, then OK.
start_battle() {
    click_at 927 167
    sleep 0.5
    click_at 945 721
    wait_log 120 "CDDModeBattle3D: the battle starts" || fail "map $map: the battle never started"
}

# The battle screen's unit sheets of some unit types are still missing from the data tree.
check_log() {
    if grep -i -E 'error|cannot|fail' result.txt | grep -v 'the unit sheet'; then
        fail "map $map: the log holds an error"
    fi
}

play() {
    # Under the sanitizers on a loaded machine the road takes minutes; a battle whose army does not
    # get off the field before sunset runs to the sunset's end at ten steps a frame.
    start_game 900
    wait_for 120 menu_at_rest || fail "the menu's buttons never came to rest"
    grab "$shots/quick_${map}_menu.png"

    open_preparation
    logged "help pages open on the first visit" || fail "map $map: no help on the first visit"
    grab "$shots/quick_${map}_help.png"
    # The pages go away at a click beside their buttons.
    click_at 512 300
    sleep 1
    grab "$shots/quick_${map}_preparation.png"
    start_battle
    # The battle's own help pages at the player's first battle; a click puts them away.
    logged "help pages open at the first battle" || fail "map $map: no help at the first battle"
    sleep 2
    grab "$shots/quick_${map}_battle_help.png"
    close_battle_help
    xdotool mousemove --window "$window" 512 300
    for _ in 1 2 3 4; do
        xdotool key --window "$window" Prior
        sleep 0.2
    done
    sleep 6
    grab "$shots/quick_${map}_battle.png"
    # Both armies take the field: the battle is still on after these seconds.
    logged "the battle ends" && fail "map $map: the battle ended at once (an army without divisions?)"

    # Every division retreats.
    local key
    for key in $HOT_KEYS; do
        logged "the battle ends" && break
        retreat_division "$key"
    done
    # The divisions walk off the field at ten steps a frame ('P' adds one each): drawn by the
    # software renderer, a frame a step would take minutes.
    for _ in 1 2 3 4 5 6 7 8 9; do
        xdotool key --window "$window" P
    done
    xdotool mousemove --window "$window" 512 300
    grab "$shots/quick_${map}_retreat.png"
    # Under the sanitizers on a loaded machine a frame of the software renderer can take seconds.
    wait_log 600 "the battle ends" || fail "map $map: the battle did not end when the army retreated"
    echo "quick_battle_window: map $map, seed $GAME_TEST_SEED: the battle ended after (steps, hash) $(battle_end)"
    if [[ -z "${GAME_SHORT_BATTLES:-}" ]] && battle_ended_at_bound; then
        fail "map $map: the retreat did not end the battle within $GAME_TEST_BATTLE_STEPS steps"
    fi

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
    check_log
    echo "quick_battle_window: map $map played from the menu through the battle and its results back to the menu"
}

# The program again in the same folder: neither screen shows its help a second time.
play_again() {
    start_game 400
    wait_for 120 menu_at_rest || fail "the menu's buttons never came to rest"
    open_preparation
    logged "help pages open on the first visit" && fail "map $map: the help opened again"
    start_battle
    sleep 2
    logged "help pages open at the first battle" && fail "map $map: the battle's help opened again"
    end_with_alt_x
    ((game_code == 0)) || fail "map $map, again: exit code $game_code"
    check_log
    echo "quick_battle_window: map $map opened again without the help pages"
}

play
[[ "$again" == again ]] && play_again
exit 0
