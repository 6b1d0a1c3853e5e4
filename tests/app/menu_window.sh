#!/usr/bin/env bash
# The program itself in a fresh game folder, driven through the X server like a player: the logo,
# then the main menu whose button lights up under the pointer; Credits and back; Options, where a
# click on the music-volume track and the return button leave a lower music volume in the options
# file; then Exit, whose screen ends the program with code 0 on a click.
#     menu_window.sh <game> <datatree_build> <options_print> <data folder> <screenshot folder>
# Every wait is for something seen (a window, a picture on screen, a file) with a time-out, never a
# fixed pause, so a loaded machine only makes it slower. The screenshots of the logo, the menu
# with its highlight, the credits and the options dialog are kept as PNG for a person to look at.
set -euo pipefail
# Without a display: skipped by hand, failed under the test command.
support="$(dirname "$0")/../support"
source "$support/display.sh"
WINDOW_TEST=menu_window
source "$support/window_game.sh"
need_display
game=$1
builder=$2
options_print=$3
data=$4
shots=$5
need_tools xdotool import compare identify convert
mkdir -p "$shots"
open_game_folder
# This test paints its own tree, the builder's whole work included.
"$builder" "$data" "$folder" >/dev/null
cd "$folder"

# The pictures the screens are made of, from the data tree.
button_sheet=$(find . -ipath './Cirn/images/menu/menu_button.bmp' | head -1)
credits_picture=$(find . -ipath './Cirn/images/crd/crd_bkgnd.bmp' | head -1)
track_picture=$(find . -ipath './Cirn/images/cmn/cmn_horizontal_sliding_bar.bmp' | head -1)
options_file=$(find . -ipath './Cirn/data/cmn' -type d | head -1)/cmn_data_option_settings.opt
[[ -n "$button_sheet" && -n "$credits_picture" && -n "$track_picture" ]] || fail "the data tree lacks a picture"

# Menu button i rests at (290, 419 + 52 i), 444 x 52; its sheet holds the normal, lit and pressed
# cells side by side. The left 60 pixels of a button carry no label.
BUTTON_X=290
BUTTON_TOP=419
BUTTON_HEIGHT=52
button_y() { echo $((BUTTON_TOP + $1 * BUTTON_HEIGHT)); }
button_centre() { echo "512 $(($(button_y "$1") + BUTTON_HEIGHT / 2))"; }
# The options dialog from the menu: the sound page rests at (324, 245); its music track at
# (388, 58) on it, 181 x 10, with the handle at the right end for full volume. The return button
# rests at the bottom right, 200 x 44 at (824, 656).
TRACK_X=712
TRACK_Y=303
RETURN_CENTRE="924 678"

mean() { identify -format '%[fx:mean]' "$1[$2]"; }
# Button i shows cell c (0 normal, 1 lit).
button_shows() {
    local i=$1 cell=$2 file=$3
    (($(differing "$file" "60x40+$BUTTON_X+$(($(button_y "$i") + 6))" "$button_sheet" "60x40+$((cell * 444))+6") < 60))
}
menu_at_rest() { button_shows 5 0 "$1" && button_shows 4 0 "$1"; }
credits_lit() { button_shows 4 1 "$1"; }
# The credits and the exit screen share one picture.
backdrop_shown() { (($(differing "$1" "1024x768+0+0" "$credits_picture" "1024x768+0+0") < 7000)); }
# The movie plays in the middle of a black screen.
logo_shown() {
    awk -v m="$(mean "$1" "640x480+192+144")" -v b="$(mean "$1" "1024x140+0+0")" 'BEGIN { exit !(m > 0.1 && b < 0.01) }'
}
track_at_rest() { (($(differing "$1" "100x10+$TRACK_X+$TRACK_Y" "$track_picture" "100x10+0+0") < 30)); }
handle_moved() { ! track_at_rest "$1"; }
music_volume() { "$options_print" "$options_file" | sed -n 's/^music_volume=//p'; }

start_game 180

# The logo's movie plays four seconds by the clock: every picture of the window is kept until
# checked, so a busy machine cannot step over it between two looks.
start_recording
wait_recorded 60 logo_shown || fail "the logo never showed"
stop_recording
cp now.png "$shots/logo.png"
wait_for 90 menu_at_rest || fail "the menu's buttons never came to rest"

# The pointer lights the button under it.
grab before.png
click_xy=$(button_centre 4)
xdotool mousemove --window "$window" $click_xy
wait_for 30 credits_lit || fail "the Credits button did not light up"
(($(differing before.png "444x52+$BUTTON_X+$(button_y 4)" now.png "444x52+$BUTTON_X+$(button_y 4)") > 500)) ||
    fail "the lit button looks as before"
cp now.png "$shots/menu.png"

# Credits, and a click back to the menu.
click_at $click_xy
wait_for 60 backdrop_shown || fail "the credits never showed"
cp now.png "$shots/credits.png"
click_at 512 384
xdotool mousemove --window "$window" 100 100
wait_for 60 menu_at_rest || fail "the menu did not come back after the credits"

# Options: the music track takes a click, the return button closes the dialog.
[[ $(music_volume) == 10000 ]] || fail "the music did not start at full volume: $(music_volume)"
click_at $(button_centre 3)
wait_for 60 track_at_rest || fail "the options dialog never came to rest"
cp now.png "$shots/options.png"
click_at $((TRACK_X + 40)) $((TRACK_Y + 5))
wait_for 30 handle_moved || fail "the music handle did not move"
click_at $RETURN_CENTRE
xdotool mousemove --window "$window" 100 100
wait_for 60 menu_at_rest || fail "the menu did not come back after the options"
volume=$(music_volume)
[[ -n "$volume" && $volume -lt 10000 ]] || fail "the options file holds the music volume ${volume:-(none)}"

# Exit: its screen, then a click ends the program.
click_at $(button_centre 5)
wait_for 60 backdrop_shown || fail "the exit screen never showed"
# The program may end on the press, and xdotool then fails on the window gone before the release:
# whether the program ended, and how, is checked next.
click_at 512 384 || true
wait_end 60 || fail "the exit screen did not end the program"
collect_exit_code
((game_code == 0)) || fail "exit code $game_code"
! grep -q "Invalid Mode specified" stderr.txt || fail "a screen was missing"
