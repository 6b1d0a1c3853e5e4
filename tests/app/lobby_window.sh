#!/usr/bin/env bash
# Two programs meet in the network lobby on this machine, each with its own game folder and its own
# virtual X server, driven by clicks and keys as two players drive them. The first is started with
# "-host 0" and creates the game on its host screen (port 0: a free one, which its log tells); the
# second is started with "-join 127.0.0.1:<port>", searches on that address from its join screen,
# chooses the game found and joins. In the lobby the guest changes team, nation and colour, buys a
# general from the available-generals list and refills his troops, both buy the preset army (the
# host disbands his and buys it again, the guest looks at a general's pop-up), mark themselves
# ready and the guest chats.
#   scenario "battle": the host starts; both programs must reach the battle of the two players,
#                      fought on the second map of the host's strip.
#   scenario "battle_castle": the same battle on the first map, a castle's.
#   scenario "leave":  the guest's program is killed in the lobby; the host must show that the
#                      player left and keep its lobby open (it answers a click, the slot is open).
#   scenario "computer": no guest; the host gives the second slot to a computer side (its state
#                      arrow), sets its team and nation, buys his army, starts, and goes through the
#                      preparation screen with the computer's army to the battle's start.
#   scenario "menu":   both programs start at the main menu and go to the network screens by its
#                      Multiplayer entry: the host types a free port on the join screen and hosts,
#                      the guest types the host's address and port, searches and joins. The host's
#                      chat tells of the guest's coming; the guest says a line long enough to wrap.
#                      Both are ready, the guest's program stops answering and the host starts:
#                      the guest's program then dies, and the host goes back to the main menu.
# Screenshots of every screen on both sides are kept in the screenshot folder.
#     lobby_window.sh <game> <datatree_build> <data folder> <screenshot folder> <options_mark_help> <scenario>
set -euo pipefail
support="$(dirname "$0")/../support"
source "$support/display.sh"
source "$support/built_tree.sh"
WINDOW_TEST=lobby_window
source "$support/window_game.sh"
need_display
game=$1
builder=$2
data=$3
shots=$4
mark_help=$5
scenario=$6
need_tools xdotool import convert Xvfb
mkdir -p "$shots"
open_game_folder
make_tree "$builder" "$data" "$folder/host"
(cd "$folder/host" &&
    "$mark_help" "$(find . -ipath './Cirn/data/cmn' -type d | head -1)/cmn_data_option_settings.opt" 4) ||
    fail "the options file cannot be written"
cp -a "$folder/host" "$folder/guest"

host_display=$DISPLAY
# Both players end the battle after this many steps; the end is fixed this many steps later.
STEPS=100
END_LEAD=50
guest_pid=
guest_server=
number_file=$(mktemp)
cleanup() {
    [[ -n "$guest_pid" ]] && kill "$guest_pid" 2>/dev/null
    [[ -n "$guest_server" ]] && kill "$guest_server" 2>/dev/null
    rm -f "$number_file"
    # A kept folder holds both sides' logs and battle dumps for a look after a failure.
    [[ -n "${LOBBY_WINDOW_KEEP:-}" ]] && cp -a "$folder" "$LOBBY_WINDOW_KEEP"
    close_game_folder
}
trap cleanup EXIT
# The guest's own X server: a click for one program never lands in the other's window.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
guest_server=$!
for _ in $(seq 300); do
    [[ -s "$number_file" ]] && break
    sleep 0.05
done
[[ -s "$number_file" ]] || fail "the guest's X server did not start"
guest_display=":$(head -1 "$number_file")"

