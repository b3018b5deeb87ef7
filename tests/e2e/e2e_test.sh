#!/bin/sh
# The whole program as a person uses it, under a virtual X server: close the info box, switch
# to measuring, click three points of the disc, open the fitting panel, copy the chart, press
# "ENDE"; then check the screenshots' pixels, the picture that another program pastes from the
# clipboard and the program's exit code. Each run is a CTest test of its own, so that they run
# side by side:
#   plain      the lesson also kept: saved as a session and exported as CSV through the menu and
#              its file dialogs, then opened again by starting the program with the session
#              file, which must show the very same screen
#   german     the same on a German desktop, with and without the German C library locale
#   compared   a comparison with NGC 3198
#   recovered  a lesson killed in the middle and recovered at the next start
#   zoomed     a 2560 × 1600 screen at 200 %: the same layout, each pixel a sharp 2 × 2 block,
#              the same points measured to the same dots (against the screenshots of plain)
#   english    the lesson on an English desktop, which the program follows: the English info
#              picture, the menu reached by its English letters, the CSV written as English
#              writes numbers, and the session it saved opened by the program in German
#   english-title  the window title of the run english is the English one of the translation
# Every step waits for what it must show (drive.sh), never for a fixed time.
# Usage: e2e_test.sh <galaxy-rotation> <png_pixels> <folder of the runs> <run>
set -eu
program=$1
pixels=$2
base=$3
run=$4
# Each run writes into a folder of its own, emptied first: nothing of an earlier run can pass
# for this one's.
work=$base/$run
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool import xclip; do
    command -v "$tool" > /dev/null || { echo "missing tool: $tool (run tools/setup.sh)"; exit 1; }
done
rm -rf "$work"
mkdir -p "$work"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$runtime}"

# session TAG [VAR=VALUE...]: one run of the program in that environment (e2e_session.sh) on a
# virtual X server of its own (with_x_server.sh); its screenshots are $work/TAG-*.png, its
# layout's place $work/TAG-origin. SCREEN (1280x1024) is the X screen's size and ZOOM (1) the
# program's zoom; a fresh settings and data folder keeps the user's choices and recovery files
# out.
session() {
    tag=$1
    shift
    screen=$(env "$@" sh -c 'echo "${SCREEN:-1280x1024}"')
    if ! env -u LC_ALL -u LC_NUMERIC -u LANG "$@" XDG_CONFIG_HOME="$work/config-$tag" \
        XDG_DATA_HOME="$work/data-$tag" QT_QPA_PLATFORM=xcb \
        sh "$here/../with_x_server.sh" "$screen" \
        sh "$here/e2e_session.sh" "$program" "$work" "$tag" "$pixels"; then
        cat "$work/$tag"-*failed 2> /dev/null || true
        for log in "$work/$tag"*-program.log; do
            [ -s "$log" ] && { echo "== $log"; cat "$log"; }
        done
        fail "$tag: the run did not get to its end"
    fi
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

case "$run" in
plain)
    session plain
    check plain
    # The lesson kept: the session file and the CSV written through the dialogs, and the
    # program started with the session showing exactly the screen it was saved from.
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
    echo "end-to-end plain: start view, three measurements, fitting chart and clipboard as expected; the lesson saved, exported and reopened to the same screen"
    ;;
german)
    # A German desktop: the C library runs with German number formats as well. The boxes must
    # read as where that locale is not installed (LOCPATH hides it from the C library, while Qt
    # still takes the German separator from LANG), which is how the program was always seen to
    # be right.
    session german LANG=de_DE.UTF-8
    check german
    session german-without-c-locale LANG=de_DE.UTF-8 LOCPATH="$work/no-locales"
    same_box german german-without-c-locale start 921 168 57 19      # Edit3, "3,30"
    same_box german german-without-c-locale start 921 117 57 19      # Edit4, "1,30"
    same_box german german-without-c-locale fitting 403 528 59 19    # Edit7, "0,34"
    same_box german german-without-c-locale fitting 403 565 59 19    # Edit5, "3"
    echo "end-to-end german: the same lesson on a German desktop, with and without the C library's German locale"
    ;;
compared)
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
    exit_code compared-next
    # The comparison window was open when the lesson ended: nothing is left to offer.
    [ -z "$(ls -A "$work/data-compared/galaxy-rotation/galaxy-rotation/recovery" 2> /dev/null)" ] ||
        fail "compared: a recovery file is left after an end with the comparison window open"
    echo "end-to-end compared: NGC 3198, Kepler and a halo of a few kpc on its visible mass, copied as shown"
    ;;
