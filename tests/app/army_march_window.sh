#!/usr/bin/env bash
# A turn played in the program itself as a player plays it, and the march that follows: a new
# campaign of Quesmir (its capital Quesmir Hold and Fennwatch lie twenty cells apart, the nearest
# pair of one nation's castles in the sample); a click on the capital opens its panel, whose army
# button opens the army panel; two officers chosen by clicks, with their soldiers, are raised as
# an army at the capital. A click on the army picks it: its panel and army menu come up and its
# move order is armed; its disband button asks, and N keeps the army. A click on the mini-map
# brings Fennwatch into view, the pointer shows the route there, and a click on Fennwatch gives
# the order. Enter ends the turn, and each following turn is ended with Enter until the army
# stands at Fennwatch. The campaign saved into slot 2 from the Esc menu is read back with
# campaign_dump: the army (two officers) stands at Fennwatch's map point. Screenshots:
# march_army_raised.png, march_army_picked.png, march_disband_question.png, march_route.png,
# march_ordered.png, march_turn_<n>.png, march_arrived.png, and the dump march_dump.txt.
#     army_march_window.sh <game> <datatree_build> <data folder> <screenshot folder> <campaign_dump>
set -euo pipefail
support="$(dirname "$0")/../support"
source "$support/display.sh"
source "$support/built_tree.sh"
WINDOW_TEST=army_march_window
source "$support/window_game.sh"
need_display
game=$1
builder=$2
data=$3
shots=$4
dump=$5
need_tools xdotool import compare
mkdir -p "$shots"
open_game_folder
make_tree "$builder" "$data" "$folder"
cd "$folder"

# The briefing's Quesmir Hold: cell (45, 45), map point (2730, 1820), its flag's foot at (142, 144).
QUESMIR_CASTLE="142 136"
# The world map opens centred on the capital.
CAPITAL="512 312"
ARMY_BUTTON="935 678"
# The army menu's disband button on the army's panel.
DISBAND="926 632"
# Fennwatch (map point (2730, 1020)) on the mini-map (47, 583; 218 x 156 for 12960 x 6160): the
# view centres on (2734, 1026), which puts Fennwatch at (508, 300) on the screen.
MINIMAP_FENNWATCH="93 609"
FENNWATCH="508 300"
FENNWATCH_AT="\\(2730, 1020\\)"
SAVE_ENTRY="840 130"
SECOND_SLOT="400 247"
VIEW=1024x600+0+0

start_campaign_of $QUESMIR_CASTLE 1
# The map's help pages come up behind the first turn's notice (Quesmir's ageing ruler): a click on
# the open map away from the capital puts them away.
click_at 600 120
sleep 1

# The capital's panel, its army button, two officers with their soldiers, the order button.
click_at $CAPITAL
wait_log 30 "the management panel of castle" || fail "a click on the capital did not open its panel"
sleep 2
click_until_log $ARMY_BUTTON 30 "the army panel of castle" ||
    fail "the castle panel's army button did not open the army panel"
sleep 0.5
click_at 200 220
click_at 200 239
click_at 80 549
wait_log 30 "formed army" || fail "the order button did not raise the army"
sleep 1.5
xdotool mousemove --window "$window" 600 120
sleep 0.5
grab "$shots/march_army_raised.png"

# The army on the capital: picked, its panel and menu up, its move order armed.
click_at $CAPITAL
sleep 1
grab "$shots/march_army_picked.png"
PANEL=612x177+412+591
(($(differing "$shots/march_army_raised.png" $PANEL "$shots/march_army_picked.png" $PANEL) > 20000)) ||
    fail "picking the army did not bring up its panel"
# Beside its castle the army may be disbanded: the menu's disband button asks first; N keeps it.
click_at $DISBAND
sleep 1
grab "$shots/march_disband_question.png"
(($(differing "$shots/march_army_picked.png" $VIEW "$shots/march_disband_question.png" $VIEW) > 20000)) ||
    fail "the disband button did not ask"
xdotool key --window "$window" n
sleep 1
click_at $MINIMAP_FENNWATCH
sleep 0.5
xdotool mousemove --window "$window" $FENNWATCH
sleep 1
grab "$shots/march_route.png"
click_at $FENNWATCH
sleep 1
grab "$shots/march_ordered.png"

# Enter ends each turn; the round walks the army on its path until it stands at Fennwatch.
begun=$(grep -c -F "the player's turn begins" result.txt || true)
# The month's news (deaths, births, gifts, reports) opens over the map and waits: the player reads
# each and puts it away with Escape.
put_away_news() {
    local opened
    opened=$(grep -c -F "a waiting dialog opens over the map" result.txt 2>/dev/null || true)
    while ((opened > read_news)); do
        sleep 0.5
        xdotool key --window "$window" Escape
        read_news=$((read_news + 1))
    done
}
# The next waiting dialog opens only once the one before is put away: the news is over when none
# has opened for a second and a half.
put_away_news_until_quiet() {
    local quiet=0 before
    while ((quiet < 3)); do
        sleep 0.5
        before=$read_news
        put_away_news
        if ((read_news == before)); then quiet=$((quiet + 1)); else quiet=0; fi
    done
}
read_news=$(grep -c -F "a waiting dialog opens over the map" result.txt 2>/dev/null || true)
# The army stands at Fennwatch once twelve turns are ended; beyond them the neighbours' wars may
# come to Quesmir and ask the player to a battle.
for turn in $(seq 1 12); do
    xdotool key --window "$window" Return
    deadline=$((SECONDS + 120))
    until (($(grep -c -F "the player's turn begins" result.txt || true) >= begun + turn)); do
        if ((SECONDS >= deadline)); then
            grab "$shots/march_stuck_turn_$turn.png"
            fail "the round of turn $turn never ended"
        fi
        kill -0 "$pid" 2>/dev/null || fail "the program ended early"
        put_away_news
        sleep 0.3
    done
    put_away_news_until_quiet
    sleep 1
    ((turn % 4 == 0)) && grab "$shots/march_turn_$turn.png"
done
grab "$shots/march_arrived.png"

# The campaign saved into the second slot from the Esc menu.
xdotool key --window "$window" Escape
sleep 3
click_at $SAVE_ENTRY
wait_log 30 "the saved games' rows are in" || fail "the save dialog's rows never came in"
sleep 0.5
double_click_at $SECOND_SLOT
sleep 1
xdotool type --window "$window" --delay 60 "March"
xdotool key --window "$window" Return
wait_log 60 "the campaign is saved into slot 2 as 'March'" || fail "the campaign was not saved into slot 2"
sleep 1
end_with_alt_x
((game_code == 0)) || fail "the program ended with code $game_code"

save=$(find . -iname 'wrld_data_slot*_saved_game.ste' | head -1)
[[ -n "$save" ]] || fail "no saved campaign file"
"$dump" "$save" >dump.txt 2>dump_err.txt || fail "campaign_dump did not read the save"
cp dump.txt "$shots/march_dump.txt"
grep -E "^  army [0-9]+ base castle 1 commander [0-9]+ officers 2 at $FENNWATCH_AT" dump.txt ||
    fail "the saved campaign has no army of two officers at Fennwatch: $(grep '^  army' dump.txt | head -5)"
if grep -i -E 'error|cannot|fail' result.txt; then
    fail "the log holds an error"
fi
echo "army march window test passed"