fail_both() {
    echo "$WINDOW_TEST ($scenario): $*"
    for side in host guest; do
        echo "--- $side"
        [[ -f "$folder/$side/stderr.txt" ]] && tail -20 "$folder/$side/stderr.txt"
        [[ -f "$folder/$side/result.txt" ]] && grep -a "Multi\|battle\|Tctc\|TCTC" "$folder/$side/result.txt" | tail -40
    done
    exit 1
}
# Runs a command on a side's display, in its folder.
on() {
    local side=$1
    shift
    if [[ $side == host ]]; then DISPLAY=$host_display "$@"; else DISPLAY=$guest_display "$@"; fi
}
window_of() { if [[ $1 == host ]]; then echo "$host_window"; else echo "$guest_window"; fi; }
click() { on "$1" xdotool mousemove --window "$(window_of "$1")" "$2" "$3" click 1; }
right_click() { on "$1" xdotool mousemove --window "$(window_of "$1")" "$2" "$3" click 3; }
type_text() { on "$1" xdotool type --window "$(window_of "$1")" --delay 60 "$2"; }
press_key() { on "$1" xdotool key --window "$(window_of "$1")" "$2"; }
# Carries what lies under the first point to the second with the button held.
drag() {
    on "$1" xdotool mousemove --window "$(window_of "$1")" "$2" "$3" mousedown 1
    sleep 0.3
    on "$1" xdotool mousemove --window "$(window_of "$1")" $((($2 + $4) / 2)) $((($3 + $5) / 2))
    sleep 0.3
    on "$1" xdotool mousemove --window "$(window_of "$1")" "$4" "$5" mouseup 1
}
side_count() { grep -a -c "$2" "$folder/$1/result.txt" 2>/dev/null || true; }
shot() { on "$1" timeout "$GRAB_SECONDS" import -window root "$shots/lobby_${scenario}_$1_$2.png" 2>/dev/null || true; }
side_logged() { grep -a -q "$2" "$folder/$1/result.txt" 2>/dev/null; }
wait_side_log() {
    local side=$1 seconds=$2 text=$3
    local deadline=$((SECONDS + seconds))
    until side_logged "$side" "$text"; do
        ((SECONDS < deadline)) || fail_both "the $side never logged '$text'"
        kill -0 "$host_pid" 2>/dev/null || fail_both "the host ended early"
        [[ -z "$guest_pid" ]] || kill -0 "$guest_pid" 2>/dev/null || fail_both "the guest ended early"
        sleep 0.3
    done
}
# Clicks until the side logs the text (a click can be lost while a screen is built).
click_until() {
    local side=$1 x=$2 y=$3 seconds=$4 text=$5
    local deadline=$((SECONDS + seconds))
    until side_logged "$side" "$text"; do
        ((SECONDS < deadline)) || fail_both "the $side's click at $x,$y never led to '$text'"
        click "$side" "$x" "$y"
        sleep 1.5
    done
}
# Clicks until the side has logged the text the given number of times.
click_until_count() {
    local side=$1 x=$2 y=$3 seconds=$4 text=$5 count=$6
    local deadline=$((SECONDS + seconds))
    until (($(side_count "$side" "$text") >= count)); do
        ((SECONDS < deadline)) || fail_both "the $side's click at $x,$y never led to '$text' ($count)"
        click "$side" "$x" "$y"
        sleep 1.5
    done
}
find_window() {
    local side=$1 pid_of=$2 found=
    local deadline=$((SECONDS + 60))
    while [[ -z "$found" ]] && ((SECONDS < deadline)); do
        found=$(on "$side" xdotool search --pid "$pid_of" --name '^Cirn$' 2>/dev/null | head -1) || true
        [[ -n "$found" ]] || sleep 0.5
    done
    [[ -n "$found" ]] || fail_both "no window for the $side"
    echo "$found"
}

