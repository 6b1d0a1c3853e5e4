#!/usr/bin/env bash
# The mission series in the program itself, played through the X server like a player: on the main
# menu, Ctrl+S asks for the mission the series begins at; 6 and Enter open that mission's debriefing
# (its picture, name and map, then the conversation, each dialog closed with a click); the last
# dialog's closing sets up the mission's battle on the preparation screen: nation 8 assaults the
# castle the player holds. The automatic deployment and OK start the battle, which is fast-forwarded
# until it is decided; the results screen's OK hands the campaign to the briefing, which leads on to
# the debriefing of the mission the chain names next (7) and, through its conversation, to that
# mission's preparation screen; after a defeat the series ends and the main menu comes back
# (mission_after_defeat.png). The battle is the test's: its seed (WINDOW_SEED) wins it for the
# garrison in the main build within BATTLE_STEPS steps; in the sanitizer build it is cut short at
# SHORT_BATTLE_STEPS (as by the end button), and the results decide which way the series goes. Alt+X ends the program with code 0. The screenshots stay in the
# screenshot folder (mission_menu.png, _prompt.png, _debriefing.png, _conversation.png,
# _preparation.png, _battle.png, _results.png, _next_debriefing.png, _next_preparation.png); the log
# holds no error.
#     mission_window.sh <game> <datatree_build> <data folder> <screenshot folder>
set -euo pipefail
support="$(dirname "$0")/../support"
source "$support/display.sh"
source "$support/built_tree.sh"
WINDOW_TEST=mission_window
WINDOW_SEED=2
source "$support/window_game.sh"
BATTLE_STEPS=6000
SHORT_BATTLE_STEPS=600
# The battle of that seed ends here (steps, hash): won by the garrison, or cut short at the bound.
BATTLE_END="3322 7390bdd0b5340926"
SHORT_BATTLE_END="600 694257ef019549af"
bound=$BATTLE_STEPS
[[ -n "${GAME_SHORT_BATTLES:-}" ]] && bound=$SHORT_BATTLE_STEPS
bound_battle_steps $BATTLE_STEPS $SHORT_BATTLE_STEPS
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

# The results screen's OK and the OK of its question about a captive general; a click inside a
# conversation dialog's text closes it; the preparation screen's automatic deployment and OK.
RESULTS_OK="940 732"
CAPTIVE_OK="748 476"
DIALOG_TEXT="512 700"
AUTO_DEPLOY="927 167"
PREPARATION_OK="945 721"

