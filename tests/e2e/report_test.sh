#!/bin/sh
# The Messprotokoll made as a teacher makes it, under a virtual X server: the info box closed,
# four points measured, "Datei → Messprotokoll als PDF …" with its header asked and its file
# chosen in the dialogs; then the PDF read back with pdftotext: the header typed, the disc's
# start value and every measurement's row. Every step waits for what it needs (the window
# shown, a dialog open, the file written), never for a fixed time.
# Usage: report_test.sh <galaxy-rotation> <png_pixels>
set -eu
program=$1
pixels=$2
for tool in Xvfb xdotool import pdftotext; do
    command -v "$tool" > /dev/null || { echo "missing tool: $tool (run tools/setup.sh)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

env -u LC_ALL -u LC_NUMERIC -u LANG LANG=de_DE.UTF-8 XDG_RUNTIME_DIR="$work/runtime" \
    XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" HOME="$work" QT_QPA_PLATFORM=xcb \
    sh "$(dirname "$0")/../with_x_server.sh" 1280x1024 sh -eu -c '
program=$1; work=$2; pixels=$3
# until SECONDS COMMAND...: runs the command until it succeeds, failing after that long.
until_true() {
    limit=$1; shift
    end=$(( $(date +%s) + limit ))
    until "$@"; do
        [ "$(date +%s)" -lt "$end" ] || { echo "timed out waiting for: $*"; return 1; }
        sleep 0.2
    done
}
"$program" --language de --seed 2026 > "$work/program.log" 2>&1 &
pid=$!
win=$(timeout 300 xdotool search --sync --onlyvisible --pid "$pid" | tail -n 1)
# The layout lies where the main info box is found, at (21, 16) of the layout, once it shows.
shown() {
    import -window root "PNG24:$work/opening.png" 2> /dev/null &&
        "$pixels" find "$work/opening.png" main-info 1 > "$work/found" 2> /dev/null
}
until_true 300 shown
read -r fx fy < "$work/found"
LX=$((fx - 21)); LY=$((fy - 16))
click() { xdotool mousemove $((LX + $1)) $((LY + $2)) click 1; }
click 508 692                      # "Infobox schließen"
click 280 679                      # "Rotationsgeschwindigkeiten ermitteln"
for p in "340 300" "400 300" "300 180" "120 420"; do
    set -- $p
    click $((8 + $1)) $((8 + $2))  # the view lies at (8, 8)
done
# "Datei", then "Messprotokoll als PDF …" by its underlined letter.
xdotool windowfocus --sync "$win" key alt+d p
header=$(timeout 300 xdotool search --sync --onlyvisible --name "Kopf des Messprotokolls" | head -n 1)
xdotool windowfocus --sync "$header" type "Anna Schmidt"
xdotool key Tab
xdotool type "10b"
xdotool key Return
chooser=$(timeout 300 xdotool search --sync --onlyvisible --name "Messprotokoll als PDF speichern" | head -n 1)
xdotool windowfocus --sync "$chooser" key ctrl+a
xdotool type "$work/protokoll.pdf"
xdotool key Return
# Written whole (QSaveFile): once it is there, it is complete.
until_true 300 test -s "$work/protokoll.pdf"
kill "$pid"
wait "$pid" || true
' sh "$program" "$work" "$pixels"

pdftotext -layout "$work/protokoll.pdf" "$work/protokoll.txt"
failed=0
check() {
    grep -q -- "$1" "$work/protokoll.txt" || { echo "not in the report: $1"; failed=1; }
}
check "Messprotokoll"
check "Anna Schmidt"
check "10b"
check "Startwert: *2026"
check "Auswertung und Deutung"
# Four rows, numbered 1 to 4, each with its radius, pull and speed in German numbers.
for n in 1 2 3 4; do
    grep -E -q "^ *$n +[0-9]+,[0-9]+ +[0-9],[0-9]+E-[0-9]+ +[0-9]+,[0-9]" "$work/protokoll.txt" ||
        { echo "row $n missing"; failed=1; }
done
if grep -E -q "^ *5 +[0-9]+,[0-9]+ +[0-9],[0-9]+E" "$work/protokoll.txt"; then
    echo "a fifth row, where four points were measured"; failed=1
fi
[ "$failed" -eq 0 ] && echo "the report made through the menu holds the lesson"
exit "$failed"