# The main menu's Multiplayer button (the third of the column); the join screen's name, address
# and port boxes, its search, join and host buttons and its first listed game; the host screen's
# create button; the lobby's chat box, preset-army, ready and start buttons.
MULTIPLAYER="512 549"
NAME_BOX="460 76"
IP_BOX="260 149"
PORT_BOX="220 188"
SEARCH="288 695"
JOIN="390 695"
HOST="491 695"
FIRST_GAME="171 260"
CREATE="799 724"
CHAT_BOX="760 672"
PRESET_ARMY="437 632"
READY="706 724"
START="834 724"
# A side's program from the main menu to the join screen, its player's name typed.
menu_to_join_screen() {
    local side=$1 name=$2
    click_until "$side" $MULTIPLAYER 90 "the join screen opens"
    sleep 1
    click "$side" $NAME_BOX
    type_text "$side" "$name"
}
if [[ $scenario == menu ]]; then
    cd "$folder/host"
    DISPLAY=$host_display GAME_NO_MESSAGE_BOX=1 timeout 400 "$game" 2>stderr.txt &
    host_pid=$!
    pid=$host_pid
    host_window=$(find_window host "$host_pid")
    click_until host 5 5 150 "the main menu opens"
    menu_to_join_screen host Hosta
    # Port 0: the host takes a free one and tells it.
    click host $PORT_BOX
    type_text host 0
    click_until host $HOST 30 "the host screen opens"
    sleep 1
    click_until host $CREATE 60 "hosting the lobby on port"
    port=$(sed -n 's/.*hosting the lobby on port \([0-9]*\).*/\1/p' result.txt | head -1)
    [[ -n "$port" && "$port" != 0 ]] || fail_both "the host told no port"

    cd "$folder/guest"
    DISPLAY=$guest_display GAME_NO_MESSAGE_BOX=1 timeout 400 "$game" 2>stderr.txt &
    guest_pid=$!
    guest_window=$(find_window guest "$guest_pid")
    click_until guest 5 5 150 "the main menu opens"
    menu_to_join_screen guest Guesto
    click guest $IP_BOX
    type_text guest 127.0.0.1
    click guest $PORT_BOX
    type_text guest "$port"
    sleep 1
    shot guest 1_join_screen_typed
    click_until guest $SEARCH 60 "the search found"
    side_logged guest "the search found 1 games" || fail_both "the search did not find the one game"
    click guest $FIRST_GAME
    sleep 1
    click_until guest $JOIN 60 "joined the lobby"
    # The host's chat tells who came.
    wait_side_log host 30 "the chat tells LOCALTEXT_MULTIPLAY_PLAYER_JOINED"
    sleep 2
    # A line longer than the history is wide: it wraps into several lines on both sides.
    click guest $CHAT_BOX
    long_line="We meet at dawn by the river ford and the one who holds the bridge at noon holds the valley"
    type_text guest "$long_line"
    press_key guest Return
    wait_side_log host 30 "a chat line of ${#long_line} characters"
    sleep 1
    shot host 2_lobby_chat
    shot guest 2_lobby_chat
    click_until guest $PRESET_ARMY 30 "a preset army of"
    click_until host $PRESET_ARMY 30 "a preset army of"
    click_until guest 555 138 30 "the local player is on team 1"
    click_until guest $READY 30 "the local player is ready"
    click_until host $READY 30 "the local player is ready"
    # The guest's program stops answering; the host starts and waits for his army, which never
    # comes; then the guest's program dies.
    guest_game=$(pgrep -P "$guest_pid" | head -1) || true
    [[ -n "$guest_game" ]] || fail_both "the guest's game process is not found"
    kill -STOP "$guest_game"
    click_until host $START 60 "the host starts the battle"
    kill -9 "$guest_game"
    kill -CONT "$guest_game" 2>/dev/null || true
    wait "$guest_pid" 2>/dev/null || true
    guest_pid=
    wait_side_log host 90 "the partner left after the start; back to the main menu"
    deadline=$((SECONDS + 30))
    until (($(side_count host "the main menu opens") >= 2)); do
        ((SECONDS < deadline)) || fail_both "the host did not come back to the main menu"
        sleep 0.3
    done
    side_logged host "the preparation screen opens" && fail_both "the host went on to the preparation alone"
    sleep 2
    shot host 3_back_at_menu
    kill -0 "$host_pid" 2>/dev/null || fail_both "the host ended"
    echo "lobby_window (menu): both joined through the main menu, chatted, and the host went back to the menu"
    exit 0
fi

# The host: its host screen, then its lobby.
cd "$folder/host"
DISPLAY=$host_display GAME_NO_MESSAGE_BOX=1 timeout 400 "$game" -host 0 -playersName "Hosta" -battleSteps $STEPS \
    2>stderr.txt &
host_pid=$!
pid=$host_pid
host_window=$(find_window host "$host_pid")
wait_side_log host 60 "the host screen opens"
sleep 1
# The host chooses the map: the second of the strip, or keeps the first, a castle's.
if [[ $scenario == battle_castle ]]; then
    map_wanted=first
else
    map_wanted=second
    click host 344 234
fi
sleep 1
shot host 1_host_screen
click_until host 799 724 60 "hosting the lobby on port"
chosen=$(sed -n 's/.*the battle map chosen is "\([^"]*\)".*/\1/p' "$folder/host/result.txt" | tail -1)
if [[ $map_wanted == first ]]; then
    [[ -n "$chosen" && "$chosen" == *_C1 ]] || fail_both "the host did not keep the first map ($chosen)"
