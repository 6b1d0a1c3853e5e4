#!/usr/bin/env bash
# The program on screens without a 1024 x 768 mode, each on an X server of its own: 1280 x 1024
# (bars above and below) and 1920 x 1080 (bars at the sides). The game shows its 1024 x 768
# picture full screen, scaled with its proportions kept and centred with black bars; a pointer on
# the scaled picture reaches the button under it (Credits lights up and opens the credits); and
# the program ends with code 0, through the Exit screen on the first server and Alt+X on the second.
#     scaled_display.sh <game> <datatree_build> <data folder> <screenshot folder>
# Every wait is for something seen, with a time-out. The screenshots of the whole screen are kept
# as PNG for a person to look at.
set -euo pipefail
source "$(dirname "$0")/../support/built_tree.sh"
game=$1
builder=$2
data=$3
shots=$4
for tool in Xvfb xdotool import convert compare identify; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/packages.txt lists its package)"; exit 1; }
done
mkdir -p "$shots"
work=$(mktemp -d)
pid=
server=
folder=
size=
cleanup() {
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
    [[ -n "$server" ]] && kill "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
make_tree "$builder" "$data" "$work/tree"
fail() {
    echo "scaled_display ($size): $*"
    [[ -n "$folder" && -f "$folder/stderr.txt" ]] && cat "$folder/stderr.txt"
    [[ -n "$folder" && -f "$folder/result.txt" ]] && cat "$folder/result.txt"
    exit 1
}

# The game's picture and where the menu's buttons rest on it: button i at (290, 419 + 52 i),
# 444 x 52, its sheet holding the normal and the lit cells side by side; the left 60 pixels carry
# no label. Credits is button 4, Exit button 5.
GAME_W=1024
GAME_H=768
BUTTON_X=290
BUTTON_TOP=419
BUTTON_HEIGHT=52
button_sheet=$(find "$work/tree" -ipath '*/Cirn/images/menu/menu_button.bmp' | head -1)
credits_picture=$(find "$work/tree" -ipath '*/Cirn/images/crd/crd_bkgnd.bmp' | head -1)
[[ -n "$button_sheet" && -n "$credits_picture" ]] || { echo "the data tree lacks a picture"; exit 1; }

# Where the picture lands on a screen of $W x $H: as large as fits, proportions kept, centred.
fit() {
    if ((W * GAME_H > H * GAME_W)); then
        shown_h=$H
        shown_w=$(((2 * GAME_W * H + GAME_H) / (2 * GAME_H)))
    else
        shown_w=$W
        shown_h=$(((2 * GAME_H * W + GAME_W) / (2 * GAME_W)))
    fi
    left=$(((W - shown_w) / 2))
    top=$(((H - shown_h) / 2))
}
# The screen pixel over the middle of game pixel ($1, $2).
screen_x() { echo $((left + ((2 * $1 + 1) * shown_w) / (2 * GAME_W))); }
screen_y() { echo $((top + ((2 * $1 + 1) * shown_h) / (2 * GAME_H))); }
point_at() { xdotool mousemove "$(screen_x "$1")" "$(screen_y "$2")"; }
click_at() { point_at "$1" "$2" && xdotool click 1; }
button_y() { echo $((BUTTON_TOP + $1 * BUTTON_HEIGHT)); }
button_centre() { echo "512 $(($(button_y "$1") + BUTTON_HEIGHT / 2))"; }

# Pixels that differ beyond the fuzz between two regions (anything but a count: all of them).
differing() {
    compare -metric AE -fuzz "$5" "$1[$2]" "$3[$4]" null: 2>&1 |
        awk 'NR == 1 { if ($1 ~ /^[0-9.e+]+$/) print int($1); else print 1000000000 }'
}
mean() { identify -format '%[fx:mean]' "$1[$2]"; }
# The whole screen, and the picture on it scaled back to the game's size (uncompressed: a grab is
# taken several times a second).
grab() {
    import -window root -depth 8 screen.miff 2>/dev/null &&
        convert screen.miff -crop "${shown_w}x${shown_h}+${left}+${top}" +repage -scale "${GAME_W}x${GAME_H}!" \
            picture.miff 2>/dev/null
}
keep() { convert screen.miff -define png:compression-level=1 "$shots/scaled-$size-$1.png"; }
wait_for() {
    local seconds=$1 check=$2
    local deadline=$((SECONDS + seconds))
    while ((SECONDS < deadline)); do
        kill -0 "$pid" 2>/dev/null || fail "the program ended early"
        grab && "$check" && return 0
        sleep 0.3
    done
    return 1
}
# Button i shows cell c (0 normal, 1 lit): its label, scaled twice on the way, matches loosely.
button_shows() {
    local i=$1 cell=$2
    (($(differing picture.miff "60x40+$BUTTON_X+$(($(button_y "$i") + 6))" "$button_sheet" \
        "60x40+$((cell * 444))+6" 12%) < 240))
}
menu_at_rest() { button_shows 5 0 && button_shows 4 0; }
credits_lit() { button_shows 4 1; }
# The credits' picture whole: a picture one screen pixel out of place differs in twice as many.
credits_shown() { (($(differing picture.miff "1024x768+0+0" "$credits_picture" "1024x768+0+0" 12%) < 14000)); }
# Black bars: the screen outside the picture's place is black, and the outermost rows and columns
# of that place are not (the menu's picture reaches each edge): the picture lies exactly there.
bars_black() {
    local region
    for region in "${bars[@]}"; do
        awk -v m="$(mean screen.miff "$region")" 'BEGIN { exit !(m < 0.004) }' || return 1
    done
}
picture_fills_its_place() {
    local region
    for region in "${shown_w}x1+$left+$top" "${shown_w}x1+$left+$((top + shown_h - 1))" "1x${shown_h}+$left+$top" \
        "1x${shown_h}+$((left + shown_w - 1))+$top"; do
        awk -v m="$(mean screen.miff "$region")" 'BEGIN { exit !(m > 0.005) }' || return 1
    done
}
wait_for_end() {
    local deadline=$((SECONDS + 60))
    while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do
        sleep 0.2
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end"
    set +e
    wait "$pid"
    local code=$?
    set -e
    pid=
    [[ $code -eq 0 ]] || fail "exit code $code"
}

# One run on a fresh X server of $1 x $2; $3 is how the program is ended (exit-screen or alt-x).
run_on_screen() {
    W=$1
    H=$2
    local ending=$3
    size="${W}x${H}"
    fit
    if ((top > 0)); then
        bars=("${W}x${top}+0+0" "${W}x$((H - top - shown_h))+0+$((top + shown_h))")
    else
        bars=("${left}x${H}+0+0" "$((W - left - shown_w))x${H}+$((left + shown_w))+0")
    fi
    # A display number of the server's own choosing, so that nothing else on the machine is hit.
    Xvfb -displayfd 3 -screen 0 "${W}x${H}x24" -nolisten tcp 3>"$work/display.$size" 2>"$work/xvfb.$size" &
    server=$!
    local deadline=$((SECONDS + 30))
    until [[ -s "$work/display.$size" ]]; do
        ((SECONDS < deadline)) && kill -0 "$server" 2>/dev/null || { cat "$work/xvfb.$size"; fail "no X server"; }
        sleep 0.1
    done
    export DISPLAY=":$(head -1 "$work/display.$size")"

    folder="$work/game.$size"
    cp -r "$work/tree" "$folder"
    cd "$folder"
    GAME_NO_MESSAGE_BOX=1 timeout 180 "$game" 2>stderr.txt &
    pid=$!
    timeout 60 xdotool search --sync --pid "$pid" --name '^Cirn$' >/dev/null 2>&1 || fail "no window"
    point_at 100 100

    wait_for 120 menu_at_rest || fail "the menu's buttons never came to rest"
    keep menu
    bars_black || fail "the bars around the picture are not black"
    picture_fills_its_place || fail "the picture does not fill its place between the bars"

    # The pointer over Credits on the scaled picture lights it; a click opens the credits.
    point_at $(button_centre 4)
    wait_for 30 credits_lit || fail "the Credits button did not light up under the pointer"
    click_at $(button_centre 4)
    wait_for 60 credits_shown || fail "the credits never showed"
    keep credits
    click_at 512 384
    point_at 100 100
    wait_for 60 menu_at_rest || fail "the menu did not come back after the credits"

    if [[ $ending == exit-screen ]]; then
        click_at $(button_centre 5)
        wait_for 60 credits_shown || fail "the exit screen never showed"
        click_at 512 384
    else
        xdotool key alt+x
    fi
    wait_for_end
    grep -q "shown scaled" result.txt || fail "the log does not say the picture is scaled"
    ! grep -q "Invalid Mode specified" stderr.txt || fail "a screen was missing"
    cd "$work"
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null || true
    server=
}

run_on_screen 1280 1024 exit-screen
run_on_screen 1920 1080 alt-x
