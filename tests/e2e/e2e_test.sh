#!/bin/sh
# The whole program as a person uses it, under a virtual X server: close the info box, switch
# to measuring, click three points of the disc, open the fitting panel, copy the chart, press
# "ENDE"; then check the screenshots' pixels, the picture that another program pastes from the
# clipboard and the program's exit code. In the first run the lesson is also kept: saved as a
# session and exported as CSV through the menu and its file dialogs, then opened again by
# starting the program with the session file, which must show the very same screen. A last
# run on a 2560 × 1600 screen at 200 % must show the same layout, each pixel a sharp 2 × 2
# block, and measure the same points to the same dots. Another run compares with NGC 3198.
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
# $work/TAG-*.png, its layout's place $work/TAG-origin. SCREEN (1280x1024) is the X screen's
# size and ZOOM (1) the program's zoom; a fresh settings folder keeps the user's choice out.
session() {
    tag=$1
    shift
    screen=$(env "$@" sh -c 'echo "${SCREEN:-1280x1024}"')
    env -u LC_ALL -u LC_NUMERIC -u LANG "$@" XDG_CONFIG_HOME="$work/config-$tag" \
        XDG_DATA_HOME="$work/data-$tag" QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 ${screen}x24" sh -eu -c '
    program=$1; work=$2; tag=$3; pixels=$4
    zoom=${ZOOM:-1}
    # The program is started by a subshell that waits for it and records its exit code.
    # start NAME ARGS...: starts the program, which a subshell waits for to record its exit
    # code in $work/NAME-exit; sets pid, and X and Y to the top-left corner of its window.
    start() {
        name=$1
        shift
        ( "$program" --zoom "$zoom" "$@" > "$work/$name-program.log" 2>&1 & echo $! > "$work/$name-pid"
          if wait $!; then echo 0; else echo $?; fi > "$work/$name-exit.new"
          mv "$work/$name-exit.new" "$work/$name-exit" ) &
        while [ ! -s "$work/$name-pid" ]; do sleep 0.1; done
        pid=$(cat "$work/$name-pid")
        win=$(timeout 30 xdotool search --sync --pid "$pid" | tail -n 1)
        sleep 2
        # No window manager: the window stays where it asked to be.
        eval "$(xdotool getwindowgeometry --shell "$win")"
    }
    # Generous pauses: the sanitizer build runs several times slower, on a loaded machine.
    # Clicks and shots go to points of the layout, which starts below the menu bar. Zoomed, a
    # click goes to the last screen pixel of the block that shows the layout pixel.
    click() { xdotool mousemove $((LX + $1 * zoom + zoom - 1)) $((LY + $2 * zoom + zoom - 1)) click 1; sleep 1; }
    shot() { import -window root "PNG24:$work/$1.png"; }
    # ends NAME: waits for the program to end by itself (also in the sanitizer build).
    ends() {
        for _ in $(seq 60); do [ -f "$work/$1-exit" ] && return; sleep 0.5; done
        kill "$pid"
        wait
        echo "still running after 30 s" > "$work/$1-exit"
    }
    # save_through_menu KEY PATH: "Datei", the entry of that underlined letter, and the name
    # typed into the file dialog.
    save_through_menu() {
        xdotool mousemove $((X + 20)) $((Y + 10)) click 1; sleep 1
        xdotool key "$1"; sleep 2
        xdotool key ctrl+a type "$2"; sleep 0.5
        xdotool key Return; sleep 2
    }

    start "$tag" --seed 2026
    # The layout lies where the picture of the info box is found, at (21, 16) in the layout.
    shot "$tag-opening"
    read -r fx fy <<FOUND
$("$pixels" find "$work/$tag-opening.png" main-info "$zoom")
FOUND
    LX=$((fx - 21 * zoom))
    LY=$((fy - 16 * zoom))
    echo "$LX $LY" > "$work/$tag-origin"

    if [ "$tag" = recovered ]; then
        # A power cut in the middle of a lesson: three measurements, then the program killed
        # without a chance to save; started again, it offers the lesson back.
        click 508 692                  # "Infobox schließen"
        click 280 679                  # "Rotationsgeschwindigkeiten ermitteln"
        click $((8 + 332)) $((8 + 268))
        click $((8 + 364)) $((8 + 236))
        click $((8 + 427)) $((8 + 173))
        sleep 3                        # the recovery file is written at most every 2 s
        shot "$tag-before"
        kill -KILL "$pid"
        for _ in $(seq 20); do [ -f "$work/$tag-exit" ] && break; sleep 0.5; done
        # Without a window manager the window opens where it did before; the last window of
        # the program found now is the question.
        start "$tag-again" --seed 2026
        sleep 2
        echo "$LX $LY" > "$work/$tag-again-origin"
        shot "$tag-offered"
        xdotool key alt+w; sleep 2     # "Wiederherstellen"
        shot "$tag-after"
        click 80 686                   # "ENDE": the lesson restored is in no file
        [ -f "$work/$tag-again-exit" ] && echo "$tag-again" > "$work/$tag-again-ended-unasked"
        xdotool key alt+v; sleep 1     # "Verwerfen"
        ends "$tag-again"
        exit 0
    fi
    if [ "$tag" = compared ]; then
        # A class compares: fifteen points, the automatic fit, NGC 3198, Kepler and a fitted
        # halo, all through the menu and the keys of the comparison window; then "Clipboard".
        click 508 692                  # "Infobox schließen"
        click 280 679                  # "Rotationsgeschwindigkeiten ermitteln"
        for p in "320 300" "340 300" "360 300" "380 300" "400 300" "420 300" "440 300" \
                 "460 300" "480 300" "500 300" "300 260" "300 220" "300 180" "300 140" "300 100"; do
            set -- $p
            click $((8 + $1)) $((8 + $2))
        done
        xdotool key alt+u; sleep 1; xdotool key a; sleep 2   # "Kurve automatisch anpassen"
        shot "$tag-fitted"
        xdotool key Return; sleep 1
        click 270 505                  # the keyboard back to the window: its heading "Theoretische Kurve"
        xdotool key alt+u; sleep 1; xdotool key v; sleep 2   # "Vergleich mit beobachteten Galaxien …"
        xdotool key alt+k; sleep 0.5                         # "Kepler-Kurve"
        xdotool key alt+o Down; sleep 0.5                    # "NGC 3198"
        xdotool key alt+m; sleep 0.5                         # "Dunkle Materie (Halo)"
        xdotool key alt+p; sleep 1                           # "Halo anpassen"
        shot "$tag-window"
        # The result of the fit as the window shows it, copied from its text by the keys.
        xdotool key alt+i ctrl+a ctrl+c; sleep 0.5         # "Ergebnis der Anpassung"
        xclip -selection clipboard -o > "$work/$tag-fit-result.txt"
        # On this screen the comparison window opens over the lower part of the fitting panel (the
        # table and the rotation chart stay free); the teacher drags it aside to copy the chart.
        xdotool search --name "Vergleich mit beobachteten Galaxien" windowmove 1300 0; sleep 0.5
        click 547 556                  # "Clipboard"
        shot "$tag-fitting"
        xclip -selection clipboard -t image/png -o > "$work/$tag-clipboard.png"
        save_through_menu u "$work/verglichen.galaxie"   # "Sitzung speichern unter …"
        click 80 686                   # "ENDE": everything is in the file, nothing is asked
        ends "$tag"
        exit 0
    fi
    click 508 692                      # "Infobox schließen"
    shot "$tag-start"
    click 280 679                      # "Rotationsgeschwindigkeiten ermitteln"
    click $((8 + 332)) $((8 + 268))    # about 5 kpc from the centre
    click $((8 + 364)) $((8 + 236))    # about 10 kpc
    click $((8 + 427)) $((8 + 173))    # about 20 kpc
    shot "$tag-measured"
    click 931 294                      # "Kurvenanpassung"
    shot "$tag-fitting"
    if [ "$tag" = plain ]; then
        save_through_menu u "$work/stunde.galaxie"   # "Sitzung speichern unter …"
        save_through_menu m "$work/messwerte"        # "Messwerte exportieren (CSV) …"
        shot kept
    fi
    click 547 556                      # "Clipboard"
    xclip -selection clipboard -t TARGETS -o > "$work/$tag-targets"
    xclip -selection clipboard -t image/png -o > "$work/$tag-clipboard.png"
    # "ENDE": the program must end by itself, with code 0. It asks nothing when the session was
    # saved after the last measurement; otherwise the three are in no file, and it asks.
    click 80 686
    if [ "$tag" != plain ]; then
        [ -f "$work/$tag-exit" ] && echo "$tag" > "$work/$tag-ended-unasked"
        xdotool key alt+v; sleep 1   # "Verwerfen"
    fi
    ends "$tag"

    if [ "$tag" = plain ]; then
        dx=$((LX - X))
        dy=$((LY - Y))
        start reopened "$work/stunde.galaxie"
        sleep 2
        LX=$((X + dx))
        LY=$((Y + dy))
        echo "$LX $LY" > "$work/reopened-origin"
        shot reopened
        click 80 686
        ends reopened
    fi
' sh "$program" "$work" "$tag" "$pixels"
}

