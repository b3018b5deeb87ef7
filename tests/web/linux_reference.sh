#!/bin/sh
# The Linux build's side of the web edition's end-to-end test: the same lesson as e2e.js (seed
# 2026, the info box closed, measuring, the same five presses, the session and the CSV saved
# through the menu, the fitting panel) under a virtual X server at 100 %, its screens and files
# written to the work folder. Each step waits for the screen to change and stay, or for its file.
# Usage: linux_reference.sh <galaxy-rotation> <png_pixels> <work folder>
set -eu
program=$1
pixels=$2
work=$3
for tool in xvfb-run xdotool import; do
    command -v "$tool" > /dev/null || { echo "missing tool: $tool (run tools/setup.sh)"; exit 1; }
done
mkdir -p "$work" "$work/linux-config" "$work/linux-data" "$work/linux-runtime"
chmod 700 "$work/linux-runtime"
# A German desktop, as the browser of the web side is a German one.
env -u LC_ALL -u LC_NUMERIC -u LANGUAGE LANG=de_DE.UTF-8 XDG_CONFIG_HOME="$work/linux-config" \
    XDG_DATA_HOME="$work/linux-data" XDG_RUNTIME_DIR="$work/linux-runtime" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x1024x24" sh -eu -c '
program=$1; pixels=$2; work=$3
"$program" --seed 2026 --zoom 1 > "$work/linux-program.log" 2>&1 &
pid=$!
shot() { import -window root "PNG24:$1"; }
# settle NAME: waits until the screen differs from the last one kept and then stays the same
# over two shots; keeps it as linux-NAME.png.
last=""
settle() {
    for _ in $(seq 600); do
        shot "$work/.a.png"
        if [ -n "$last" ] && cmp -s "$work/.a.png" "$last"; then continue; fi
        shot "$work/.b.png"
        if cmp -s "$work/.a.png" "$work/.b.png"; then
            mv "$work/.b.png" "$work/linux-$1.png"
            last="$work/linux-$1.png"
            return 0
        fi
    done
    echo "the screen did not settle: $1"; kill "$pid"; exit 1
}
# The layout lies where the picture of the info box is found, at (21, 16) in the layout.
for _ in $(seq 600); do
    shot "$work/linux-opening.png"
    if found=$("$pixels" find "$work/linux-opening.png" main-info 1 2> /dev/null); then break; fi
done
set -- $found
LX=$(($1 - 21)); LY=$(($2 - 16))
echo "$LX $LY" > "$work/linux-opening-origin"
last="$work/linux-opening.png"
click() { xdotool mousemove $((LX + $1)) $((LY + $2)) click 1; settle "$3"; }
# wait_for FILE: until the program has written it.
wait_for() { for _ in $(seq 600); do [ -s "$1" ] && return 0; xdotool sleep 0.1; done; echo "never written: $1"; exit 1; }
save_through_menu() {
    xdotool mousemove $((LX + 20)) $((LY - 11)) click 1; settle "menu-$1"
    xdotool key "$1"; settle "dialog-$1"
    xdotool key ctrl+a type "$2"; xdotool key Return
    wait_for "$2"
    settle "saved-$1"
}
click 508 692 start
click 280 679 measuring
n=0
for p in "340 276" "372 244" "435 181" "408 308" "208 308"; do
    n=$((n + 1))
    set -- $p
    click "$1" "$2" "press-$n"
done
cp "$work/linux-press-5.png" "$work/linux-measured.png"
save_through_menu u "$work/linux.galaxie"
save_through_menu m "$work/linux.csv"
click 931 294 fitting
kill "$pid"
' sh "$program" "$pixels" "$work"
