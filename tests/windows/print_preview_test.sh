#!/bin/sh
# "Drucken …" of the Windows program under Wine: print_preview_driver.exe, put beside the program
# in a copy of the portable folder (its DLLs, Qt's print support and plugins, its fonts), starts
# the program as a user does, teaches a short lesson and opens the print preview through the
# menu; from inside it checks that the preview shows every page of the Messprotokoll with ink on
# the first. While the preview is held open the screen is kept as preview.png (for a person to
# look at, in KEEP_WORK when set). Each step waits for what it needs, never a fixed time.
# Usage: print_preview_test.sh <portable folder> <print_preview_driver.exe> <Wine prefix>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
folder=$1
driver=$2
prefix=$3
wine_run=$here/../../tools/windows/wine-run.sh
export GALAXY_WINE_BARE=1
for tool in xvfb-run import wine wineserver; do
    command -v "$tool" > /dev/null || { echo "missing tool: $tool (run tools/setup.sh)"; exit 1; }
done
work=$(mktemp -d)
trap '[ -n "${KEEP_WORK:-}" ] && cp -r "$work" "$KEEP_WORK"; rm -rf "$work"' EXIT
cp -r "$folder" "$work/program"
cp "$driver" "$work/program/"
sh "$here/wine_desktop.sh" "$prefix" 1280x1024
# The driver and the screenshot share one X server; the driver's messages tell when the preview
# is up, and the file `go-on` lets it close the preview.
status=0
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" sh -eu -c '
work=$1; wine_run=$2; prefix=$3
win_path() { printf "Z:%s" "$1" | tr "/" "\\\\"; }
( GALAXY_PREVIEW_HOLD=$(win_path "$work/go-on") GALAXY_PREVIEW_PNG=$(win_path "$work/preview-inside.png") \
      "$wine_run" "$prefix" "$work/program/print_preview_driver.exe" --seed 2026 --zoom 1 --language de \
      > "$work/driver.log" 2>&1
  echo $? > "$work/exit.new"; mv "$work/exit.new" "$work/exit" ) &
# Wine takes a while to start, the first time longer while it sets up its prefix.
for _ in $(seq 3000); do
    grep -q "holding until" "$work/driver.log" 2> /dev/null && break
    [ -f "$work/exit" ] && break
    sleep 0.1
done
if grep -q "holding until" "$work/driver.log"; then
    import -window root "PNG24:$work/preview.png"
fi
touch "$work/go-on"
for _ in $(seq 600); do [ -f "$work/exit" ] && break; sleep 0.1; done
[ -f "$work/exit" ] && exit "$(cat "$work/exit")"
echo "the driver did not end"; exit 1
' sh "$work" "$wine_run" "$prefix" || status=$?
cat "$work/driver.log"
WINEPREFIX=$(cd "$prefix" && pwd) wineserver -k 2> /dev/null || true
[ -f "$work/preview.png" ] || { echo "FAILED: the print preview never showed"; exit 1; }
[ "$status" = 0 ] || { echo "FAILED: the print preview (driver ended with $status)"; exit 1; }
echo "ok: the print preview shows the Messprotokoll"
