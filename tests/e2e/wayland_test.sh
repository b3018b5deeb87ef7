#!/bin/sh
# The real program native on Wayland, as on a desktop without X: Debian's weston, headless and
# drawing with pixman, with its desktop shell. The program must start on the Wayland platform
# plugin (package qt6-wayland), open maximised and show its start state: the main info box's
# picture, pixel for pixel, in front of the layout, and the layout's dark grey beyond it to the
# screen's right edge. weston's headless back-end takes no input, so nothing is clicked here;
# the X11 end-to-end test drives the window.
# Usage: wayland_test.sh <galaxy-rotation> <png_pixels>
set -eu
program=$1
pixels=$2
for tool in weston weston-screenshooter; do
    command -v "$tool" > /dev/null || { echo "missing tool: $tool (run tools/setup.sh)"; exit 1; }
done
work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
cleanup() {
    [ -n "${program_pid:-}" ] && kill "$program_pid" 2> /dev/null || true
    [ -n "${weston_pid:-}" ] && kill "$weston_pid" 2> /dev/null || true
    wait 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; for log in "$work"/*.log; do echo "--- $log"; tail -n 20 "$log"; done; exit 1; }

export XDG_RUNTIME_DIR="$work/runtime"
export WAYLAND_DISPLAY=galaxy-test
unset DISPLAY

# One start of the program on a weston screen of <width> <height> at the compositor's <scale>
# (weston counts the size in its scaled units: 1920 × 1080 at scale 2 is a 3840 × 2160 screen), with the program's further arguments; the main info box must show at
# <factor> screen pixels per layout pixel, the window maximised without scroll bars.
run_case() {
    screen_width=$1; screen_height=$2; scale=$3; factor=$4; shift 4
    rm -rf "$work/config" "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
    mkdir -p "$work/config"
    # --debug lets weston-screenshooter take the screen.
    weston --backend=headless-backend.so --use-pixman --width="$screen_width" \
        --height="$screen_height" --scale="$scale" --socket="$WAYLAND_DISPLAY" --debug \
        --no-config > "$work/weston.log" 2>&1 &
    weston_pid=$!
    for _ in $(seq 3000); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "weston did not start"

    # A fresh settings folder: "Automatisch" where no --zoom is given.
    XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=wayland "$program" --language de "$@" > "$work/program.log" 2>&1 &
    program_pid=$!

    # The screen is taken until the start state shows (the sanitizer build on a busy machine
    # starts slowly; the bound is a guard against a hang, not a measure of speed).
    cd "$work"
    found=""
    for _ in $(seq 600); do
        sleep 0.5
        grep -q "platform plugin" "$work/program.log" && fail "the program cannot start on Wayland (package qt6-wayland)"
        rm -f wayland-screenshot-*.png
        weston-screenshooter > /dev/null 2>&1 || continue
        shot=$(ls wayland-screenshot-*.png 2> /dev/null | head -n 1)
        [ -n "$shot" ] || continue
        if found=$("$pixels" find "$shot" main-info "$factor"); then break; fi
        found=""
    done
    [ -n "$found" ] || fail "the main info box never showed at $factor screen pixels per layout pixel (scale $scale)"

    # The main info picture lies at client point (21, 16) of the layout; the layout's dark grey
    # fills the maximised window beyond column 1001, and no scroll bar stands at its right edge.
    set -- $found
    left=$(($1 - 21 * factor))
    top=$(($2 - 16 * factor))
    size=$("$pixels" size "$shot")
    width=${size% *}
    [ "$("$pixels" colour "$shot" $((left + (1001 + 10) * factor)) $((top + 300 * factor)))" = 484848 ] ||
        fail "no dark grey right of the layout (scale $scale)"
    [ "$("$pixels" colour "$shot" $((width - 12)) $((top + 300 * factor)))" = 484848 ] ||
        fail "the window does not reach the screen's right edge, or scrolls (scale $scale)"
    echo "wayland: scale $scale, $screen_width × $screen_height: the layout at ($left, $top), $factor screen pixels per layout pixel"
    kill "$program_pid" 2> /dev/null || true
    kill "$weston_pid" 2> /dev/null || true
    wait 2> /dev/null || true
    program_pid=""; weston_pid=""
}

run_case 1280 1024 1 1 --zoom 1
# A 4K screen at the compositor's scale 2: "Automatisch" counts that scale once, 200 % physical.
run_case 1920 1080 2 2
