# Sourced by the window test scripts that play the program itself through the X server: the game
# folder and its clean-up, the failure report, screenshots and their comparison, waits for what is
# seen or logged, the program's start and its end with Alt+X.
#     WINDOW_TEST=<name>; source window_game.sh; need_tools xdotool import ...; open_game_folder
# The caller then makes the data tree in "$folder" and changes into it. Every wait is for something
# seen (a window, a picture on screen, a log line) with a time-out, never a fixed pause alone.

# The battles a window test fights are the test's own: the calendar clock, which seeds them in the
# game (and the debriefing's, the tournament's and the menu's draws), stands still at the test's
# seed (GAME_TEST_SEED; a script sets WINDOW_SEED before it sources this file, and a run by hand
# may give another), so that every run fights the same battle.
export GAME_TEST_SEED=${GAME_TEST_SEED:-${WINDOW_SEED:-1}}

# The bound on the steps of each battle the program fights (GAME_TEST_BATTLE_STEPS): the first in
# the main build, the second in the sanitizer build (whose tests set GAME_SHORT_BATTLES), where a
# battle steps many times slower and what is checked there (memory, undefined behaviour) needs no
# long battle. At the bound the battle ends as by the player's end button. A bound given from
# outside stands.
bound_battle_steps() {
    local steps=$1
    [[ -n "${GAME_SHORT_BATTLES:-}" ]] && steps=$2
    export GAME_TEST_BATTLE_STEPS=${GAME_TEST_BATTLE_STEPS:-$steps}
}
# The steps and the hash of the last battle's end in the log ("<steps> <hash>"), empty before one.
battle_end() {
    grep "CDDModeBattle3D: the battle ends after" result.txt 2>/dev/null | tail -1 |
        sed -E 's/.*after ([0-9]+) steps, hash ([0-9a-f]+).*/\1 \2/'
}
# True when the last battle ended at the test's bound rather than by its own course.
battle_ended_at_bound() { grep -q "the test run's bound ends the battle" result.txt 2>/dev/null; }

# Puts away the battle's help pages of the player's first battle, when they opened: a click beside
# their buttons, again until the battle screen logs that they closed (pages still sliding in, or
# queued behind the loading screen on a slow machine, take no click; the battle waits under them).
close_battle_help() {
    logged "help pages open at the first battle" || return 0
    local tries
    for tries in 1 2 3 4 5 6 7 8 9 10; do
        click_at 512 300
        wait_log 6 "CDDModeBattle3D: the help pages close" && return 0
    done
    fail "the battle's help pages never closed"
}

# Ends the script with a message when a tool is missing.
need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/packages.txt lists its package)"; exit 1; }
    done
}

# A fresh game folder in $folder; on exit the program (when it still runs) ends and the folder goes.
open_game_folder() {
    folder=$(mktemp -d)
    pid=
    trap close_game_folder EXIT
}
close_game_folder() {
    stop_recording
    [[ -n "${pid:-}" ]] && kill "$pid" 2>/dev/null
    rm -rf "$folder"
}

# Ends the test with the message, how the program ended (when it has), its error output and the
# end of its log.
fail() {
    echo "$WINDOW_TEST: $*"
    report_end_of_program
    [[ -f stderr.txt ]] && cat stderr.txt
    [[ -f result.txt ]] && tail -20 result.txt
    exit 1
}

# Pixels that differ (beyond the rounding of the screen's colour depth) between two regions.
# Anything compare says that is not a count (an error) counts as every pixel differing.
differing() {
    { compare -metric AE -fuzz 6% "$1[$2]" "$3[$4]" null: 2>&1 || true; } |
        awk 'NR == 1 { if ($1 ~ /^[0-9.e+]+$/) print int($1); else print 1000000000 }'
}
# A grab is given a time-out: import can wait for ever on a window whose program was killed in the
# middle of it, and the test would then hang in its clean-up instead of failing.
GRAB_SECONDS=20
grab() { timeout "$GRAB_SECONDS" import -window "$window" "$1" 2>/dev/null; }
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# Runs the named check on fresh screenshots until it holds; false after the time-out.
wait_for() {
    local seconds=$1 check=$2
    local deadline=$((SECONDS + seconds))
    while ((SECONDS < deadline)); do
        kill -0 "$pid" 2>/dev/null || fail "the program ended early"
        grab now.png && "$check" now.png && return 0
        sleep 0.2
    done
    return 1
}