fail() { echo "FAILED: $*"; exit 1; }
colour() { "$pixels" colour "$work/$tag-$1.png" $((X + $2)) $((Y + $3)); }
blobs() { "$pixels" blobs "$work/$tag-$1.png" $((X + $2)) $((Y + $3)) "$4" "$5" "$6"; }
# exit_code NAME: the program of that run ended with 0.
exit_code() {
    [ ! -f "$work/$1-ended-unasked" ] ||
        fail "$1: \"ENDE\" ended the program without asking about the measurements in no file"
    status=$(cat "$work/$1-exit")
    [ "$status" = 0 ] || { cat "$work/$1-program.log"; fail "$1: after \"ENDE\" the program's exit is: $status"; }
}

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

    exit_code "$tag"
}

# same_box TAG_A TAG_B SHOT LEFT TOP WIDTH HEIGHT: a box's pixels in two sessions' screenshots.
same_box() {
    read -r ax ay < "$work/$1-origin"
    read -r bx by < "$work/$2-origin"
    "$pixels" same "$work/$1-$3.png" $((ax + $4)) $((ay + $5)) "$work/$2-$3.png" $((bx + $4)) $((by + $5)) "$6" "$7" ||
        fail "$1 and $2 show different texts in the box at ($4, $5) of the $3 screenshot"
}

