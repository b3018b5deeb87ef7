#!/bin/sh
# Runs a command on a virtual X server of its own and returns the command's exit code.
#
# Tests run side by side, and an X server on its way out takes its display's socket with it,
# also when a new server has just been started on that number: xvfb-run -a's look at the lock
# files, and -displayfd's search from 0 up, both gave a test a server that no program could
# connect to. So each server gets a display number from a range of the tests' own (200 up),
# claimed by a folder that only one test can make, and given back only once its server has
# ended. A claim whose test has gone (killed) is taken over.
# Usage: with_x_server.sh <width>x<height> <command> [<argument>...]
set -eu
size=$1
shift
state=$(mktemp -d)
claim=""
server=""
cleanup() {
    [ -z "$server" ] || { kill "$server" 2> /dev/null || true; wait "$server" 2> /dev/null || true; }
    [ -z "$claim" ] || rm -rf "$claim"
    rm -rf "$state"
}
trap cleanup EXIT

# claim N: the display number N for this test, if no other test or server has it.
claim() {
    folder=/tmp/.galaxy-x-claim-$1
    if ! mkdir "$folder" 2> /dev/null; then
        owner=$(cat "$folder/pid" 2> /dev/null || echo "")
        # Claimed by a test still running, or one just making its claim.
        [ -n "$owner" ] && ! kill -0 "$owner" 2> /dev/null || return 1
        rm -rf "$folder"
        mkdir "$folder" 2> /dev/null || return 1
    fi
    echo $$ > "$folder/pid"
    if [ -e "/tmp/.X$1-lock" ] || [ -e "/tmp/.X11-unix/X$1" ]; then
        rm -rf "$folder"
        return 1
    fi
    claim=$folder
}

# The server answers: a client can connect and ask for the screen's size.
answers() { DISPLAY=":$display" xdotool getdisplaygeometry > /dev/null 2>&1; }

display=200
while :; do
    [ "$display" -lt 500 ] || { echo "no free X display between 200 and 499" >&2; exit 1; }
    if claim "$display"; then
        # -noreset: an X server resets itself when its last client leaves, and a program that
        # connects in that moment (after the check below, or after the program before it)
        # finds no server.
        Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp -noreset > "$state/log" 2>&1 &
        server=$!
        # A guard against a server that hangs, far beyond what any start takes.
        tries=0
        until answers; do
            kill -0 "$server" 2> /dev/null || break
            tries=$((tries + 1))
            [ "$tries" -le 3000 ] || { echo "Xvfb :$display not answering after 300 s" >&2; exit 1; }
            sleep 0.1
        done
        answers && break
        # It could not start on that number after all: the next one.
        wait "$server" 2> /dev/null || true
        server=""
        rm -rf "$claim"
        claim=""
    fi
    display=$((display + 1))
done

status=0
DISPLAY=":$display" "$@" || status=$?
if [ "$status" -ne 0 ]; then
    kill -0 "$server" 2> /dev/null || echo "Xvfb :$display had ended" >&2
    sed "s/^/Xvfb :$display: /" "$state/log" >&2
fi
exit "$status"