# Something that the program shows for a few seconds by the clock (the logo's movie) can fall
# between two rounds of wait_for on a loaded machine, where a grab and the checks on it take a good
# part of a second each. start_recording grabs the window in the background into numbered pictures,
# one after another with nothing between them; wait_recorded then checks every picture in order, so
# that a sight that was on screen at any grab is found, however far the checks lag behind.
start_recording() {
    frames=$(mktemp -d)
    (
        trap 'exit 0' TERM
        n=0
        while :; do
            # At most 100 pictures (2.3 MB each) wait for their check.
            while [[ -f "$frames/$((n - 100)).ppm" ]]; do sleep 0.1; done
            # Written whole under a working name, then given its number: the checks never read half a picture.
            if timeout "$GRAB_SECONDS" import -window "$window" "$frames/grab.ppm" 2>/dev/null; then
                mv "$frames/grab.ppm" "$frames/$n.ppm"
                n=$((n + 1))
            else
                sleep 0.2 # the window is not there (yet, or any more)
            fi
        done
    ) &
    recorder=$!
    checked=0
}
stop_recording() {
    [[ -n "${recorder:-}" ]] || return 0
    kill "$recorder" 2>/dev/null
    wait "$recorder" 2>/dev/null || true
    recorder=
    rm -rf "$frames"
}
# Runs the named check on the recorded pictures, in order, until one holds (then it is now.png);
# false when none recorded in the given seconds holds.
wait_recorded() {
    local seconds=$1 check=$2
    local deadline=$((SECONDS + seconds))
    while :; do
        if [[ -f "$frames/$checked.ppm" ]]; then
            mv "$frames/$checked.ppm" now.ppm
            checked=$((checked + 1))
            "$check" now.ppm && convert now.ppm now.png && rm -f now.ppm && return 0
            continue
        fi
        ((SECONDS < deadline)) || return 1
        kill -0 "$pid" 2>/dev/null || fail "the program ended early"
        sleep 0.1
    done
}

# The program's log holds the text.
logged() { grep -q "$1" result.txt 2>/dev/null; }
# Waits until the log holds the text; false after the time-out.
wait_log() {
    local seconds=$1 text=$2
    local deadline=$((SECONDS + seconds))
    until logged "$text"; do
        ((SECONDS < deadline)) || return 1
        kill -0 "$pid" 2>/dev/null || fail "the program ended early"
        sleep 0.3
    done
}

# The main menu's lowest button (Exit) rests in its place: its sheet's normal cell is seen there.
# Menu button i rests at (290, 419 + 52 i); the left 60 pixels of a button carry no label.
menu_at_rest() {
    [[ -n "${button_sheet:-}" ]] ||
        button_sheet=$(find . -ipath './Cirn/images/menu/menu_button.bmp' | head -1)
    [[ -n "$button_sheet" ]] || fail "the data tree lacks the menu's buttons"
    (($(differing "$1" "60x40+290+$((419 + 5 * 52 + 6))" "$button_sheet" "60x40+0+6") < 60))
}

# The exit status of a program that has ended (a signal shows as 128 + its number: 137 killed, 139
# a crash, 124 the time-out), for the failure report; nothing while it still runs.
report_end_of_program() {
    [[ -n "${pid:-}" ]] || return 0
    kill -0 "$pid" 2>/dev/null && return 0
    local code=0
    wait "$pid" 2>/dev/null || code=$?
    echo "the program's exit status: $code"
    pid=
}

