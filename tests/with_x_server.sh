#!/bin/sh
# Runs a command on a virtual X server of its own and returns the command's exit code. The
# server picks a free display itself and names it once it is ready (-displayfd), so that tests
# started side by side never take the same display, as xvfb-run -a's look at the lock files
# can; and the server is waited for at the end, so that one on its way out never takes away
# the socket of the next on its number.
# Usage: with_x_server.sh <width>x<height> <command> [<argument>...]
set -eu
size=$1
shift
state=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3> "$state/display" > "$state/log" 2>&1 &
server=$!
trap 'kill "$server" 2> /dev/null || true; rm -rf "$state"' EXIT
# A guard against a server that hangs, far beyond what any start takes.
tries=0
until [ -s "$state/display" ]; do
    kill -0 "$server" 2> /dev/null || { cat "$state/log" >&2; echo "Xvfb did not start" >&2; exit 1; }
    tries=$((tries + 1))
    [ "$tries" -le 1500 ] || { echo "Xvfb not ready after 300 s" >&2; exit 1; }
    sleep 0.2
done
status=0
DISPLAY=":$(cat "$state/display")" "$@" || status=$?
kill "$server" 2> /dev/null || true
wait "$server" 2> /dev/null || true
exit "$status"
