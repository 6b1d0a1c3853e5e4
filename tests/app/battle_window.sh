#!/usr/bin/env bash
# The battle screen in the program itself, driven through the X server like a player: from the main
# menu, Ctrl+R opens the replay picker, a click chooses the first sample replay and OK plays it. The
# battle runs for some seconds; two screenshots taken apart must show the sky at the top, the ground
# below it, the minimap in the corner with both armies' dots on it and the wind and weather indicators
# beside it, the units of two armies in two nation colours, units that moved between them, and the
# castle's stone walls. The battle's hash at a step the screen logs must equal the battle runner's for
# the same replay, and the log must hold no error. Esc then opens the Esc menu, whose main-menu entry,
# confirmed, leads back to the menu. The battle is not the player's first: the options say that its
# help pages were shown.
#     battle_window.sh <game> <datatree_build> <battle_run> <data folder> <screenshot folder> <options_mark_help>
set -euo pipefail
support="$(dirname "$0")/../support"
source "$support/display.sh"
source "$support/built_tree.sh"
WINDOW_TEST=battle_window
source "$support/window_game.sh"
need_display
game=$1
builder=$2
runner=$3
data=$4
shots=$5
mark_help=$6
need_tools xdotool import convert compare
mkdir -p "$shots"
open_game_folder
make_tree "$builder" "$data" "$folder"
cd "$folder"
"$mark_help" "$(find . -ipath './Cirn/data/cmn' -type d | head -1)/cmn_data_option_settings.opt" 4 ||
    fail "the options file cannot be written"
log_step() { sed -n "s/.*CDDModeBattle3D: step $1 hash \([0-9a-f]*\).*/\1/p" result.txt 2>/dev/null | head -1; }
# The share of pixels of the region near a colour (0xRRGGBB), as a count.
count_near() {
    convert "$1" -crop "$2" +repage -fuzz "$4%" -fill white -opaque "#$3" -fill black +opaque white -format '%[fx:int(mean*w*h)]' info:
}

start_game 300
wait_for 120 menu_at_rest || fail "the menu's buttons never came to rest"

# Ctrl+R, the first replay, OK.
xdotool key --window "$window" ctrl+r
sleep 1
click_at 300 216
sleep 0.5
click_at 660 451
xdotool mousemove --window "$window" 512 300
wait_log 120 "CDDModeBattle3D: the battle starts" || fail "the battle never started"
replay=$(sed -n 's/.*the battle starts, replay "\([^"]*\)".*/\1/p' result.txt | head -1)
[[ -n "$replay" ]] || fail "the battle is not a replay"
sleep 4
grab "$shots/battle1.png"
sleep 4
grab "$shots/battle2.png"

# The sky (light, blue-ish) along the top, the ground (green) in the middle of the view.
sky=$(convert "$shots/battle1.png" -crop 1024x40+0+0 +repage -format '%[fx:mean.b]' info:)
# The sample is a castle assault: the ground shows in the castle's yard, between its walls.
ground=$(convert "$shots/battle1.png" -crop 200x40+600+420 +repage -format '%[fx:mean.g - mean.r]' info:)
awk -v s="$sky" 'BEGIN { exit !(s > 0.3) }' || fail "no sky at the top ($sky)"
awk -v g="$ground" 'BEGIN { exit !(g > 0.05) }' || fail "no ground in the middle ($ground)"
# The minimap in the top left corner: the map's ground, greener than the sky behind it.
minimap=$(convert "$shots/battle1.png" -crop 100x100+50+50 +repage -format '%[fx:mean.g - mean.b]' info:)
awk -v m="$minimap" 'BEGIN { exit !(m > 0.15) }' || fail "no minimap ($minimap)"
# The HUD beside the minimap: the wind indicator's brass frame round its dark face, and the
# weather dial's brass rim under it.
wind_brass=$(count_near "$shots/battle1.png" 90x64+168+40 C8A048 12)
wind_face=$(count_near "$shots/battle1.png" 90x64+168+40 1C2A3A 6)
weather_brass=$(count_near "$shots/battle1.png" 48x48+168+110 6A5020 10)
((wind_brass > 80 && wind_face > 600)) || fail "no wind indicator (brass $wind_brass, face $wind_face)"
((weather_brass > 40)) || fail "no weather dial (rim $weather_brass)"
# The soldiers' dots on the minimap: both armies' colours inside its square.
dots_red=$(count_near "$shots/battle2.png" 120x120+40+40 C02020 14)
dots_blue=$(count_near "$shots/battle2.png" 120x120+40+40 2040C0 14)
((dots_red > 12 && dots_blue > 12)) || fail "the minimap shows no dots of both armies (red $dots_red, blue $dots_blue)"
# The castle's walls, gates and towers of grey stone.
stone=$(count_near "$shots/battle1.png" 1024x768+0+0 8C8478 8)
((stone > 20000)) || fail "no castle walls drawn ($stone stone pixels)"
# The sample armies are red (army 0) and blue (army 1).
red=$(count_near "$shots/battle2.png" 1024x768+0+0 C02020 12)
blue=$(count_near "$shots/battle2.png" 1024x768+0+0 2040C0 12)
((red > 30 && blue > 30)) || fail "the units of two nation colours are not both drawn (red $red, blue $blue)"
# The units moved: the two pictures differ.
moved=$(differing "$shots/battle1.png" 1024x768+0+0 "$shots/battle2.png" 1024x768+0+0)
((moved > 200)) || fail "nothing moved between the two screenshots ($moved pixels)"

# The hash the screen logged at its first hash step is the runner's.
step=250
deadline=$((SECONDS + 120))
until [[ -n "$(log_step $step)" ]]; do
    ((SECONDS < deadline)) || fail "the screen never logged step $step"
    sleep 0.5
done
screen_hash=$(log_step $step)
runner_hash=$("$runner" --game . --replay "$replay" --steps $step | sed -n 's/^hash //p')
[[ "$screen_hash" == "$runner_hash" ]] || fail "the screen's hash $screen_hash differs from the runner's $runner_hash"

# Esc opens the Esc menu; its main-menu entry, confirmed with Y, leaves for the menu. The log holds
# no error.
xdotool key --window "$window" Escape
sleep 3
grab "$shots/battle_escmenu.png"
click_at 840 290
sleep 1
xdotool key --window "$window" y
wait_for 60 menu_at_rest || fail "the Esc menu did not lead back to the menu"
if grep -i -E 'error|cannot|fail' result.txt; then
    fail "the log holds an error"
fi
echo "battle_window: replay $replay, step $step hash $screen_hash, red $red blue $blue, moved $moved," \
    "minimap dots $dots_red/$dots_blue," \
    "wind $wind_brass/$wind_face, weather $weather_brass"