# zoomed TAG: the layout of each screenshot of a 200 % run, where the pictures must be sharp
# 2 × 2 blocks, brought to one pixel per layout pixel for the checks of a 100 % run.
zoomed() {
    read -r X Y < "$work/$1-origin"
    # The view above its corner box, which shows a text.
    "$pixels" sharp "$work/$1-start.png" $((X + 16)) $((Y + 16)) 600 565 2 > /dev/null ||
        fail "$1: the stars of the view are not sharp 2 x 2 blocks"
    "$pixels" sharp "$work/$1-fitting.png" $((X + 24)) $((Y + 32)) 600 450 2 > /dev/null ||
        fail "$1: the fitting chart is not drawn in sharp 2 x 2 blocks"
    for name in opening start measured fitting; do
        "$pixels" shrink "$work/$1-$name.png" "$X" "$Y" 1001 713 2 "$work/$1-$name.png"
    done
    echo "0 0" > "$work/$1-origin"
}

session plain
check plain
# The lesson kept: the session file and the CSV written through the dialogs, and the program
# started with the session showing exactly the screen it was saved from.
[ -s "$work/stunde.galaxie" ] || fail "no session file was saved"
grep -q '"galaxy-rotation-session"' "$work/stunde.galaxie" || fail "the session file is not a session"
[ -s "$work/messwerte.csv" ] || fail "no CSV was exported (the dialog adds the ending .csv)"
[ "$(head -c 3 "$work/messwerte.csv" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "the CSV has no byte-order mark"
rows=$(tr -d '\r' < "$work/messwerte.csv" | grep -c '^[0-9]')
[ "$rows" -eq 3 ] || fail "the CSV holds $rows measurements, expected 3"
# A desktop without a German locale: a decimal point, and commas between the fields.
head -n 1 "$work/messwerte.csv" | grep -q 'Nr,Abstand (kpc),GravKraft (N),v-Rot (km/s)' ||
    fail "the CSV's header is wrong"
read -r ax ay < "$work/plain-origin"
read -r bx by < "$work/reopened-origin"
"$pixels" same "$work/kept.png" "$ax" "$ay" "$work/reopened.png" "$bx" "$by" 1001 713 ||
    fail "the program started with the session shows another screen than the one saved"
exit_code reopened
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
# A class compares with a real galaxy: fifteen points, the automatic fit, then Kepler's curve,
# NGC 3198 and a fitted halo from the comparison window, all on the fitting chart with their
# legend, and copied as shown.
session compared
read -r X Y < "$work/compared-origin"
overlay() { "$pixels" count "$work/compared-fitting.png" $((X + 12)) $((Y + 16)) 600 450 "$1"; }
[ "$(overlay ff8000)" -gt 400 ] || fail "compared: the Kepler curve is missing"
[ "$(overlay 0000a0)" -gt 1000 ] || fail "compared: the markers of NGC 3198 are missing"
[ "$(overlay 009000)" -gt 400 ] || fail "compared: the halo curve is missing"
[ "$(overlay c000c0)" -gt 800 ] || fail "compared: the curve of disc and halo is missing"
[ "$("$pixels" colour "$work/compared-fitting.png" $((X + 12 + 593)) $((Y + 16 + 389)))" = 000000 ] ||
    fail "compared: no legend in the chart's lower right corner"
"$pixels" same "$work/compared-clipboard.png" 4 8 "$work/compared-fitting.png" $((X + 12)) $((Y + 16)) 600 450 ||
    fail "compared: the clipboard picture differs from the chart on screen"
# The halo fitted on NGC 3198's own visible mass, as the lesson kept it: a core radius of a few
# kiloparsecs, as the published mass models of NGC 3198 have it. The halo's core slider steps
# logarithmically from 0.1 to 50 kpc in 540 steps.
grep -q '"galaxy": "NGC3198"' "$work/verglichen.galaxie" || fail "compared: the session does not keep NGC 3198"
step=$(sed -n 's/.*"coreStep": \([0-9]*\).*/\1/p' "$work/verglichen.galaxie")
rc=$(awk -v s="$step" 'BEGIN { printf "%.2f", 0.1 * exp(s / 540 * log(500)) }')
awk -v rc="$rc" 'BEGIN { exit !(rc > 1 && rc < 10) }' ||
    fail "compared: the halo fitted on NGC 3198's visible mass has rc = $rc kpc, not between 1 and 10"
# And its reduced χ² below 2, as the window reports it ("reduziertes χ² = 1,06").
chi=$(sed -n 's/.*reduziertes χ² = \([0-9]*[,.]*[0-9]*\).*/\1/p' "$work/compared-fit-result.txt" | tr , .)
[ -n "$chi" ] || fail "compared: the window shows no reduced χ²: $(cat "$work/compared-fit-result.txt")"
awk -v chi="$chi" 'BEGIN { exit !(chi < 2) }' ||
    fail "compared: the halo fitted on NGC 3198's visible mass has a reduced χ² of $chi, not below 2"
exit_code compared

# A lesson killed in the middle comes back at the next start, measurement for measurement, and
# the program's normal end takes its recovery file away.
session recovered
read -r bx by < "$work/recovered-origin"
read -r ax ay < "$work/recovered-again-origin"
"$pixels" same "$work/recovered-before.png" $((bx + 8)) $((by + 8)) "$work/recovered-after.png" $((ax + 8)) $((ay + 8)) 993 705 ||
    fail "recovered: the restored lesson shows another screen than the one before the crash"
n=$("$pixels" blobs "$work/recovered-after.png" $((ax + 637)) $((ay + 274)) 366 255 ff0000)
[ "$n" -eq 3 ] || fail "recovered: $n red dots on the rotation chart after the recovery, expected 3"
exit_code recovered-again
[ -z "$(ls -A "$work/data-recovered/galaxy-rotation/galaxy-rotation/recovery" 2> /dev/null)" ] ||
    fail "recovered: a recovery file is left after the program ended normally"

# Projector or high-resolution screen: 200 %. The same points, the same dots and curve.
session zoomed SCREEN=2560x1600 ZOOM=2
zoomed zoomed
check zoomed
same_box plain zoomed fitting 12 16 600 450
# The rotation chart, around its button "Kurvenanpassung" (whose text is drawn finer).
same_box plain zoomed measured 637 274 234 255
same_box plain zoomed measured 871 307 130 222
echo "end-to-end: start view, three measurements, fitting chart and clipboard as expected, also on a German desktop and at 200 %; the comparison with NGC 3198, Kepler and a halo of a few kpc on its visible mass; a killed lesson recovered"
