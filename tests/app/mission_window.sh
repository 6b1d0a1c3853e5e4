#!/usr/bin/env bash
# The mission series in the program itself, played through the X server like a player: on the main
# menu, Ctrl+S asks for the mission the series begins at; 10 and Enter open that mission's debriefing (its
# picture, name and map, then the conversation, each dialog closed with a click); the last dialog's closing
# sets up the mission's battle on the preparation screen; the automatic deployment and OK start
# the battle, which is fast-forwarded while the player's divisions leave the field; the results
# screen's OK hands the mission campaign on to the mission screen. Alt+X ends the program with code
# 0. The screenshots stay in the screenshot folder (mission_menu.png, _prompt.png, _debriefing.png,
# _conversation.png, _preparation.png, _battle.png, _results.png, _after.png); the log holds no error.
#     mission_window.sh <game> <datatree_build> <data folder> <screenshot folder>
set -euo pipefail
support="$(dirname "$0")/../support"
source "$support/display.sh"
source "$support/built_tree.sh"
WINDOW_TEST=mission_window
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

# The preparation screen's automatic deployment and OK, the battle's retreat button, the results
# screen's OK and the OK of its question about a captive general; a click inside a conversation
# dialog's text closes it; the OK of the list of the mission's treasures.
RETREAT_BUTTON="806 83"
HOT_KEYS="1 2 3 4 5 6 7 8 9 0 minus equal"
RESULTS_OK="940 732"
CAPTIVE_OK="748 476"
DIALOG_TEXT="512 700"
TREASURES_OK="594 484"

log_count() {
    local count
    count=$(grep -c "$1" result.txt 2>/dev/null) || true
    echo "${count:-0}"
}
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
press_until() {
    local seconds=$1 text=$2 count=$3 tries
    shift 3
    for tries in 1 2 3 4 5 6; do
        "$@"
        wait_log_more "$seconds" "$text" "$count" && return 0
        logged "the battle ends" && return 1
    done
    fail "the game never logged \"$text\" after $* (six times)"
}
# Sends the division of the hot key off the field (as the quick battle's window test does).
retreat_division() {
    local key=$1 selected asked question ordered
    selected=$(log_count "CDDModeBattle3D: hot key")
    press_until 15 "CDDModeBattle3D: hot key" "$selected" xdotool key --window "$window" "$key" || return 0
    grep "CDDModeBattle3D: hot key" result.txt | tail -1 | grep -q "selects no division" && return 0
    asked=$(log_count "the retreat question is asked")
    question=$(log_count "the retreat question opens")
    press_until 15 "the retreat question is asked" "$asked" click_at $RETREAT_BUTTON || return 0
    if ! wait_log_more 180 "the retreat question opens" "$question"; then
        logged "the battle ends" && return 0
        fail "the retreat question of hot key $key never opened"
    fi
    ordered=$(log_count "divisions ordered to retreat")
    xdotool key --window "$window" y
    if ! wait_log_more 180 "divisions ordered to retreat" "$ordered"; then
        logged "the battle ends" && return 0
        fail "the retreat of hot key $key was never ordered"
    fi
}

check_log() {
    if grep -i -E 'error|cannot|fail' result.txt | grep -v 'the unit sheet'; then
        fail "the log holds an error"
    fi
}

start_game 600
wait_for 120 menu_at_rest || fail "the menu's buttons never came to rest"
grab "$shots/mission_menu.png"

# Ctrl+S asks for the mission: the tenth, nation 1 against nation 2 in the field.
MISSION=10
xdotool key --window "$window" ctrl+s
wait_log 60 "CDDModeMenu: the prompt asks for the mission the series begins at" || fail "Ctrl+S did not ask for a mission"
sleep 1
xdotool type --window "$window" --delay 100 "$MISSION"
sleep 0.5
grab "$shots/mission_prompt.png"
xdotool key --window "$window" Return
wait_log 60 "CDDModeMenu: the mission series begins at mission $MISSION" || fail "the prompt did not begin the series"
wait_log 120 "CDDModeDebriefYarv: the debriefing of mission $MISSION opens" ||
    fail "the debriefing of mission $MISSION never opened"
sleep 3
grab "$shots/mission_debriefing.png"
wait_log 120 "a dialog of the conversation opens" || fail "the conversation never began"
sleep 2

# The conversation: each dialog is read and closed with a click, the next opens, and the last one's
# closing leads to the preparation screen.
dialogs=$(grep "the debriefing of mission $MISSION opens" result.txt | head -1 | sed -E 's/.*opens, ([0-9]+) dialogs.*/\1/')
((dialogs >= 1)) || fail "the debriefing of mission $MISSION has no conversation"
grab "$shots/mission_conversation.png"
opened=1
for _ in $(seq 1 $((dialogs * 4))); do
    logged "the preparation screen opens" && break
    click_at $DIALOG_TEXT
    if wait_log_count 10 "a dialog of the conversation opens" $((opened + 1)); then
        opened=$((opened + 1))
    fi
done
wait_log 120 "the preparation screen opens" || fail "the conversation did not lead to the preparation screen"
((opened == dialogs)) || fail "$opened of the conversation's $dialogs dialogs opened"
logged "CDDModeDebriefYarv: mission $MISSION, nation 1 against nation 2" || fail "the battle was not mission $MISSION's"
sleep 2
logged "help pages open on the first visit" && { click_at 512 300; sleep 1; }
grab "$shots/mission_preparation.png"
# The tenth mission begun here brings two treasures: their list's OK closes it.
click_at $TREASURES_OK
sleep 1
click_at 927 167
sleep 0.5
click_at 945 721
wait_log 120 "CDDModeBattle3D: the battle starts" || fail "the battle never started"
sleep 2
logged "help pages open at the first battle" && { click_at 512 300; sleep 1; }
xdotool mousemove --window "$window" 512 300
for _ in 1 2 3 4; do
    xdotool key --window "$window" Prior
    sleep 0.2
done
sleep 4
grab "$shots/mission_battle.png"

# The player's divisions leave the field; the battle runs fast until it ends.
for key in $HOT_KEYS; do
    logged "the battle ends" && break
    retreat_division "$key"
done
for _ in 1 2 3 4 5 6 7 8 9; do
    xdotool key --window "$window" P
done
xdotool mousemove --window "$window" 512 300
wait_log 600 "the battle ends" || fail "the battle did not end when the army retreated"

wait_log 120 "CDDModeAfbtBexa: the results of" || fail "the results screen never opened"
sleep 3
grab "$shots/mission_results.png"

# OK hands the mission campaign on to the mission screen.
for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do
    click_at $CAPTIVE_OK
    sleep 1
    click_at $RESULTS_OK
    xdotool mousemove --window "$window" 500 100
    wait_log 10 "CDDModeMission: the briefing opens" && break
done
wait_log 120 "CDDModeMission: the briefing opens" || fail "the results screen did not hand the mission on"
sleep 3
grab "$shots/mission_after.png"

end_with_alt_x
((game_code == 0)) || fail "exit code $game_code"
check_log
echo "mission_window: a mission played from its debriefing through the battle to the results and on"
exit 0