log_count() {
    local count
    count=$(grep -c "$1" result.txt 2>/dev/null) || true
    echo "${count:-0}"
}
# The debriefing of the mission (its nth opening in this run): its conversation read dialog by
# dialog, each closed with a click, up to the preparation screen of its battle against the nation
# given.
play_debriefing() {
    local mission=$1 enemy=$2 shot=$3 nth=$4 dialogs opened before
    wait_log_count 120 "CDDModeDebriefYarv: the debriefing of mission $mission opens" "$nth" ||
        fail "the debriefing of mission $mission never opened"
    sleep 3
    grab "$shots/mission_${shot}.png"
    # The dialogs of earlier debriefings: those logged before this one opened.
    before=$(awk -v opened="the debriefing of mission $mission opens" -v nth="$nth" '
        index($0, opened) && ++seen == nth { exit } /a dialog of the conversation opens/ { n++ } END { print n + 0 }' result.txt)
    wait_log_count 120 "a dialog of the conversation opens" $((before + 1)) || fail "the conversation of mission $mission never began"
    sleep 2
    dialogs=$(grep "the debriefing of mission $mission opens" result.txt | tail -1 | sed -E 's/.*opens, ([0-9]+) dialogs.*/\1/')
    ((dialogs >= 1)) || fail "the debriefing of mission $mission has no conversation"
    [[ $shot == debriefing ]] && grab "$shots/mission_conversation.png"
    opened=1
    for _ in $(seq 1 $((dialogs * 4))); do
        (($(log_count "CDDModeDebriefYarv: mission $mission, nation") >= nth)) && break
        click_at $DIALOG_TEXT
        if wait_log_count 10 "a dialog of the conversation opens" $((before + opened + 1)); then
            opened=$((opened + 1))
        fi
    done
    wait_log_count 120 "CDDModeDebriefYarv: mission $mission, nation 1 against nation $enemy" "$nth" ||
        fail "the conversation of mission $mission did not set up its battle against nation $enemy"
    ((opened == dialogs)) || fail "$opened of mission $mission's $dialogs dialogs opened"
}

# The mission from the main menu: its debriefing, its battle fast-forwarded until it is decided,
# and the results' OK. True when it was won and the series goes on; after a defeat the series ends
# and the player is back on the main menu.
play_mission() {
    local try=$1
    xdotool key --window "$window" ctrl+s
    wait_log_count 60 "CDDModeMenu: the prompt asks for the mission the series begins at" "$try" ||
        fail "Ctrl+S did not ask for a mission"
    sleep 1
    xdotool type --window "$window" --delay 100 "$MISSION"
    sleep 0.5
    ((try == 1)) && grab "$shots/mission_prompt.png"
    xdotool key --window "$window" Return
    wait_log_count 60 "CDDModeMenu: the mission series begins at mission $MISSION" "$try" ||
        fail "the prompt did not begin the series"
    play_debriefing $MISSION 8 debriefing "$try"
    wait_log_count 120 "the preparation screen opens" "$try" || fail "the conversation did not lead to the preparation screen"
    sleep 2
    logged "help pages open on the first visit" && { click_at 512 300; sleep 1; }
    grab "$shots/mission_preparation.png"
    click_at $AUTO_DEPLOY
    sleep 0.5
    click_at $PREPARATION_OK
    wait_log_count 120 "CDDModeBattle3D: the battle starts" "$try" || fail "the battle never started"
    sleep 2
    close_battle_help
    xdotool mousemove --window "$window" 512 300
    for _ in 1 2 3 4; do
        xdotool key --window "$window" Prior
        sleep 0.2
    done
    sleep 4
    grab "$shots/mission_battle.png"

    # The player's garrison holds its walls; the battle runs fast until it is decided.
    for _ in 1 2 3 4 5 6 7 8 9; do
        xdotool key --window "$window" P
    done
    xdotool mousemove --window "$window" 512 300
    wait_log_count 900 "the battle ends" "$try" || fail "the battle was not decided"
    echo "mission_window: the battle of seed $GAME_TEST_SEED ended after (steps, hash) $(battle_end)"
    local expected=$BATTLE_END
    if [[ -n "${GAME_SHORT_BATTLES:-}" ]]; then
        expected=$SHORT_BATTLE_END
    elif battle_ended_at_bound; then
        fail "the battle was not decided within $GAME_TEST_BATTLE_STEPS steps"
    fi
    # The seed's battle, step for step, in both builds (a change of the battle's rules on purpose
    # changes it: take the new steps and hash from the log then); a seed or a bound given from
    # outside fights another.
    if [[ "$GAME_TEST_SEED" == "$WINDOW_SEED" && "$GAME_TEST_BATTLE_STEPS" == "$bound" ]]; then
        [[ "$(battle_end)" == "$expected" ]] ||
            fail "the battle of seed $GAME_TEST_SEED ended after (steps, hash) $(battle_end), not $expected"
    fi
    wait_log_count 120 "CDDModeAfbtBexa: the results of" "$try" || fail "the results screen never opened"
    sleep 3
    grab "$shots/mission_results.png"

    # OK hands the campaign to the briefing, which leads on to the debriefing.
    for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do
        click_at $CAPTIVE_OK
        sleep 1
        click_at $RESULTS_OK
        xdotool mousemove --window "$window" 500 100
        wait_log_count 10 "CDDModeMission: the briefing opens" "$try" && break
    done
    wait_log_count 120 "CDDModeMission: the mission series goes on after mission $MISSION to the debriefing" "$try" ||
        fail "the briefing did not take the series on after mission $MISSION"
    if grep "CDDModeAfbtBexa: the results of" result.txt | tail -1 | grep -q "of a defeat"; then
        # A mission lost ends the series: the next debriefing leads back to the main menu.
        wait_log_count 60 "CDDModeDebriefYarv: the mission series ends after mission $MISSION" "$try" ||
            fail "a lost mission did not end the series"
        wait_for 120 menu_at_rest || fail "the menu never came back after the lost mission"
        return 1
    fi
    return 0
}

check_log() {
    if grep -i -E 'error|cannot|fail' result.txt | grep -v 'the unit sheet'; then
        fail "the log holds an error"
    fi
}

start_game 1800
wait_for 120 menu_at_rest || fail "the menu's buttons never came to rest"
grab "$shots/mission_menu.png"

# Ctrl+S asks for the mission: the sixth, nation 8 assaulting the player's castle with half an army.
# A win leads on to the next mission's debriefing and its preparation screen; a defeat ends the
# series and the menu is back.
MISSION=6
NEXT_MISSION=7
if ! play_mission 1; then
    grab "$shots/mission_after_defeat.png"
    end_with_alt_x
    ((game_code == 0)) || fail "exit code $game_code"
    check_log
    echo "mission_window: mission $MISSION was lost; the series ended on the main menu"
    exit 0
fi
play_debriefing $NEXT_MISSION 8 next_debriefing 1
wait_log_count 120 "the preparation screen opens" 2 ||
    fail "the next mission's conversation did not lead to its preparation screen"
sleep 3
logged "help pages open on the first visit" && { click_at 512 300; sleep 1; }
grab "$shots/mission_next_preparation.png"

end_with_alt_x
((game_code == 0)) || fail "exit code $game_code"
check_log
echo "mission_window: mission $MISSION played from its debriefing through its battle and results to mission $NEXT_MISSION's preparation"
exit 0
