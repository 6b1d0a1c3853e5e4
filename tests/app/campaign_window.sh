#!/usr/bin/env bash
# A new campaign begun in the program itself, played through the X server like a player: from the
# main menu, New Campaign opens the campaign menu, whose three panels come down; the second panel
# (its description shown under the pointer) opens the briefing on that campaign's map; a click on a
# castle of Kessol chooses that nation (its flag, ruler and numbers appear), Hard the difficulty,
# and OK starts the campaign. The world map opens on Kessol's capital, its help pages over it (a
# click puts them away); the right arrow key centres
# the next castle of Kessol, and the pointer at the screen's right edge scrolls the map east (each
# changes the map view); the home button and a click on the capital open its management panel,
# which Esc puts away; opened again, its army button opens the army panel, where two officers
# chosen by clicks are raised as an army standing at the capital; Enter ends the turn and the
# round runs to the next month; Esc then opens the Esc menu, whose main-menu entry, confirmed with
# Y, leads back to the main menu, whose buttons come in again; Alt+X ends it with code 0. The screenshots
# (campaign_menu.png, campaign_panels.png, campaign_briefing.png, campaign_nation.png,
# campaign_help.png, campaign_worldmap.png, campaign_next_castle.png, campaign_scrolled.png, campaign_home.png,
# campaign_city_panel.png, campaign_city_closed.png, campaign_army_panel.png, campaign_army_chosen.png,
# campaign_army_raised.png, campaign_computer_turn.png, campaign_next_month.png,
# campaign_escmenu.png, campaign_back.png) stay in the screenshot folder; the log holds no error.
#     campaign_window.sh <game> <datatree_build> <data folder> <screenshot folder>
set -euo pipefail
support="$(dirname "$0")/../support"
source "$support/display.sh"
source "$support/built_tree.sh"
WINDOW_TEST=campaign_window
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

# The main menu's first button; the campaign menu's second panel (x 24 + 315 + 15, 315 wide,
# resting at y 26, 570 high); the briefing's castle 13 (Kessol Spire, cell 165, 75: its flag's foot
# at (479, 228), the flag 14 x 20 above it), the Hard button at (50, 610) and OK at (815, 720).
NEW_CAMPAIGN="512 445"
SECOND_PANEL="511 311"
KESSOL_CASTLE="479 218"
HARD="64 624"
OK="863 736"

start_game 300
wait_for 120 menu_at_rest || fail "the menu's buttons never came to rest"
grab "$shots/campaign_menu.png"

click_at $NEW_CAMPAIGN
wait_log 60 "the campaign menu opens" || fail "the campaign menu never opened"
# The panels arrive after three seconds.
sleep 4
xdotool mousemove --window "$window" $SECOND_PANEL
sleep 1
grab "$shots/campaign_panels.png"

click_at $SECOND_PANEL
wait_log 60 "the briefing opens on campaign 2" || fail "the briefing never opened on the second campaign"
sleep 1
grab "$shots/campaign_briefing.png"

click_at $KESSOL_CASTLE
sleep 0.5
click_at $HARD
sleep 1
grab "$shots/campaign_nation.png"

click_at $OK
wait_log 60 "the campaign starts with nation 5 at difficulty 3" || fail "OK did not start the campaign of Kessol on Hard"
wait_log 120 "the world map opens on nation 5" || fail "the world map did not open on Kessol"
# A first campaign opens the world map's help pages; a click puts them away once they rest.
sleep 3
grab "$shots/campaign_help.png"
put_away_opening_dialogs
grab "$shots/campaign_worldmap.png"

# The map view: above the panel strip (the lowest 155 rows).
VIEW=1024x600+0+0
xdotool key --window "$window" Right
sleep 1
grab "$shots/campaign_next_castle.png"
(($(differing "$shots/campaign_worldmap.png" $VIEW "$shots/campaign_next_castle.png" $VIEW) > 2000)) ||
    fail "the right arrow key did not move the view to Kessol's next castle"
xdotool mousemove --window "$window" 1023 300
sleep 1.5
xdotool mousemove --window "$window" 500 300
sleep 0.5
grab "$shots/campaign_scrolled.png"
(($(differing "$shots/campaign_next_castle.png" $VIEW "$shots/campaign_scrolled.png" $VIEW) > 2000)) ||
    fail "the pointer at the right edge did not scroll the map"