else
    [[ -n "$chosen" && "$chosen" != *_C1 ]] || fail_both "the host's click did not choose the second map ($chosen)"
fi
port=$(sed -n 's/.*hosting the lobby on port \([0-9]*\).*/\1/p' result.txt | head -1)
[[ -n "$port" && "$port" != 0 ]] || fail_both "the host told no port"

if [[ $scenario == computer ]]; then
    wait_side_log host 30 "CDDModeMultiSetup: hosting"
    sleep 2
    # The left state arrow of the open second slot makes it a computer side; the right one twice
    # goes round (open, closed) and back to it.
    click_until host 69 138 30 "slot 1 is computer"
    click_until host 214 138 30 "slot 1 is open"
    click_until host 214 138 30 "slot 1 is closed"
    sleep 1
    shot host 2_slot_closed
    click_until_count host 214 138 30 "slot 1 is computer" 2
    # The computer side goes over to the other team and takes the next nation of the campaign.
    click_until host 555 138 30 "the computer side of slot 1 has nation [0-9]*, team 1"
    click_until_count host 384 138 30 "the computer side of slot 1 has nation" 2
    click_until host 437 632 30 "a preset army of"
    click_until host 706 724 30 "the local player is ready"
    sleep 1
    shot host 2_lobby_computer
    click_until host 834 724 60 "the host starts the battle"
    wait_side_log host 120 "the preparation screen opens"
    host_generals=$(sed -n 's/.*a preset army of \([0-9]*\) generals.*/\1/p' result.txt | tail -1)
    computer_generals=$(sed -n "s/.*CLobbyComputerArmy: nation [0-9]*'s army of \([0-9]*\) generals.*/\1/p" result.txt |
        tail -1)
    [[ -n "$host_generals" && -n "$computer_generals" ]] || fail_both "the armies' sizes were not told"
    ((computer_generals > 0)) || fail_both "the computer side has no army"
    side_logged host "CDDModeTctc: $((host_generals + computer_generals)) generals of the network battle" ||
        fail_both "the preparation screen lacks the computer side's generals"
    sleep 3
    click host 512 300
    sleep 2
    shot host 3_preparation_computer
    click host 927 167
    sleep 0.5
    click_until host 945 721 30 "the deployment is sent"
    wait_side_log host 120 "the battle starts"
    sleep 3
    shot host 4_battle_computer
    # Alone in the session the host's battle needs no partner's steps: it runs as a battle
    # against the computer does.
    side_logged host "the other player did not join" && fail_both "the battle waited for a partner"
    echo "lobby_window (computer): the host fought the computer side of $computer_generals generals"
    exit 0
fi

# The guest: the join screen with the address and port given, the search, the game, the lobby.
cd "$folder/guest"
DISPLAY=$guest_display GAME_NO_MESSAGE_BOX=1 timeout 400 "$game" -join "127.0.0.1:$port" -playersName "Guesto" \
    -battleSteps $STEPS 2>stderr.txt &
guest_pid=$!
guest_window=$(find_window guest "$guest_pid")
wait_side_log guest 60 "the join screen opens"
sleep 1
shot guest 1_join_screen
click guest 288 695
wait_side_log guest 60 "the search found"
side_logged guest "the search found 1 games" || fail_both "the search did not find the one game"
shot guest 2_game_found
click guest 171 260
sleep 1
shot guest 3_game_chosen
click_until guest 390 695 60 "joined the lobby"
wait_side_log host 30 "CDDModeMultiSetup: hosting"

