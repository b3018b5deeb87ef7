#!/bin/sh
# The chart copied to the clipboard, read back by another program: under a virtual X server
# the driver opens the window and presses "Clipboard"; xclip then asks the clipboard for
# image/png, and the driver compares what came back with the chart the window showed.
# Usage: clipboard_roundtrip.sh <clipboard_driver>
set -eu
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sh "$(dirname "$0")/with_x_server.sh" 1280x1280 sh -eu -c '
    driver=$1; work=$2
    QT_QPA_PLATFORM=xcb "$driver" serve "$work/expected.png" &
    pid=$!
    tries=0
    until [ -f "$work/expected.png" ]; do
        kill -0 "$pid" 2>/dev/null || { echo "the driver ended before copying"; exit 1; }
        tries=$((tries + 1))
        [ "$tries" -le 3000 ] || { echo "no copy within 300 s"; kill "$pid"; exit 1; }
        sleep 0.1
    done
    xclip -selection clipboard -t TARGETS -o > "$work/targets"
    xclip -selection clipboard -t image/png -o > "$work/pasted.png"
    kill "$pid"
    wait "$pid" || true
' sh "$driver" "$work"

grep -qx "image/png" "$work/targets" || { echo "the clipboard offers no image/png:"; cat "$work/targets"; exit 1; }
"$driver" compare "$work/expected.png" "$work/pasted.png"
echo "clipboard picture read back by xclip matches the window"
