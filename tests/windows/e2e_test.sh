#!/bin/sh
# The Windows program as a person uses it, under Wine on a virtual X server, beside the Linux
# program doing the same: both start with --seed 2026 --zoom 1, the info box is closed, three
# points of the disc are measured, the fitting panel opened, "Clipboard" pressed and "ENDE".
# Both must show the same table texts and the same dots on the rotation and fitting charts,
# put the same picture on the clipboard and end with code 0.
# Usage: e2e_test.sh <Linux galaxy-rotation> <Windows galaxy-rotation.exe> <png_pixels> <Wine prefix>
set -eu
linux_program=$1
windows_program=$2
pixels=$3
prefix=$4
wine_run=$(cd "$(dirname "$0")/../../tools/windows" && pwd)/wine-run.sh
# The program must find its DLLs and plugins beside itself, as on a school's computer.
export GALAXY_WINE_BARE=1
for tool in xvfb-run xdotool import xclip wine; do
    command -v "$tool" > /dev/null || { echo "missing tool: $tool (run tools/setup.sh)"; exit 1; }
done
work=$(mktemp -d)
trap '[ -n "${KEEP_WORK:-}" ] && cp -r "$work" "$KEEP_WORK"; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work/runtime}"
fail() { echo "FAILED: $*"; exit 1; }
# png_pixels reads pictures only; the programs themselves get their platform below.
export QT_QPA_PLATFORM=offscreen

# run TAG COMMAND...: one session of the program that COMMAND starts, on its own X server.
run() {
    tag=$1
    shift
    env -u LC_ALL -u LC_NUMERIC -u LANG -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config-$tag" \
        XDG_DATA_HOME="$work/data-$tag" xvfb-run -a -s "-screen 0 1280x1024x24" sh -eu -c '
    work=$1; tag=$2; pixels=$3; shift 3
    ( "$@" > "$work/$tag-program.log" 2>&1 & echo $! > "$work/$tag-pid"
      if wait $!; then echo 0; else echo $?; fi > "$work/$tag-exit.new"
      mv "$work/$tag-exit.new" "$work/$tag-exit" ) &
    shot() { import -window root "PNG24:$work/$tag-$1.png"; }
    # The layout lies where the picture of the info box is found, at (21, 16) in the layout;
    # Wine takes a while to start, the first time longer while it sets up its prefix.
    found=""
    for _ in $(seq 180); do
        sleep 1
        [ -f "$work/$tag-exit" ] && { cat "$work/$tag-program.log"; echo "ended before its window showed"; exit 1; }
        shot opening
        found=$("$pixels" find "$work/$tag-opening.png" main-info 1 2> /dev/null) && break
        found=""
    done
    [ -n "$found" ] || { echo "no window after 180 s"; exit 1; }
    sleep 2
    read -r fx fy <<FOUND
$found
FOUND
    LX=$((fx - 21)); LY=$((fy - 16))
    echo "$LX $LY" > "$work/$tag-origin"
    # Wine takes a press only once the pointer has been seen over the window: move, wait, then
    # press and release apart.
    click() {
        xdotool mousemove $((LX + $1)) $((LY + $2)); sleep 0.5
        xdotool mousedown 1; sleep 0.2; xdotool mouseup 1; sleep 1.5
    }
    click 508 692                      # "Infobox schließen"
    click 280 679                      # "Rotationsgeschwindigkeiten ermitteln"
    click $((8 + 332)) $((8 + 268))    # about 5 kpc from the centre
    click $((8 + 364)) $((8 + 236))    # about 10 kpc
    click $((8 + 427)) $((8 + 173))    # about 20 kpc
    sleep 1
    shot measured
    click 931 294                      # "Kurvenanpassung"
    sleep 1
    shot fitting
    click 547 556                      # "Clipboard"
    sleep 1
    # The picture as PNG, or as the bitmap Windows keeps on its clipboard (CF_DIB, which Wine
    # offers as image/bmp; Wine lists the PNG of Qt as well but often fails to hand it over). Wine
    # hands it on to the X clipboard a moment after the program has put it there.
    for _ in $(seq 20); do
        xclip -selection clipboard -t image/png -o > "$work/$tag-clipboard" 2> /dev/null && break
        xclip -selection clipboard -t image/bmp -o > "$work/$tag-clipboard" 2> /dev/null && break
        rm -f "$work/$tag-clipboard"
        sleep 0.5
    done
    [ -s "$work/$tag-clipboard" ] ||
        xclip -selection clipboard -t TARGETS -o > "$work/$tag-targets" 2>&1 || true
    click 80 686                       # "ENDE": the three measurements are in no file
    xdotool key alt+v; sleep 1         # "Verwerfen"
    for _ in $(seq 60); do [ -f "$work/$tag-exit" ] && exit 0; sleep 0.5; done
    kill "$(cat "$work/$tag-pid")"
    echo "still running 30 s after ENDE" > "$work/$tag-exit"
' sh "$work" "$tag" "$pixels" "$@"
}

run linux env QT_QPA_PLATFORM=xcb "$linux_program" --language de --seed 2026 --zoom 1
sh "$(dirname "$0")/wine_desktop.sh" "$prefix" 1280x1024
run windows "$wine_run" "$prefix" "$windows_program" --language de --seed 2026 --zoom 1

for tag in linux windows; do
    status=$(cat "$work/$tag-exit")
    [ "$status" = 0 ] || { cat "$work/$tag-program.log"; fail "$tag: after \"ENDE\" the program's exit is: $status"; }
    read -r X Y < "$work/$tag-origin"
    n=$("$pixels" blobs "$work/$tag-measured.png" $((X + 8)) $((Y + 8)) 600 601 0000ff)
    [ "$n" -eq 3 ] || fail "$tag: $n blue probe marks on the view, expected 3"
    n=$("$pixels" blobs "$work/$tag-measured.png" $((X + 637)) $((Y + 274)) 366 255 ff0000)
    [ "$n" -eq 3 ] || fail "$tag: $n red dots on the rotation chart, expected 3"
    n=$("$pixels" blobs "$work/$tag-fitting.png" $((X + 12)) $((Y + 16)) 600 450 ff0000)
    [ "$n" -eq 3 ] || fail "$tag: $n red dots on the fitting chart, expected 3"
    [ "$("$pixels" size "$work/$tag-clipboard" 2> /dev/null)" = "604 458" ] ||
        fail "$tag: the clipboard holds no 604 x 458 picture; it offers: $(cat "$work/$tag-targets" 2> /dev/null | tr '\n' ' ')"
done

# same SHOT LEFT TOP WIDTH HEIGHT WHAT: that box of the layout alike in both screenshots.
read -r lx ly < "$work/linux-origin"
read -r wx wy < "$work/windows-origin"
same() {
    "$pixels" same "$work/linux-$1.png" $((lx + $2)) $((ly + $3)) "$work/windows-$1.png" $((wx + $2)) $((wy + $3)) "$4" "$5" ||
        fail "Linux and Windows show different $6"
}
same measured 8 8 600 601 "discs or probe marks (the face-on view)"
same measured 633 584 289 114 "table texts"
same measured 637 274 366 255 "rotation charts"
same fitting 12 16 600 450 "fitting charts"
"$pixels" same "$work/linux-clipboard" 0 0 "$work/windows-clipboard" 0 0 604 458 ||
    fail "Linux and Windows put different pictures on the clipboard"
echo "windows end-to-end: the Windows program under Wine shows the same disc, table, dots and clipboard picture as the Linux program for seed 2026, and ends with ENDE once the measurements in no file are discarded"