# In the lobby: the guest goes over to the other team; both buy their armies and are ready.
sleep 2
click_until guest 555 138 30 "the local player is on team 1"
# The guest's nation arrow: past the nations the lobby's campaign lacks to the first, then the second.
click_until guest 384 138 30 "the local player chooses nation 1"
click_until guest 384 138 30 "the local player chooses nation 2"
# The guest first buys one general from the available-generals list: the cost header twice puts
# the cheapest on top, a click picks him and OK buys him; the preset army then replaces the army.
click_until guest 145 632 30 "generals offered"
sleep 1
click guest 413 267
sleep 0.5
click guest 413 267
sleep 0.5
click guest 542 292
sleep 1
shot guest 4_available_generals
click_until guest 711 629 30 "a general bought from the list"
# His pop-up opens over the lobby; Enter puts it away.
wait_side_log guest 30 "the dialog of general"
sleep 1
shot guest 5_bought_general_info
press_key guest Return
wait_side_log guest 30 "the general's dialog is closed"
sleep 1
shot guest 5_general_bought
# The refill button tops the bought general's division up from the capital's stocks.
click_until guest 145 655 30 "the army is refilled to"
sleep 1
shot guest 5_refilled
# Each player takes another colour: the guest the next (1), the host the previous (3, from 4).
click_until guest 684 138 30 "the local player takes colour 1"
click_until host 606 98 30 "the local player takes colour 3"
click_until guest 437 632 30 "a preset army of"
click_until host 437 632 30 "a preset army of"
# The host disbands his preset army (the gold comes back whole) and buys it once more.
click_until host 437 655 30 "the player disbands his army"
sleep 1
shot host 1_disbanded
click host 437 632
deadline=$((SECONDS + 30))
until (($(side_count host "a preset army of") >= 2)); do
    ((SECONDS < deadline)) || fail_both "the host's second preset army was not built"
    click host 437 632
    sleep 1.5
done
# A right click on the commander's card opens his pop-up; Enter closes it.
sleep 1
right_click guest 110 362
deadline=$((SECONDS + 30))
until (($(side_count guest "the dialog of general") >= 2)); do
    ((SECONDS < deadline)) || fail_both "the guest's right click opened no pop-up"
    sleep 0.3
done
sleep 1
shot guest 5_general_info
press_key guest Return
deadline=$((SECONDS + 30))
until (($(side_count guest "the general's dialog is closed") >= 2)); do
    ((SECONDS < deadline)) || fail_both "the guest's pop-up did not close"
    sleep 0.3
done
# The guest hands command to the general of the second holder by dropping his card on the
# commander's, then dismisses the sixth holder's general by dropping his card on the generals
# button.
sleep 1
drag guest 204 362 110 362
wait_side_log guest 30 "a card dropped (the army changed)"
drag guest 580 362 145 632
deadline=$((SECONDS + 30))
until (($(side_count guest "a card dropped (the army changed)") >= 2)); do
    ((SECONDS < deadline)) || fail_both "the guest's dropped card dismissed no general"
    sleep 0.3
done
sleep 1
click_until guest 706 724 30 "the local player is ready"
click_until host 706 724 30 "the local player is ready"
# The guest says something; the host's lobby shows it.
click guest 760 672
type_text guest "Good luck"
press_key guest Return
wait_side_log host 30 "a chat line of 9 characters"
sleep 1
shot host 2_lobby
shot guest 6_lobby

if [[ $scenario == leave ]]; then
    # The game itself, not the time-out that runs it, dies at once as a crashed program would.
    guest_game=$(pgrep -P "$guest_pid" | head -1) || true
    [[ -n "$guest_game" ]] || fail_both "the guest's game process is not found"
    kill -9 "$guest_game"
    wait "$guest_pid" 2>/dev/null || true
    guest_pid=
    wait_side_log host 60 "LOCALTEXT_MULTIPLAY_PLAYER_LEFT"
    sleep 1
    shot host 3_partner_left
    # The lobby still answers: the host's start is refused for want of a second player.
    click host 834 724
    wait_side_log host 30 "LOCALTEXT_MULTISETUP_ONLY_ONE_PLAYER\|LOCALTEXT_MULTISETUP_NOT_EVERYONE_IS_READY"
    kill -0 "$host_pid" 2>/dev/null || fail_both "the host ended"
    echo "lobby_window (leave): the host showed the guest's leaving and kept its lobby"
    exit 0
fi

# The host starts; both programs exchange their armies and open the preparation screen, each for
# its own player's army; both deploy automatically and confirm; once each has the other's
# deployment both go to the battle.
click_until host 834 724 60 "the host starts the battle"
wait_side_log host 120 "the preparation screen opens"
wait_side_log guest 120 "the preparation screen opens"
# Every general of both lobby armies comes to each preparation screen, on the map the host chose:
# the host's preset army and the guest's after his dismissal.
host_generals=$(sed -n 's/.*a preset army of \([0-9]*\) generals.*/\1/p' "$folder/host/result.txt" | tail -1)
guest_generals=$(sed -n 's/.*a card dropped (the army changed), \([0-9]*\) generals.*/\1/p' "$folder/guest/result.txt" |
    tail -1)
