#!/bin/sh
# Takes screenshots of the program under a virtual X server, as a user would see it:
#   docs/screenshot-start.png  the window at start, with the main info box in front
#   docs/screenshot-3d.png     after "Infobox schließen": the generated disc in the 3D view
# Needs a built program (make build) and the packages xvfb, xdotool and imagemagick.
set -eu
cd "$(dirname "$0")/.."
out=${1:-docs}
mkdir -p "$out"

# The program is made for German classrooms: show it with German number formats.
LANG=de_DE.UTF-8 LC_ALL= xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    ./build/galaxy-rotation &
    pid=$!
    sleep 3
    # Without a window manager the window cannot be maximised; put it at the screen corner.
    win=$(xdotool search --sync --pid $pid | tail -n 1)
    xdotool windowmove "$win" 0 0
    sleep 1
    import -window root PNG24:"$1/screenshot-start.png"
    # "Infobox schließen" lies at (400, 672) on the info box, which sits at (8, 8).
    xdotool mousemove 508 692 click 1
    sleep 1
    import -window root PNG24:"$1/screenshot-3d.png"
    kill $pid
' sh "$out"
echo "Screenshots written to $out/"
