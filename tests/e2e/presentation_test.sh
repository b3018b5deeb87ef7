#!/bin/sh
# The presentation mode on a 1920 × 1080 projector, as a teacher uses it, under a virtual X
# server: the program started at 100 %, F11, the info box closed, the measuring mode, three
# presses on the disc, all with the mouse. A second run takes the same presses at 100 %. Both
# lessons, as the recovery file keeps them while the program runs, must hold the same
# measurements to the last digit, and the full-screen window must show the layout at 147 %.
# Every step waits for what the program shows or writes, never for a fixed time.
# Usage: presentation_test.sh <galaxy-rotation> <png_pixels>
set -eu
program=$1
pixels=$2
for tool in Xvfb xdotool import; do
    command -v "$tool" > /dev/null || { echo "missing tool: $tool (run tools/setup.sh)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

# run TAG PRESENT: one run, in the presentation mode when PRESENT is 1; its measurements are
# written to $work/TAG-measurements.
run() {
    env -u LC_ALL -u LC_NUMERIC -u LANG XDG_CONFIG_HOME="$work/config-$1" \
        XDG_DATA_HOME="$work/data-$1" XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work/runtime}" \
        QT_QPA_PLATFORM=xcb \
        sh "$(dirname "$0")/../with_x_server.sh" 1920x1080 sh -eu -c '
    program=$1; pixels=$2; work=$3; tag=$4; present=$5
    # until_true COMMAND...: runs the command every tenth of a second until it succeeds; the
    # test fails after five minutes (the sanitizer build on a busy machine is slow, not stuck).
    until_true() {
        tries=0
        until "$@" > /dev/null 2>&1; do
            tries=$((tries + 1))
            [ "$tries" -lt 3000 ] || { echo "$tag: gave up waiting for: $*"; exit 1; }
            sleep 0.1
        done
    }
    "$program" --language de --zoom 1 --seed 2026 > "$work/$tag-program.log" 2>&1 &
    pid=$!
    trap "kill $pid 2> /dev/null || true" EXIT
    win=$(timeout 300 xdotool search --sync --pid "$pid" | tail -n 1)
    shot="$work/$tag.png"
    info_shown() { import -window root "PNG24:$shot" && "$pixels" find "$shot" main-info 1; }
    until_true info_shown
    # The info box picture lies at (21, 16) of the layout, which starts below the menu bar.
    read -r fx fy <<FOUND
$("$pixels" find "$shot" main-info 1)
FOUND
    eval "$(xdotool getwindowgeometry --shell "$win")"
    menu=$((fy - 16 - Y))
    percent=100
    if [ "$present" = 1 ]; then
        xdotool windowfocus --sync "$win"
        xdotool key F11
        # The window built anew, as large as the screen, with the info box drawn at 147 %: its
        # white reaches layout pixel (960, 640), far outside the layout at 100 %.
        full_screen() {
            for w in $(xdotool search --pid "$pid"); do
                xdotool getwindowgeometry --shell "$w" | grep -q "^WIDTH=1920$" &&
                    xdotool getwindowgeometry --shell "$w" | grep -q "^HEIGHT=1080$" && return 0
            done
            return 1
        }
        until_true full_screen
        percent=147
        X=0
        Y=0
        drawn_at_presentation_factor() {
            import -window root "PNG24:$shot" &&
                [ "$("$pixels" colour "$shot" $(((960 * percent + 99) / 100)) $((((menu + 640) * percent + 99) / 100)))" = ffffff ]
        }
        until_true drawn_at_presentation_factor
        import -window root "PNG24:$work/$tag-full-screen.png"
    fi
    # click X Y: a press on the first screen pixel of the block that shows pixel (X, Y) of the
    # layout, where the press names that pixel at any factor.
    click() {
        xdotool mousemove $((X + ($1 * percent + 99) / 100)) $((Y + ((menu + $2) * percent + 99) / 100)) click 1
    }
    recovery() { cat "$work/data-$tag"/galaxy-rotation/galaxy-rotation/recovery/lesson-*.galaxie; }
    has() { recovery | grep -q "$1"; }
    taken() { [ "$(recovery | grep -c "\"speed\":")" = "$1" ]; }
    click 508 692  # "Infobox schließen"
    until_true has "\"infoBoxOpen\": false"
    click 250 679  # "Rotationsgeschwindigkeiten ermitteln"
    until_true has "\"mode\": \"measuring\""
    n=0
    for p in "350 300" "421 263" "80 501"; do
        set -- $p
        click $((8 + $1)) $((8 + $2))  # the view lies at (8, 8) of the layout
        n=$((n + 1))
        until_true taken "$n"
    done
    recovery | grep -E "\"(x|y|radius|acceleration|speed)\":" > "$work/$tag-measurements"
    ' sh "$program" "$pixels" "$work" "$1" "$2"
}

run plain 0
run projector 1

status=0
if ! cmp -s "$work/plain-measurements" "$work/projector-measurements"; then
    echo "the presentation mode measured other values than 100 %:"
    diff "$work/plain-measurements" "$work/projector-measurements" || true
    status=1
fi
[ "$(grep -c "\"speed\":" "$work/plain-measurements")" = 3 ] || { echo "not three measurements"; status=1; }
# Both presses at the view's pixels: the first at (350, 300).
grep -q "\"x\": 350" "$work/projector-measurements" || { echo "the first press missed pixel 350"; status=1; }
# The picture of the full screen was taken of the whole projector.
read -r width height <<SIZE
$(QT_QPA_PLATFORM=offscreen "$pixels" size "$work/projector-full-screen.png" 2> /dev/null)
SIZE
[ "$width" = 1920 ] && [ "$height" = 1080 ] || { echo "screenshot of $width × $height"; status=1; }
[ "$status" = 0 ] && echo "presentation mode at 1920 × 1080: the same three measurements as at 100 %"
exit "$status"
