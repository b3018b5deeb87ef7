#!/bin/sh
# The installer under Wine, in a Wine prefix of its own made afresh: a silent install for all
# users, its Start-menu entry, desktop shortcut, .galaxie file type and entry among the installed
# programs in Wine's registry; the installed program starts, shows its window and ends with
# "ENDE"; the silent uninstall removes every file, shortcut and key it made.
# Usage: installer_test.sh <setup.exe> <png_pixels> <Wine prefix to create>
set -eu
setup=$1
pixels=$2
mkdir -p "$3"
prefix=$(cd "$3" && pwd)
wine_run=$(cd "$(dirname "$0")/../../tools/windows" && pwd)/wine-run.sh
# The program must find its DLLs and plugins beside itself, as on a school's computer.
export GALAXY_WINE_BARE=1
fail() { echo "FAILED: $*"; exit 1; }
work=$(mktemp -d)
trap 'WINEPREFIX="$prefix" wineserver -k 2> /dev/null || true; rm -rf "$work"' EXIT
rm -rf "$prefix"
wine() { "$wine_run" "$prefix" "$@"; }
# reg KEY [VALUE]: what Wine's reg.exe reads there (64-bit view), or fails.
reg() { if [ $# -eq 2 ]; then wine reg query "$1" /v "$2"; else wine reg query "$1" /ve; fi 2> /dev/null | tr -d '\r'; }
waitforwine() { WINEPREFIX="$prefix" wineserver -w; }

drive=$prefix/drive_c
folder="$drive/Program Files/Galaxie-Rotation"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Galaxie-Rotation.lnk"
desktop="$drive/users/Public/Desktop/Galaxie-Rotation.lnk"

wine "$setup" /S
waitforwine
[ -f "$folder/galaxy-rotation.exe" ] || fail "no galaxy-rotation.exe in C:\\Program Files\\Galaxie-Rotation"
[ -f "$folder/uninstall.exe" ] || fail "no uninstaller installed"
[ -f "$folder/platforms/qwindows.dll" ] || fail "Qt's Windows platform plugin is missing"
[ -f "$menu" ] || fail "no Start-menu entry Galaxie-Rotation for all users"
[ -f "$desktop" ] || fail "no desktop shortcut"
reg 'HKLM\Software\Classes\.galaxie' | grep -q 'galaxy-rotation.Sitzung' || fail ".galaxie is not associated"
reg 'HKLM\Software\Classes\galaxy-rotation.Sitzung\shell\open\command' |
    grep -qi 'C:\\Program Files\\Galaxie-Rotation\\galaxy-rotation.exe" "%1"' || fail ".galaxie does not open in the program"
reg 'HKLM\Software\Classes\galaxy-rotation.Sitzung\DefaultIcon' | grep -qi 'galaxy-rotation.ico' || fail ".galaxie has no icon"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\galaxy-rotation'
reg "$uninstall_key" DisplayName | grep -q 'Galaxie-Rotation' || fail "not among the installed programs"
reg "$uninstall_key" UninstallString | grep -qi 'uninstall.exe' || fail "no uninstaller registered"

# The installed program starts: its window with the info box, on a virtual X server, inside a
# Wine desktop where "ENDE" can be pressed (wine_desktop.sh).
sh "$(dirname "$0")/wine_desktop.sh" "$prefix" 1280x1024
QT_QPA_PLATFORM= xvfb-run -a -s "-screen 0 1280x1024x24" sh -eu -c '
    wine_run=$1; prefix=$2; program=$3; pixels=$4; work=$5
    "$wine_run" "$prefix" "$program" --seed 2026 > "$work/program.log" 2>&1 &
    for _ in $(seq 120); do
        sleep 1
        import -window root "PNG24:$work/installed.png"
        if found=$("$pixels" find "$work/installed.png" main-info 1 2> /dev/null); then
            set -- $found
            # The window is there; the info box closed, "ENDE" must end the program. Should it
            # not, the Wine server of this prefix is stopped, so that the test cannot hang.
            sleep 2
            press() {
                xdotool mousemove "$1" "$2"; sleep 0.5
                xdotool mousedown 1; sleep 0.2; xdotool mouseup 1; sleep 1.5
            }
            x=$(($1 - 21)); y=$(($2 - 16))
            press $((x + 508)) $((y + 692))
            press $((x + 80)) $((y + 686))
            for _ in $(seq 30); do kill -0 $! 2> /dev/null || exit 0; sleep 1; done
            WINEPREFIX="$prefix" wineserver -k
            echo "FAILED: the installed program did not end with ENDE"
            exit 1
        fi
    done
    cat "$work/program.log"
    echo "FAILED: the installed program showed no window in 120 s"
    exit 1
' sh "$wine_run" "$prefix" "C:\\Program Files\\Galaxie-Rotation\\galaxy-rotation.exe" "$pixels" "$work"
waitforwine

wine "C:\\Program Files\\Galaxie-Rotation\\uninstall.exe" /S
waitforwine
for _ in $(seq 60); do [ -d "$folder" ] || break; sleep 1; waitforwine; done
[ ! -e "$folder" ] || { find "$folder"; fail "the uninstaller left files behind"; }
[ ! -e "$menu" ] || fail "the Start-menu entry is still there"
[ ! -e "$desktop" ] || fail "the desktop shortcut is still there"
for key in 'HKLM\Software\Classes\.galaxie' 'HKLM\Software\Classes\galaxy-rotation.Sitzung' "$uninstall_key" 'HKCU\Software\galaxy-rotation'; do
    if wine reg query "$key" > /dev/null 2>&1; then fail "the key $key is still there"; fi
done
echo "installer: silent install for all users with Start-menu entry, desktop shortcut, .galaxie type and uninstall entry; the program starts and ends with ENDE; the silent uninstall leaves nothing behind"
