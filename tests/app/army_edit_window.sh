#!/usr/bin/env bash
# An army changed as a player changes it, in the program itself: a new campaign of Quesmir; a click
# on the capital opens its panel, whose army button opens the army panel; two officers chosen by
# clicks are raised as an army at the capital. A click on the army picks it: its panel and army
# menu come up, and beside its castle the menu offers the refill button. Its press opens the army
# in the capital's army panel with its two officers chosen; a third officer is chosen by a click on
# his row, and the order button changes the army. The campaign saved into slot 2 from the Esc menu
# is read back with campaign_dump: the army of the capital has three officers and stands at the
# capital. Screenshots: edit_army_raised.png, edit_army_picked.png, edit_army_opened.png,
# edit_officer_added.png, edit_army_changed.png, and the dump edit_dump.txt.
#     army_edit_window.sh <game> <datatree_build> <data folder> <screenshot folder> <campaign_dump>
set -euo pipefail
support="$(dirname "$0")/../support"
source "$support/display.sh"
source "$support/built_tree.sh"
WINDOW_TEST=army_edit_window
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
CAPITAL_AT="\\(2730, 1820\\)"
ARMY_BUTTON="935 678"
# The army menu on the army's panel (412, 591): four buttons a row from (387, 26), each 51 x 32;
# the refill button is the second of the third row.
REFILL="875 696"
# The army panel's rows: the first at y 220, one every 19 pixels; its order button.
FIRST_ROW="200 220"
SECOND_ROW="200 239"
THIRD_ROW="200 258"
ORDER_BUTTON="80 549"
SAVE_ENTRY="840 130"
SECOND_SLOT="400 247"
PANEL=612x177+412+591
VIEW=1024x600+0+0

start_campaign_of $QUESMIR_CASTLE 1

# The capital's panel, its army button, two officers with their soldiers, the order button.
click_at $CAPITAL
wait_log 30 "the management panel of castle" || fail "a click on the capital did not open its panel"
sleep 2
click_until_log $ARMY_BUTTON 30 "the army panel of castle" ||
    fail "the castle panel's army button did not open the army panel"
sleep 0.5
click_at $FIRST_ROW
click_at $SECOND_ROW
click_at $ORDER_BUTTON
wait_log 30 "formed army" || fail "the order button did not raise the army"
army=$(grep -o -E "formed army [0-9]+" result.txt | tail -1 | awk '{print $3}')
sleep 1.5
xdotool mousemove --window "$window" 600 120
sleep 0.5
grab "$shots/edit_army_raised.png"

# The army on the capital: picked, its panel and menu up, the refill button among them. The army
# panel may still be sliding away: the click is given again until the army is picked.
click_until_log $CAPITAL 30 "army $army picked" || fail "a click on the army did not pick it"
sleep 1
grab "$shots/edit_army_picked.png"
(($(differing "$shots/edit_army_raised.png" $PANEL "$shots/edit_army_picked.png" $PANEL) > 20000)) ||
    fail "picking the army did not bring up its panel"

# The refill button opens the army in the capital's army panel, its two officers chosen.
click_at $REFILL
wait_log 30 "army $army opened for editing at castle" || fail "the refill button did not open the army"
sleep 1
grab "$shots/edit_army_opened.png"
(($(differing "$shots/edit_army_picked.png" $VIEW "$shots/edit_army_opened.png" $VIEW) > 20000)) ||
    fail "the army panel did not come up"

# A third officer joins; the order button changes the army.
click_at $THIRD_ROW
sleep 0.5
grab "$shots/edit_officer_added.png"
click_at $ORDER_BUTTON
wait_log 30 "changed army $army to 3 officers" || fail "the order button did not change the army"
sleep 1
xdotool mousemove --window "$window" 600 120
sleep 0.5
grab "$shots/edit_army_changed.png"

# The campaign saved into the second slot from the Esc menu.
xdotool key --window "$window" Escape
sleep 3
click_at $SAVE_ENTRY
wait_log 30 "the saved games' rows are in" || fail "the save dialog's rows never came in"
sleep 0.5
double_click_at $SECOND_SLOT
sleep 1
xdotool type --window "$window" --delay 60 "Edited"
xdotool key --window "$window" Return
wait_log 60 "the campaign is saved into slot 2 as 'Edited'" || fail "the campaign was not saved into slot 2"
sleep 1
end_with_alt_x
((game_code == 0)) || fail "the program ended with code $game_code"

save=$(find . -iname 'wrld_data_slot*_saved_game.ste' | head -1)
[[ -n "$save" ]] || fail "no saved campaign file"
"$dump" "$save" >dump.txt 2>dump_err.txt || fail "campaign_dump did not read the save"
cp dump.txt "$shots/edit_dump.txt"
grep -E "^  army $army base castle 1 commander [0-9]+ officers 3 at $CAPITAL_AT" dump.txt ||
    fail "the saved campaign has no army $army of three officers at the capital: $(grep '^  army' dump.txt | head -5)"
if grep -i -E 'error|cannot|fail' result.txt; then
    fail "the log holds an error"
fi
echo "army edit window test passed"