recovered)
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
    echo "end-to-end recovered: a killed lesson recovered to the same screen, its recovery file gone after a normal end"
    ;;
restored)
    # A lesson restored at a start that opened a file is saved over that file only when asked
    # to: Ctrl+S asks for a name. The comparison window, a press on its greyed box and a zoom
    # from the menu leave the program alive, and its normal end leaves no recovery file.
    session restored
    [ -s "$work/restored-comparison" ] || fail "restored: the comparison window did not open"
    [ -f "$work/restored-alive" ] || fail "restored: the program ended after the zoom change: $(cat "$work/restored-again-exit" 2> /dev/null)"
    cmp -s "$work/klasse.galaxie" "$work/klasse-saved.galaxie" ||
        fail "restored: the restored lesson was written over the opened file"
    exit_code restored-again
    [ -z "$(ls -A "$work/data-restored/galaxy-rotation/galaxy-rotation/recovery" 2> /dev/null)" ] ||
        fail "restored: a recovery file is left after the program ended normally"
    echo "end-to-end restored: a lesson restored over an opened file is not saved over it; the comparison window, its greyed box and a zoom from the menu survived"
    ;;
english)
    # The desktop's language is the one it shows its own texts in (LANGUAGE before LANG).
    session english LANG=en_GB.UTF-8 LANGUAGE=en_GB PROGRAM_LANGUAGE=
    check english
    grep -q '"galaxy-rotation-session"' "$work/lesson.galaxie" || fail "english: the session file is not a session"
    [ -s "$work/measurements.csv" ] || fail "english: no CSV was exported (the dialog adds the ending .csv)"
    # English numbers: a decimal point, and a comma between the four fields of every line.
    tr -d '\r' < "$work/measurements.csv" | sed '1s/^\xef\xbb\xbf//' > "$work/measurements.txt"
    rows=$(grep -c '^[0-9]' "$work/measurements.txt")
    [ "$rows" -eq 3 ] || fail "english: the CSV holds $rows measurements, expected 3"
    awk -F, '{ if (NF != 4) exit 1 } /^[0-9]/ { if ($2 !~ /^[0-9]+\.[0-9]+$/ || $4 !~ /^[0-9]+\.[0-9]+$/) exit 1 }' \
        "$work/measurements.txt" || fail "english: the CSV is not written with decimal points and commas: $(cat "$work/measurements.txt")"
    exit_code english-in-german
    echo "end-to-end english: the lesson on an English desktop in English, its CSV in English numbers, its session read in German"
    ;;
english-title)
    # The title the run english showed, against the translation of the German one (which the
    # layout pads with spaces).
    [ -s "$base/english/english-title" ] || fail "english-title: the run english recorded no title"
    title=$(cat "$base/english/english-title")
    german="Rotationsgeschwindigkeiten in einer Galaxienscheibe"
    english=$(awk -v german="<source>$german *</source>" '
        $0 ~ german { found = 1; next }
        found && /<translation/ { sub(/.*<translation[^>]*>/, ""); sub(/<\/translation>.*/, ""); print; exit }
        found && /<\/message>/ { exit }' "$here/../../translations/galaxy-rotation_en.ts")
    [ -n "$english" ] || fail "english-title: the translation has no English for the title \"$german\""
    [ "$title" = "$english" ] || fail "english-title: the window's title is \"$title\", not \"$english\""
    echo "end-to-end english-title: the window's title is the English \"$english\""
    ;;
zoomed)
    for f in plain-origin plain-measured.png plain-fitting.png; do
        cp "$base/plain/$f" "$work/" || fail "zoomed: the screenshots of the run plain are missing"
    done
    # Projector or high-resolution screen: 200 %. The same points, the same dots and curve.
    session zoomed SCREEN=2560x1600 ZOOM=2
    zoomed zoomed
    check zoomed
    same_box plain zoomed fitting 12 16 600 450
    # The rotation chart, around its button "Kurvenanpassung" (whose text is drawn finer).
    same_box plain zoomed measured 637 274 234 255
    same_box plain zoomed measured 871 307 130 222
    echo "end-to-end zoomed: at 200 % the same layout in sharp 2 x 2 blocks, the same points to the same dots"
    ;;
*)
    echo "unknown run: $run"
    exit 2
    ;;
esac
