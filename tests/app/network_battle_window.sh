#!/usr/bin/env bash
# A network battle between two programs on this machine, each with its own window and game folder,
# started from the command line the way a harness starts it: both are given the same battle set-up
# of the data tree and the same seed; the first hosts on a free port of 127.0.0.1 only (and says in
# its log which), the second joins it. Both players end the battle after 100 steps; both programs
# must reach the same agreed end step with the same hash, log no desync, and end by themselves with
# code 0, each having paced its steps by the host's time between frames. While the battle runs, the
# screen shows its field (network_battle.png). Neither player is in his first battle: the options
# say that its help pages were shown.
#     network_battle_window.sh <game> <datatree_build> <data folder> <screenshot folder> <options_mark_help>
set -euo pipefail
support="$(dirname "$0")/../support"
source "$support/display.sh"
source "$support/built_tree.sh"
WINDOW_TEST=network_battle_window
source "$support/window_game.sh"
need_display
game=$1
builder=$2
data=$3
shots=$4
mark_help=$5
need_tools import convert
mkdir -p "$shots"
open_game_folder
make_tree "$builder" "$data" "$folder/host"
(cd "$folder/host" &&
    "$mark_help" "$(find . -ipath './Cirn/data/cmn' -type d | head -1)/cmn_data_option_settings.opt" 4) ||
    fail "the options file cannot be written"
cp -a "$folder/host" "$folder/guest"
guest_pid=
# Both programs end with the test, whatever happens.
trap '[[ -n "$guest_pid" ]] && kill "$guest_pid" 2>/dev/null; close_game_folder' EXIT

SETUP='data\bttl3d\setups\field_duel.bts'
SEED=5757
STEPS=100
# The end is fixed this many steps after the player asks for it.
END_LEAD=50
options=("$SETUP" -battleSeed "$SEED" -battleSteps "$STEPS" -quitAfterBattle)

# The failure report names both logs.
fail_both() {
    echo "$WINDOW_TEST: $*"
    for side in host guest; do
        echo "--- $side"
        [[ -f "$folder/$side/stderr.txt" ]] && cat "$folder/$side/stderr.txt"
        [[ -f "$folder/$side/result.txt" ]] && tail -20 "$folder/$side/result.txt"
    done
    exit 1
}
end_hash() { sed -n 's/.*the network battle reaches its end step \([0-9]*\), hash \([0-9a-f]*\).*/\1 \2/p' "$1" | head -1 || true; }
# Waits, at most the given seconds, for a program to end; its code in $code.
wait_exit() {
    local deadline=$((SECONDS + $2))
    while kill -0 "$1" 2>/dev/null && ((SECONDS < deadline)); do
        sleep 0.5
    done
    kill -0 "$1" 2>/dev/null && return 1
    set +e
    wait "$1"
    code=$?
    set -e
}

cd "$folder/host"
GAME_NO_MESSAGE_BOX=1 timeout 300 "$game" -netbattle host 127.0.0.1:0 "${options[@]}" 2>stderr.txt &
pid=$!
deadline=$((SECONDS + 120))
port=
until [[ -n "$port" ]]; do
    ((SECONDS < deadline)) || fail_both "the host never said its port"
    kill -0 "$pid" 2>/dev/null || fail_both "the host ended early"
    sleep 0.3
    port=$(sed -n 's/.*hosting the battle on port \([0-9]*\).*/\1/p' result.txt 2>/dev/null | head -1 || true)
done
# The host listens on this machine's loopback address only.
if command -v ss >/dev/null; then
    listening=$(ss -ltnH "sport = :$port" | awk '{ print $4 }')
    [[ "$listening" == "127.0.0.1:$port" ]] || fail_both "the host listens on '$listening', not on 127.0.0.1:$port only"
fi

cd "$folder/guest"
GAME_NO_MESSAGE_BOX=1 timeout 300 "$game" -netbattle join "127.0.0.1:$port" "${options[@]}" 2>stderr.txt &
guest_pid=$!

# Both battles stand.
deadline=$((SECONDS + 180))
until grep -q "the battle starts" "$folder/host/result.txt" 2>/dev/null &&
    grep -q "the battle starts" "$folder/guest/result.txt" 2>/dev/null; do
    ((SECONDS < deadline)) || fail_both "the battle never started on both sides"
    kill -0 "$pid" 2>/dev/null || fail_both "the host ended before the battle started"
    kill -0 "$guest_pid" 2>/dev/null || fail_both "the guest ended before the battle started"
    sleep 0.5
done
# The window on top (the two overlap) shows the battle: the field's green ground in the middle.
shot="$shots/network_battle.png"
deadline=$((SECONDS + 30))
until import -window root "$shot" 2>/dev/null &&
    ground=$(convert "$shot" -crop 400x100+300+400 +repage -format '%[fx:mean.g - mean.r]' info:) &&
    awk -v g="$ground" 'BEGIN { exit !(g > 0.05) }'; do
    ((SECONDS < deadline)) || fail_both "no battle field was drawn (${ground:-no picture})"
    sleep 0.3
done

wait_exit "$pid" 240 || fail_both "the host did not end after the battle"
host_code=$code
pid=
wait_exit "$guest_pid" 60 || fail_both "the guest did not end after the battle"
guest_code=$code
guest_pid=
((host_code == 0 && guest_code == 0)) || fail_both "exit codes: host $host_code, guest $guest_code"

read -r host_step host_hash <<<"$(end_hash "$folder/host/result.txt")" || true
read -r guest_step guest_hash <<<"$(end_hash "$folder/guest/result.txt")" || true
[[ -n "${host_hash:-}" && -n "${guest_hash:-}" ]] || fail_both "a side logged no end-step hash"
((host_step == STEPS + END_LEAD)) || fail_both "the end step is $host_step, not $((STEPS + END_LEAD))"
[[ "$host_step" == "$guest_step" ]] || fail_both "the end steps differ: host $host_step, guest $guest_step"
[[ "$host_hash" == "$guest_hash" ]] || fail_both "the hashes differ: host $host_hash, guest $guest_hash"
# The line each side logs when the two battles went apart (a test of the lockstep checks that
# sides of different seeds write it).
! grep -q "Network battle out of step" "$folder/host/result.txt" "$folder/guest/result.txt" ||
    fail_both "a desync was logged"
# Both sides pace their steps by the host's time between frames once the first merged frame came.
for side in host guest; do
    grep -q "the network passes wait [1-9][0-9]* ms between frames" "$folder/$side/result.txt" ||
        fail_both "the $side never waited between frames"
done
echo "network_battle_window: port $port, both sides ended at step $host_step with hash $host_hash"
