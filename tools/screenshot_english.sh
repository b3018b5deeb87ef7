#!/bin/sh
# Takes screenshots of the program in English under a virtual X server, as a user on an English
# desktop sees it:
#   docs/screenshot-english-start.png    the window at start, with the main info box in front
#   docs/screenshot-english-fitting.png  "Curve Fit" after measurements at 2 to 40 kpc
# With a second folder, also the pictures to look at before a release, each at 100 % and 200 %:
# the 3D view, the measuring mode, the automatic fit's message, the seed dialog, the about box,
# the question before quitting with unsaved measurements and the offer to recover that lesson.
#
#   sh tools/screenshot_english.sh [OUT] [MORE]
#
# Needs a built program and its tests (make build) and the packages xvfb, xdotool and
# imagemagick. The disc is that of seed 2026, so the pictures change only when the program does.
set -eu
cd "$(dirname "$0")/.."
out=${1:-docs}
more=${2:-}
mkdir -p "$out"
[ -z "$more" ] || mkdir -p "$more"

# One run at a zoom, on a screen the window fits at that zoom: $1 zoom, $2 screen, $3 the
# suffix of the extra pictures ("" for none).
run() {
    settings=$(mktemp -d)
    LANG=en_GB.UTF-8 LC_ALL= XDG_CONFIG_HOME=$settings XDG_DATA_HOME=$settings/data \
    XDG_RUNTIME_DIR=$settings xvfb-run -a -s "-screen 0 ${2}x24" sh -c '
        zoom=$1 out=$2 more=$3 suffix=$4
        shot() { import -window root PNG24:"$1"; }
        extra() { [ -z "$more" ] || shot "$more/english-$1$suffix.png"; }
        ./build/galaxy-rotation --language en --seed 2026 --zoom "$zoom" &
        pid=$!
        win=$(xdotool search --sync --pid $pid | tail -n 1)
        sleep 2
        # Without a window manager the window cannot be maximised; put it at the screen corner.
        xdotool windowmove "$win" 0 0
        sleep 1
        shot "$out/.start.png"
        # Points of the layout, which starts below the menu bar: where the picture of the info
        # box is found, at (21, 16) in the layout.
        read -r fx fy <<FOUND
$(./build/tests/png_pixels find "$out/.start.png" main-info "$zoom")
FOUND
        if [ -z "$suffix" ]; then mv "$out/.start.png" "$out/screenshot-english-start.png"
        else mv "$out/.start.png" "$more/english-start$suffix.png"; fi
        # Whole zoom factors only: a layout pixel is zoom × zoom screen pixels.
        click() { xdotool mousemove $((fx + ($1 - 21) * zoom)) $((fy + ($2 - 16) * zoom)) click 1; sleep 0.4; }
        click 508 692                   # "Close Info Box"
        extra 3d
        click 280 679                   # "Measure rotation speeds"
        extra hint
        # Points on the disc from 2 to 40 kpc (9 pixels per kpc, centre at client (308, 308)).
        for p in "326 290" "340 308" "308 353" "263 263" "398 308" "308 218" "200 308" "373 373" \
                 "308 443" "443 308" "173 173" "308 533" "578 308" "308 38" "38 308" "592 250"; do
            click $p
        done
        extra measure
        click 931 294                   # "Curve Fit"
        if [ -z "$suffix" ]; then shot "$out/screenshot-english-fitting.png"; else extra fitting; fi
        if [ -n "$more" ]; then
            xdotool key alt+a; sleep 0.5; xdotool key f; sleep 1   # "Fit Curve Automatically"
            extra fit-message
            xdotool key Return; sleep 0.5
            click 270 505               # the keyboard back to the main window
            xdotool key alt+g; sleep 0.5; xdotool key s; sleep 1   # "Seed…"
            extra seed
            xdotool key Escape; sleep 0.5
            click 270 505
            xdotool key alt+h; sleep 0.5; xdotool key a; sleep 1   # "About Galaxy Rotation"
            extra about
            xdotool key Escape; sleep 0.5
            click 270 505
            xdotool key ctrl+q; sleep 1                             # "Quit" with unsaved measurements
            extra save-question
            xdotool key Escape; sleep 0.5
        fi
        kill $pid
        wait $pid || true
        if [ -n "$more" ]; then
            # The lesson ended by a signal: the next start offers it back.
            ./build/galaxy-rotation --language en --seed 2026 --zoom "$zoom" &
            pid=$!
            xdotool search --sync --pid $pid > /dev/null
            sleep 4
            extra recovery
            kill $pid
        fi
    ' sh "$1" "$out" "$more" "$3"
    rm -rf "$settings"
}

more_wanted=$more
more=
run 1 1280x1024 ""
more=$more_wanted
if [ -n "$more" ]; then
    run 1 1280x1024 -100
    run 2 2560x1600 -200
fi
echo "Screenshots written to $out/${more:+ and $more/}"