[[ -n "$host_generals" && -n "$guest_generals" ]] || fail_both "the armies' sizes were not told"
battle_generals=$((host_generals + guest_generals))
for side in host guest; do
    [[ -z "$chosen" ]] || side_logged "$side" "the preparation screen opens on \"$chosen\"" ||
        fail_both "the $side's preparation screen is not on the chosen map $chosen"
    side_logged "$side" "CDDModeTctc: $battle_generals generals of the network battle" ||
        fail_both "the $side's preparation screen lacks the generals of the two lobby armies"
done
# Each player's army is kept for his next lobby.
for side in host guest; do
    [[ -s "$(find "$folder/$side" -ipath '*/Cirn/data/cmn/cmn_saved_multisetup_player_profile.spp' | head -1)" ]] ||
        fail_both "the $side's army profile was not written"
done
sleep 3
shot host 3_preparation_help
# Each player's first visit opens the screen's help pages; a click beside their buttons puts them
# away.
click host 512 300
click guest 512 300
sleep 2
shot host 3_preparation
shot guest 7_preparation
# The guest confirms first: his screen waits for the host's deployment.
click guest 927 167
sleep 0.5
click_until guest 945 721 30 "the deployment is sent"
sleep 2
shot guest 8_waiting
side_logged guest "the battle starts" && fail_both "the guest's battle began without the host's deployment"
click host 927 167
sleep 0.5
click_until host 945 721 30 "the deployment is sent"
wait_side_log host 120 "the battle starts"
wait_side_log guest 120 "the battle starts"
for side in host guest; do
    side_logged "$side" "every deployment is in" || fail_both "the $side went to the battle without the exchange"
done
# Both battles play on the host's seed.
host_seed=$(sed -n 's/.*the network battle on seed \([0-9]*\).*/\1/p' "$folder/host/result.txt" | head -1)
guest_seed=$(sed -n 's/.*the network battle on seed \([0-9]*\).*/\1/p' "$folder/guest/result.txt" | head -1)
[[ -n "$host_seed" && "$host_seed" == "$guest_seed" ]] || fail_both "the seeds differ: host $host_seed, guest $guest_seed"
# Both battles start from the same set-up: the host's battle values and both deployments.
host_setup=$(sed -n 's/.*the network battle on seed [0-9]*, set-up \([0-9a-f]*\).*/\1/p' "$folder/host/result.txt" | head -1)
guest_setup=$(sed -n 's/.*the network battle on seed [0-9]*, set-up \([0-9a-f]*\).*/\1/p' "$folder/guest/result.txt" | head -1)
[[ -n "$host_setup" && "$host_setup" == "$guest_setup" ]] ||
    fail_both "the battle set-ups differ: host $host_setup, guest $guest_setup"
sleep 3
shot host 4_battle
shot guest 9_battle
# Both battles are played to their agreed end and are the same there.
end_hash() { sed -n 's/.*the network battle reaches its end step \([0-9]*\), hash \([0-9a-f]*\).*/\1 \2/p' "$1" | head -1 || true; }
wait_side_log host 300 "the network battle reaches its end step"
wait_side_log guest 300 "the network battle reaches its end step"
read -r host_step host_hash <<<"$(end_hash "$folder/host/result.txt")" || true
read -r guest_step guest_hash <<<"$(end_hash "$folder/guest/result.txt")" || true
[[ -n "${host_hash:-}" && -n "${guest_hash:-}" ]] || fail_both "a side logged no end-step hash"
((host_step == STEPS + END_LEAD)) || fail_both "the end step is $host_step, not $((STEPS + END_LEAD))"
[[ "$host_step" == "$guest_step" ]] || fail_both "the end steps differ: host $host_step, guest $guest_step"
[[ "$host_hash" == "$guest_hash" ]] || fail_both "the hashes differ: host $host_hash, guest $guest_hash"
sleep 2
shot host 5_battle_end
shot guest 10_battle_end
# The two battles run in step: neither side's check of the other's state found them apart.
! grep -a -q "Network battle out of step" "$folder/host/result.txt" "$folder/guest/result.txt" ||
    fail_both "the two battles went apart"
echo "lobby_window (battle): both programs went through the preparation screens to the battle on port $port" \
    "and ended it at step $host_step with hash $host_hash"
