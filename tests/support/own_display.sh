#!/usr/bin/env bash
# Runs a window test on a virtual X server of its own:  own_display.sh <program> <arguments...>
# A test that types keys, clicks, or whose window takes the focus when it opens would otherwise
# send its Alt+X or its click into another test's window on a shared display; alone on its own
# server it can run beside the others. The server picks a free display number itself
# (-displayfd), so that tests starting at the same moment never race for one.
# Without a display to replace (DISPLAY unset: the test skips, or fails under the test command) or
# without Xvfb, the program runs as it is.
set -uo pipefail
if [[ -z "${DISPLAY:-}" ]] || ! command -v Xvfb >/dev/null; then
    exec "$@"
fi
number_file=$(mktemp)
server=
stop_server() {
    [[ -n "$server" ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -f "$number_file"
}
trap stop_server EXIT
trap 'exit 143' TERM INT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
server=$!
# The server writes its number once it accepts clients.
for _ in $(seq 300); do
    [[ -s "$number_file" ]] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
[[ -s "$number_file" ]] || { echo "own_display.sh: the virtual X server did not start"; exit 1; }
export DISPLAY=":$(head -1 "$number_file")"
"$@"
