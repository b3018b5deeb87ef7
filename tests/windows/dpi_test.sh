#!/bin/sh
# The Windows program at Windows' 100, 125, 150 and 200 % (96, 120, 144 and 192 dpi) under Wine,
# on a virtual desktop of 1920 × 1080 without a taskbar: dpi_driver.exe, put beside the program in
# a copy of the portable folder (its DLLs, plugins and fonts), starts the program as a user does
# and checks it from inside: the step "Automatisch" picks, the window within the screen, the
# menus and message boxes in the program's font, every check box and radio button whole.
# Usage: dpi_test.sh <portable folder> <dpi_driver.exe> <prefix base: <base>-<dpi> for each dpi>
# GALAXY_DPI_CASES="144:125" checks only the dpi:step pairs it names.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
folder=$1
driver=$2
base=$3
wine_run=$here/../../tools/windows/wine-run.sh
export GALAXY_WINE_BARE=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$folder" "$work/program"
cp "$driver" "$work/program/"
failed=""
# dpi:step. From 120 dpi on the window fits at 125 %; at 150 % it would be taller than 1080.
for case in ${GALAXY_DPI_CASES:-96:100 120:125 144:125 192:125}; do
    dpi=${case%:*}
    step=${case#*:}
    prefix=$base-$dpi
    sh "$here/wine_desktop.sh" "$prefix" 1920x1080
    "$wine_run" "$prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f > /dev/null
    "$wine_run" "$prefix" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
        /v LogPixels /t REG_DWORD /d "$dpi" /f > /dev/null
    WINEPREFIX=$(cd "$prefix" && pwd) wineserver -w
    if env -u QT_QPA_PLATFORM GALAXY_EXPECTED_ZOOM="$step" xvfb-run -a -s "-screen 0 1920x1080x24" \
        "$wine_run" "$prefix" "$work/program/dpi_driver.exe" > "$work/$dpi.log" 2>&1; then
        echo "ok: $dpi dpi, Automatisch at $step %"
    else
        cat "$work/$dpi.log"
        echo "FAILED: $dpi dpi"
        failed="$failed $dpi"
    fi
    WINEPREFIX=$(cd "$prefix" && pwd) wineserver -k 2> /dev/null || true
done
[ -z "$failed" ]
