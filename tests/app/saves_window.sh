#!/usr/bin/env bash
# A campaign saved and loaded again in the program itself, played through the X server: a new
# campaign of Kessol begun from the main menu, its first turn ended with Enter; Esc opens the Esc
# menu, whose save entry opens the save dialog; a double click on the second slot asks for a name,
# "Second slot" and Enter save the campaign there (its hash in the log). The program ends with
# Alt+X and starts again; the main menu's Load opens the load dialog, which lists the second slot
# with its name; a double click on it opens the world map on Kessol, and the campaign read has the
# hash of the one saved. The screenshots (saves_escmenu.png, saves_dialog.png, saves_name.png,
# saves_saved.png, saves_load_dialog.png, saves_loaded.png) stay in the screenshot folder.
#     saves_window.sh <game> <datatree_build> <data folder> <screenshot folder>
set -euo pipefail
support="$(dirname "$0")/../support"
source "$support/display.sh"
source "$support/built_tree.sh"
WINDOW_TEST=saves_window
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

# The briefing's Kessol castle (the shared start plays the road into the world map), the Esc menu's
# save entry (the second from the top), the second slot's row of the dialogs, and the main menu's
# Load button.
KESSOL_CASTLE="479 218"
SAVE_ENTRY="840 130"
SECOND_SLOT="400 223"
LOAD="512 497"

start_campaign_of $KESSOL_CASTLE 5

xdotool key --window "$window" Return
wait_log 120 "the player's turn begins" || fail "Enter did not end the turn, or the round never ended"
sleep 1
xdotool key --window "$window" Escape
sleep 3
grab "$shots/saves_escmenu.png"
click_at $SAVE_ENTRY
wait_log 30 "the saved games' rows are in" || fail "the save dialog's rows never came in"
sleep 0.5
grab "$shots/saves_dialog.png"
double_click_at $SECOND_SLOT
sleep 1
xdotool type --window "$window" --delay 60 "Second slot"
sleep 0.5
grab "$shots/saves_name.png"
xdotool key --window "$window" Return
wait_log 60 "the campaign is saved into slot 2 as 'Second slot'" || fail "the campaign was not saved into slot 2"
sleep 1
grab "$shots/saves_saved.png"
saved=$(grep -o "saved into slot 2 as 'Second slot' (campaign hash [0-9a-f]*" result.txt | tail -1 | grep -o '[0-9a-f]*$')
[[ -n "$saved" ]] || fail "the save's hash is not in the log"
end_with_alt_x
((game_code == 0)) || fail "the program ended with code $game_code"
mv result.txt first_run.txt

start_game 300
wait_for 120 menu_at_rest || fail "the menu's buttons never came to rest the second time"
click_at $LOAD
wait_log 30 "slot 2 holds the save 'Second slot' (the latest)" || fail "the load dialog does not list slot 2"
wait_log 30 "the saved games' rows are in" || fail "the load dialog's rows never came in"
sleep 0.5
grab "$shots/saves_load_dialog.png"
double_click_at $SECOND_SLOT
wait_log 120 "the campaign of slot 2 is loaded" || fail "the second slot's campaign was not loaded"
loaded=$(grep -o "the campaign of slot 2 is loaded (campaign hash [0-9a-f]*" result.txt | tail -1 | grep -o '[0-9a-f]*$')
[[ "$loaded" == "$saved" ]] || fail "the loaded campaign's hash $loaded is not the saved one's $saved"
wait_log 120 "the world map opens on nation 5" || fail "the world map did not open on the loaded campaign"
sleep 3
grab "$shots/saves_loaded.png"

end_with_alt_x
((game_code == 0)) || fail "the program ended with code $game_code"
if grep -i -E 'error|cannot|fail' first_run.txt result.txt; then
    fail "the log holds an error"
fi
! grep -q "Invalid Mode specified" stderr.txt || fail "a screen was missing"
echo "saves window test passed"
