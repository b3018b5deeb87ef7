#!/bin/sh
# The whole program as a person uses it, under a virtual X server: close the info box, switch
# to measuring, click three points of the disc, open the fitting panel, copy the chart, press
# "ENDE"; then check the screenshots' pixels, the picture that another program pastes from the
# clipboard and the program's exit code.
# Usage: e2e_test.sh <galaxy-rotation> <png_pixels>
set -eu
program=$1
pixels=$2
for tool in xvfb-run xdotool import xclip; do
    command -v "$tool" > /dev/null || { echo "missing tool: $tool (run tools/setup.sh)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work/runtime}"

# session TAG [VAR=VALUE...]: one run of the program in that environment; its screenshots are
# $work/TAG-*.png, its window's place $work/TAG-origin.
session() {
    tag=$1
    shift
    env -u LC_ALL -u LC_NUMERIC -u LANG "$@" QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1280x1024x24" sh -eu -c '
    program=$1; work=$2; tag=$3
    # The program is started by a subshell that waits for it and records its exit code.
    ( "$program" > "$work/$tag-program.log" 2>&1 & echo $! > "$work/$tag-pid"
      if wait $!; then echo 0; else echo $?; fi > "$work/$tag-exit.new"
      mv "$work/$tag-exit.new" "$work/$tag-exit" ) &
    while [ ! -s "$work/$tag-pid" ]; do sleep 0.1; done
    pid=$(cat "$work/$tag-pid")
    win=$(timeout 30 xdotool search --sync --pid "$pid" | tail -n 1)
    sleep 2
    # No window manager: the window stays where it asked to be; clicks go to client points.
    eval "$(xdotool getwindowgeometry --shell "$win")"
    echo "$X $Y" > "$work/$tag-origin"
    # Generous pauses: the sanitizer build runs several times slower, on a loaded machine.
    click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 1; }
    shot() { import -window root "PNG24:$work/$tag-$1.png"; }

    click 508 692                      # "Infobox schließen"
    shot start
    click 280 679                      # "Rotationsgeschwindigkeiten ermitteln"
    click $((8 + 332)) $((8 + 268))    # about 5 kpc from the centre
    click $((8 + 364)) $((8 + 236))    # about 10 kpc
    click $((8 + 427)) $((8 + 173))    # about 20 kpc
    shot measured
    click 931 294                      # "Kurvenanpassung"
    shot fitting
    click 547 556                      # "Clipboard"
    xclip -selection clipboard -t TARGETS -o > "$work/$tag-targets"
    xclip -selection clipboard -t image/png -o > "$work/$tag-clipboard.png"
    # "ENDE": the program must end by itself, with code 0 (also in the sanitizer build).
    click 80 686
    for _ in $(seq 60); do [ -f "$work/$tag-exit" ] && break; sleep 0.5; done
    if [ ! -f "$work/$tag-exit" ]; then
        kill "$pid"
        wait
        echo "still running after 30 s" > "$work/$tag-exit"
    fi
' sh "$program" "$work" "$tag"
}

fail() { echo "FAILED: $*"; exit 1; }
colour() { "$pixels" colour "$work/$tag-$1.png" $((X + $2)) $((Y + $3)); }
blobs() { "$pixels" blobs "$work/$tag-$1.png" $((X + $2)) $((Y + $3)) "$4" "$5" "$6"; }

# check TAG: the screenshots and the clipboard of that session show what they must.
check() {
    tag=$1
    read -r X Y < "$work/$tag-origin"
    # The start view: every cube corner is drawn in grey, unless a star happens to cover it.
    grey=0
    for corner in "179 169" "147 557" "510 537" "572 180" "425 92" "385 391" "82 397" "102 77"; do
        set -- $corner
        c=$(colour start $((8 + $1)) $((8 + $2)))
        case "$c" in
            646464) grey=$((grey + 1)) ;;
            ffff00) ;;
            *) fail "$tag: cube corner ($1, $2) of the start view shows $c" ;;
        esac
    done
    [ "$grey" -ge 6 ] || fail "$tag: only $grey cube corners are grey"

    # Three clicks: three blue marks on the view, three red dots on the rotation chart.
    n=$(blobs measured 8 8 600 601 0000ff)
    [ "$n" -eq 3 ] || fail "$tag: $n blue probe marks on the view, expected 3"
    n=$(blobs measured 637 274 366 255 ff0000)
    [ "$n" -eq 3 ] || fail "$tag: $n red dots on the rotation chart, expected 3"

    # The fitting chart: the three dots again and the black curve of the start values, which
    # starts (32, 411), (33, 403) and stays on row 263 from x = 103 to 121.
    n=$(blobs fitting 12 16 600 450 ff0000)
    [ "$n" -eq 3 ] || fail "$tag: $n red dots on the fitting chart, expected 3"
    for point in "32 411" "33 403" "103 263" "110 263"; do
        set -- $point
        c=$(colour fitting $((12 + $1)) $((16 + $2)))
        [ "$c" = 000000 ] || fail "$tag: the curve does not pass ($1, $2): $c"
    done

    # The clipboard, read by xclip: the chart as shown, on a white margin of 4 and 8 pixels.
    grep -qx "image/png" "$work/$tag-targets" || fail "$tag: the clipboard offers no image/png"
    [ "$("$pixels" size "$work/$tag-clipboard.png")" = "604 458" ] || fail "$tag: clipboard picture is not 604 x 458"
    for p in "0 0" "3 457" "603 7"; do
        set -- $p
        [ "$("$pixels" colour "$work/$tag-clipboard.png" "$1" "$2")" = ffffff ] || fail "$tag: margin pixel ($1, $2) is not white"
    done
    "$pixels" same "$work/$tag-clipboard.png" 4 8 "$work/$tag-fitting.png" $((X + 12)) $((Y + 16)) 600 450 ||
        fail "$tag: the clipboard picture differs from the chart on screen"

    status=$(cat "$work/$tag-exit")
    [ "$status" = 0 ] || { cat "$work/$tag-program.log"; fail "$tag: after \"ENDE\" the program's exit is: $status"; }
}

# same_box TAG_A TAG_B SHOT LEFT TOP WIDTH HEIGHT: a box's pixels in two sessions' screenshots.
same_box() {
    read -r ax ay < "$work/$1-origin"
    read -r bx by < "$work/$2-origin"
    "$pixels" same "$work/$1-$3.png" $((ax + $4)) $((ay + $5)) "$work/$2-$3.png" $((bx + $4)) $((by + $5)) "$6" "$7" ||
        fail "$1 and $2 show different texts in the box at ($4, $5) of the $3 screenshot"
}

session plain
check plain
# A German desktop: the C library runs with German number formats as well. The boxes must read
# as where that locale is not installed (LOCPATH hides it from the C library, while Qt still
# takes the German separator from LANG), which is how the program was always seen to be right.
session german LANG=de_DE.UTF-8
check german
session german-without-c-locale LANG=de_DE.UTF-8 LOCPATH="$work/no-locales"
same_box german german-without-c-locale start 921 168 57 19      # Edit3, "3,30"
same_box german german-without-c-locale start 921 117 57 19      # Edit4, "1,30"
same_box german german-without-c-locale fitting 403 528 59 19    # Edit7, "0,34"
same_box german german-without-c-locale fitting 403 565 59 19    # Edit5, "3"
echo "end-to-end: start view, three measurements, fitting chart and clipboard as expected, also on a German desktop"
