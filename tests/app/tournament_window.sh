#!/usr/bin/env bash
# The tournament in the program itself, played through the X server like a player: from the main
# menu, T opens the tournament; a click on the first nation's flag makes it the player's, a click on
# the second's makes that the opponent and brings the Attack button, which leads to the preparation
# screen of the battle between the two capitals' armies; the automatic deployment and OK start the
# battle, which is fast-forwarded while the player's divisions leave the field; the results
# screen's OK hands the campaign back to the tournament, which opens again on the player's nation
# with the tournament saved. Alt+X ends the program with code 0. The screenshots stay in the
# screenshot folder (tournament_menu.png, _open.png, _ready.png, _preparation.png, _battle.png,
# _results.png, _back.png); the log holds no error. The battle is the test's (its seed, WINDOW_SEED),
# and it ends by the retreat within BATTLE_STEPS steps; in the sanitizer build it may be cut short
# at SHORT_BATTLE_STEPS instead (as by the end button).
#     tournament_window.sh <game> <datatree_build> <data folder> <screenshot folder>
set -euo pipefail
support="$(dirname "$0")/../support"
source "$support/display.sh"
source "$support/built_tree.sh"
WINDOW_TEST=tournament_window
WINDOW_SEED=2
source "$support/window_game.sh"
BATTLE_STEPS=12000
SHORT_BATTLE_STEPS=2000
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

# The flags of nations 1 and 2 (their panels' places less (46, 18), the flags 92 by 140), the
# Attack button, the preparation screen's automatic deployment and OK, the results screen's OK and
# the OK of its question about a captive general.
FIRST_FLAG="150 252"
SECOND_FLAG="350 252"
ATTACK_BUTTON="610 748"
RETREAT_BUTTON="806 83"
HOT_KEYS="1 2 3 4 5 6 7 8 9 0 minus equal"
RESULTS_OK="940 732"
CAPTIVE_OK="748 476"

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
grab "$shots/tournament_menu.png"

# T opens the tournament on a new one: every nation's flag, no player nation yet.
xdotool key --window "$window" t
wait_log 120 "CDDModeTournament: the tournament opens" || fail "T did not open the tournament"
sleep 2
xdotool mousemove --window "$window" 500 100
sleep 1
grab "$shots/tournament_open.png"

click_at $FIRST_FLAG
wait_log 30 "CDDModeTournament: the player takes nation 1" || fail "the first flag did not make nation 1 the player's"
click_at $SECOND_FLAG
wait_log 30 "CDDModeTournament: nation 2 is the opponent" || fail "the second flag did not make nation 2 the opponent"
xdotool mousemove --window "$window" $ATTACK_BUTTON
sleep 1
grab "$shots/tournament_ready.png"

# Attack: the battle of the two capitals on the preparation screen.
click_at $ATTACK_BUTTON
wait_log 120 "the preparation screen opens" || fail "Attack did not lead to the preparation screen"
logged "CDDModeTournament: nation 1 " || fail "the tournament did not set up the battle of nation 1"
sleep 2
# The help pages of the first visit go away at a click.
logged "help pages open on the first visit" && { click_at 512 300; sleep 1; }
grab "$shots/tournament_preparation.png"
click_at 927 167
sleep 0.5
click_at 945 721
wait_log 120 "CDDModeBattle3D: the battle starts" || fail "the battle never started"
sleep 2
close_battle_help
xdotool mousemove --window "$window" 512 300
for _ in 1 2 3 4; do
    xdotool key --window "$window" Prior
    sleep 0.2
done
sleep 4
grab "$shots/tournament_battle.png"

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
echo "tournament_window: the battle of seed $GAME_TEST_SEED ended after (steps, hash) $(battle_end)"
if [[ -z "${GAME_SHORT_BATTLES:-}" ]] && battle_ended_at_bound; then
    fail "the retreat did not end the battle within $GAME_TEST_BATTLE_STEPS steps"
fi

wait_log 120 "CDDModeAfbtBexa: the results of" || fail "the results screen never opened"
sleep 3
grab "$shots/tournament_results.png"

# OK hands the campaign back: the tournament opens again, on the player's nation, and is saved. A
# victory may first ask what becomes of each captive general: his question's OK keeps the choice
# it offers first.
opened=$(log_count "CDDModeTournament: the tournament opens")
for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do
    click_at $CAPTIVE_OK
    sleep 1
    click_at $RESULTS_OK
    xdotool mousemove --window "$window" 500 100
    wait_log_count 10 "CDDModeTournament: the tournament opens" $((opened + 1)) && break
done
wait_log_count 120 "CDDModeTournament: the tournament opens" $((opened + 1)) ||
    fail "the results screen did not lead back to the tournament"
sleep 2
grab "$shots/tournament_back.png"
save=$(find . -ipath '*/data/cmn/Profile1/wrld_data_CampaignTournamentSaveList.ste' | head -1)
[[ -n "$save" && -s "$save" ]] || fail "the tournament was not saved after the battle"

end_with_alt_x
((game_code == 0)) || fail "exit code $game_code"
check_log
echo "tournament_window: a tournament battle played from the tournament screen through the battle and back"
exit 0