# Starts the program in the game folder (at most the given seconds) and finds its window, asking
# again while windows come and go. A program that ends before it writes the first line of its log
# never reached its own code: the fault lies with the machine (seen once on a loaded test machine,
# without a word of output), and that start alone is tried once more, and said so.
start_game() {
    local seconds=$1 attempt
    for attempt in 1 2; do
        launch_game "$seconds" && return 0
        [[ -s result.txt ]] && fail "the program ended early"
        echo "$WINDOW_TEST: the program ended before its log began; starting it again"
        report_end_of_program
    done
    fail "the program ended early, twice, before its log began"
}
# One start: true once its window is found, false when the program ends first.
launch_game() {
    local seconds=$1
    rm -f result.txt
    GAME_NO_MESSAGE_BOX=1 timeout "$seconds" "$game" 2>stderr.txt &
    pid=$!
    window=
    local until=$((SECONDS + 60))
    while [[ -z "$window" ]] && ((SECONDS < until)); do
        kill -0 "$pid" 2>/dev/null || return 1
        window=$(xdotool search --pid "$pid" --name '^Cirn$' 2>/dev/null | head -1) || true
        [[ -n "$window" ]] || sleep 0.5
    done
    [[ -n "$window" ]] || fail "no window"
    xdotool mousemove --window "$window" 100 100
}

# Waits (at most the given seconds) for the program to end by itself; false when it still runs.
wait_end() {
    local deadline=$((SECONDS + $1))
    while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do
        sleep 0.2
    done
    ! kill -0 "$pid" 2>/dev/null
}

# The program's exit code into $game_code, once it has ended (a command substitution could not
# wait for it: the program is this shell's child).
collect_exit_code() {
    set +e
    wait "$pid"
    game_code=$?
    set -e
    pid=
}

# Alt+X until the program ends (a key can be lost while a screen changes); its code in $game_code.
end_with_alt_x() {
    local deadline=$((SECONDS + 90))
    while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do
        xdotool key --window "$window" alt+x >/dev/null 2>&1 || true
        wait_end 5 && break
    done
    collect_exit_code
}

double_click_at() { xdotool mousemove --window "$window" "$1" "$2" click --repeat 2 --delay 90 1; }

# Waits until the log holds the text the given number of times; false after the time-out.
# Clicks at x y until the log shows the text: a panel still sliding in takes no click, and on a busy
# machine it may still slide when the script's pause is over.
click_until_log() {
    local x=$1 y=$2 seconds=$3 text=$4
    local deadline=$((SECONDS + seconds))
    until logged "$text"; do
        ((SECONDS < deadline)) || return 1
        click_at "$x" "$y"
        wait_log 5 "$text" && return 0
    done
}

wait_log_count() {
    local seconds=$1 text=$2 count=$3
    local deadline=$((SECONDS + seconds))
    until (($(grep -c -F "$text" result.txt 2>/dev/null || true) >= count)); do
        ((SECONDS < deadline)) || return 1
        kill -0 "$pid" 2>/dev/null || fail "the program ended early"
        sleep 0.3
    done
}

# Starts the program and plays the road into a new campaign of the second sample: New campaign on
# the main menu, the campaign menu's second panel, the nation's castle on the briefing's map, OK;
# returns once the world map is open on that nation and has the keyboard.
#     start_campaign_of <castle x> <castle y> <nation id>
start_campaign_of() {
    local castle_x=$1 castle_y=$2 nation=$3
    start_game 300
    wait_for 120 menu_at_rest || fail "the menu's buttons never came to rest"
    click_at 512 445
    wait_log 60 "the campaign menu opens" || fail "the campaign menu never opened"
    sleep 4
    click_at 511 311
    wait_log 60 "the briefing opens on campaign 2" || fail "the briefing never opened on the second campaign"
    sleep 1
    click_at "$castle_x" "$castle_y"
    sleep 0.5
    click_at 863 736
    wait_log 60 "the campaign starts with nation $nation" || fail "OK did not start the campaign of nation $nation"
    wait_log 120 "the world map opens on nation $nation" || fail "the world map did not open on nation $nation"
    sleep 3
    put_away_opening_dialogs
}

# The dialogs a new campaign opens over the map one after another (the old ruler's warning, the
# help pages) are clicked away, one click each, until none has opened for two seconds.
put_away_opening_dialogs() {
    local clicked=0 opened quiet=0
    while ((quiet < 4)); do
        opened=$(grep -c -F "a waiting dialog opens over the map" result.txt 2>/dev/null || true)
        if ((opened > clicked)); then
            click_at 512 300
            clicked=$((clicked + 1))
            quiet=0
        else
            quiet=$((quiet + 1))
        fi
        sleep 0.5
    done
}