# The home button (right of the end-turn button) brings the view back to the capital; a click on
# the capital's town opens its management panel, which slides up over the map; Esc puts it away.
PANEL=612x346+412+267
click_at 352 688
sleep 1
grab "$shots/campaign_home.png"
click_at 512 312
wait_log 30 "the management panel of castle" || fail "a click on the capital did not open its panel"
sleep 2
xdotool mousemove --window "$window" 200 300
sleep 0.5
grab "$shots/campaign_city_panel.png"
(($(differing "$shots/campaign_home.png" $PANEL "$shots/campaign_city_panel.png" $PANEL) > 20000)) ||
    fail "the castle's panel did not come up over the map"
xdotool key --window "$window" Escape
sleep 2
grab "$shots/campaign_city_closed.png"
(($(differing "$shots/campaign_city_panel.png" $PANEL "$shots/campaign_city_closed.png" $PANEL) > 20000)) ||
    fail "Esc did not put the castle's panel away"

# The capital's panel again, and its army button (right of the policy buttons) opens the army
# panel over the map: the table of the castle's persons, rank by rank. A click on the second and
# third rows chooses those two as officers, each filled with troops from the castle's soldiers;
# the order button raises the army, the panel goes and the new army stands at the capital.
ARMY_PANEL=1010x428+7+140
click_at 512 312
wait_log 30 "the management panel of castle" || fail "a click on the capital did not open its panel again"
sleep 2
click_at 935 678
wait_log 30 "the army panel of castle" || fail "the castle panel's army button did not open the army panel"
sleep 0.5
xdotool mousemove --window "$window" 600 120
sleep 0.5
grab "$shots/campaign_army_panel.png"
(($(differing "$shots/campaign_city_closed.png" $ARMY_PANEL "$shots/campaign_army_panel.png" $ARMY_PANEL) > 100000)) ||
    fail "the army panel did not come up over the map"
click_at 200 220
click_at 200 239
xdotool mousemove --window "$window" 600 120
sleep 0.5
grab "$shots/campaign_army_chosen.png"
(($(differing "$shots/campaign_army_panel.png" $ARMY_PANEL "$shots/campaign_army_chosen.png" $ARMY_PANEL) > 500)) ||
    fail "choosing two officers did not mark their rows"
click_at 80 549
wait_log 30 "formed army" || fail "the order button did not raise the army"
sleep 1
xdotool mousemove --window "$window" 600 120
sleep 0.5
grab "$shots/campaign_army_raised.png"
(($(differing "$shots/campaign_army_chosen.png" $ARMY_PANEL "$shots/campaign_army_raised.png" $ARMY_PANEL) > 100000)) ||
    fail "the army panel did not go when the army was raised"

# Enter ends the player's turn: the computer's turn runs (its header in the strip above) and the
# player's next turn begins a month later, the view back where he left it and his castle chosen again.
xdotool key --window "$window" Return
sleep 0.3
grab "$shots/campaign_computer_turn.png"
wait_log 120 "the player's turn begins" || fail "Enter did not end the turn, or the round never ended"
sleep 1
grab "$shots/campaign_next_month.png"
(($(differing "$shots/campaign_city_closed.png" $VIEW "$shots/campaign_next_month.png" $VIEW) < 200000)) ||
    fail "the view did not come back to where the player left it"
# The castle he had chosen is chosen again: its name heads the status area as before.
TITLE=300x28+560+612
(($(differing "$shots/campaign_city_closed.png" $TITLE "$shots/campaign_next_month.png" $TITLE) < 300)) ||
    fail "the castle chosen before the end of the turn is not chosen again"

# Esc opens the Esc menu; its main-menu entry, confirmed with Y, leaves for the menu.
xdotool key --window "$window" Escape
sleep 3
grab "$shots/campaign_escmenu.png"
click_at 840 290
sleep 1
xdotool key --window "$window" y
wait_for 120 menu_at_rest || fail "the Esc menu did not lead back to the main menu"
grab "$shots/campaign_back.png"

end_with_alt_x
((game_code == 0)) || fail "the program ended with code $game_code"
if grep -i -E 'error|cannot|fail' result.txt; then
    fail "the log holds an error"
fi
! grep -q "Invalid Mode specified" stderr.txt || fail "a screen was missing"
echo "campaign window test passed"
