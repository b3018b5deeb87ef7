#!/bin/sh
# The NSIS installer under Wine, in a Wine prefix of its own made afresh, as a school's admin
# scripts it:
#   1. /D= to a drive that does not exist fails with exit code 4 and a log line, installing
#      nothing anywhere;
#   2. /S for all users: the files, Start-menu entry, desktop shortcut, .galaxie type and the entry
#      among the installed programs (with its size) in Wine's registry, and the install log; the
#      installed program starts, shows its window and ends with "ENDE"; a .galaxie file opened
#      through the association opens in it with all its points;
#   3. uninstall.exe /S _?=<folder> returns only once everything is removed (but itself): the
#      files, shortcuts and keys, and the user's settings and recovery folder;
#   4. /S /NODESKTOP /D=C:\Schule\Galaxie-Rotation: no desktop shortcut; uninstall.exe /S removes
#      the install and C:\Schule, which the install made;
#   5. /S /CURRENTUSER: into %LOCALAPPDATA%\Programs for this user alone (HKCU), removed whole;
#      at the end nothing of the program is left in the prefix's files or registry.
# Usage: installer_test.sh <setup.exe> <png_pixels> <Linux file_exchange> <Wine prefix to create>
set -eu
setup=$1
pixels=$2
file_exchange=$3
mkdir -p "$4"
prefix=$(cd "$4" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'WINEPREFIX="$prefix" wineserver -k 2> /dev/null || true; rm -rf "$work"' EXIT
rm -rf "$prefix"
. "$here/install_steps.sh"

folder="$drive/Program Files/Galaxie-Rotation"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Galaxie-Rotation.lnk"
desktop="$drive/users/Public/Desktop/Galaxie-Rotation.lnk"
setup_log=$user_profile/Temp/galaxy-rotation-setup.log
uninstall_log=$user_profile/Temp/galaxy-rotation-uninstall.log
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\galaxy-rotation'
"$file_exchange" write 2026 "$work" > /dev/null

# exit_code COMMAND...: the exit code of a Windows program run to its end.
exit_code() { if wine "$@" > /dev/null 2>&1; then echo 0; else echo $?; fi; waitforwine; }

# --- 1. a folder that cannot be used ----------------------------------------------------------
code=$(exit_code "$setup" /S '/D=Q:\Schule\Galaxie-Rotation')
[ "$code" = 4 ] || fail "/D= to the missing drive Q: exited $code, not 4"
read_log "$setup_log" | grep -q '^Fehler: Das Laufwerk Q:\\ gibt es nicht' ||
    { read_log "$setup_log"; fail "the log does not say that drive Q: is missing"; }
[ ! -e "$folder" ] || fail "with a /D= that cannot be used it installed to C:\\Program Files instead"
! has_key "HKLM\\$uninstall_key" || fail "with a /D= that cannot be used it registered an install"

# --- 2. for all users ----------------------------------------------------------------------------
code=$(exit_code "$setup" /S)
[ "$code" = 0 ] || fail "setup.exe /S exited $code"
[ -f "$folder/galaxy-rotation.exe" ] || fail "no galaxy-rotation.exe in C:\\Program Files\\Galaxie-Rotation"
[ -f "$folder/uninstall.exe" ] || fail "no uninstaller installed"
[ -f "$folder/platforms/qwindows.dll" ] || fail "Qt's Windows platform plugin is missing"
[ -f "$menu" ] || fail "no Start-menu entry Galaxie-Rotation for all users"
[ -f "$desktop" ] || fail "no desktop shortcut"
reg 'HKLM\Software\Classes\.galaxie' | grep -q 'galaxy-rotation.Sitzung' || fail ".galaxie is not associated"
reg 'HKLM\Software\Classes\galaxy-rotation.Sitzung\shell\open\command' |
    grep -qi 'C:\\Program Files\\Galaxie-Rotation\\galaxy-rotation.exe" "%1"' || fail ".galaxie does not open in the program"
reg 'HKLM\Software\Classes\galaxy-rotation.Sitzung\DefaultIcon' | grep -qi 'galaxy-rotation.ico' || fail ".galaxie has no icon"
reg "HKLM\\$uninstall_key" DisplayName | grep -q 'Galaxie-Rotation' || fail "not among the installed programs"
reg "HKLM\\$uninstall_key" UninstallString | grep -qi 'uninstall.exe' || fail "no uninstaller registered"
# The size in KiB, within a tenth of what the folder holds.
size=$(reg "HKLM\\$uninstall_key" EstimatedSize | sed -n 's/.*REG_DWORD *0x\([0-9a-fA-F]*\).*/\1/p')
[ -n "$size" ] || fail "no EstimatedSize among the installed programs"
actual=$(du -sk "$folder" | cut -f 1)
[ $((0x$size * 10)) -ge $((actual * 9)) ] && [ $((0x$size * 10)) -le $((actual * 11)) ] ||
    fail "EstimatedSize is $((0x$size)) KiB, the folder $actual KiB"
read_log "$setup_log" | grep -q 'Installation für alle Benutzer nach C:\\Program Files\\Galaxie-Rotation' ||
    fail "the log does not name the folder"
read_log "$setup_log" | tail -n 1 | grep -q 'Fertig, Exit-Code 0' || fail "the log does not end with the exit code"

# The installed program starts: its window with the info box, on a virtual X server, inside a
# Wine desktop where "ENDE" can be pressed (wine_desktop.sh).
sh "$here/wine_desktop.sh" "$prefix" 1280x1024
QT_QPA_PLATFORM= xvfb-run -a -s "-screen 0 1280x1024x24" sh -eu -c '
    wine_run=$1; prefix=$2; program=$3; pixels=$4; work=$5
    "$wine_run" "$prefix" "$program" --language de --seed 2026 > "$work/program.log" 2>&1 &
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
open_through_association "$work/stunde.galaxie"
# The program's own traces, as a lesson leaves them: its settings and its recovery folder.
wine reg add 'HKCU\Software\galaxy-rotation\galaxy-rotation\Ansicht' /v Vergroesserung /d 200 /f > /dev/null
waitforwine
[ -d "$roaming/galaxy-rotation" ] || fail "the program left no recovery folder in %APPDATA%"

# --- 3. the uninstaller that waits ---------------------------------------------------------------
code=$(exit_code "C:\\Program Files\\Galaxie-Rotation\\uninstall.exe" /S '_?=C:\Program Files\Galaxie-Rotation')
[ "$code" = 0 ] || fail "uninstall.exe /S _?= exited $code"
# No waiting here: with _?= it has returned only once it was done. Windows keeps it from
# deleting itself, running; Wine, on Linux, does not.
left=$( [ ! -d "$folder" ] || (cd "$folder" && find . -mindepth 1 | sort) )
[ -z "$left" ] || [ "$left" = "./uninstall.exe" ] ||
    { echo "$left"; fail "uninstall.exe /S _?= returned before it had removed the files"; }
[ ! -e "$menu" ] || fail "the Start-menu entry is still there"
[ ! -e "$desktop" ] || fail "the desktop shortcut is still there"
[ ! -e "$roaming/galaxy-rotation" ] || fail "the recovery folder %APPDATA%\\galaxy-rotation is still there"
for key in 'HKLM\Software\Classes\.galaxie' 'HKLM\Software\Classes\galaxy-rotation.Sitzung' "HKLM\\$uninstall_key" 'HKCU\Software\galaxy-rotation'; do
    ! has_key "$key" || fail "the key $key is still there"
done
read_log "$uninstall_log" | tail -n 1 | grep -q 'Exit-Code 0' || fail "the uninstall log does not end with its exit code"
# What the guide's next two lines do on Windows.
rm -f "$folder/uninstall.exe"
[ ! -d "$folder" ] || rmdir "$folder"

# --- 4. a folder of the school's, no desktop shortcut -------------------------------------------
school=$drive/Schule
code=$(exit_code "$setup" /S /NODESKTOP '/D=C:\Schule\Galaxie-Rotation')
[ "$code" = 0 ] || fail "setup.exe /S /NODESKTOP /D=C:\\Schule\\Galaxie-Rotation exited $code"
[ -f "$school/Galaxie-Rotation/galaxy-rotation.exe" ] || fail "not installed to C:\\Schule\\Galaxie-Rotation"
[ -f "$menu" ] || fail "no Start-menu entry with /NODESKTOP"
[ ! -e "$desktop" ] || fail "a desktop shortcut despite /NODESKTOP"
code=$(exit_code "C:\\Schule\\Galaxie-Rotation\\uninstall.exe" /S)
[ "$code" = 0 ] || fail "uninstall.exe /S exited $code"
# Without _?= the uninstaller hands over to a copy of itself and returns at once.
for _ in $(seq 60); do [ -d "$school" ] || break; sleep 1; waitforwine; done
[ ! -e "$school" ] || { find "$school"; fail "the uninstaller left C:\\Schule, which the install made, behind"; }
! has_key "HKLM\\$uninstall_key" || fail "the uninstall entry is still there"

# --- 5. for this user alone ----------------------------------------------------------------------
mine=$user_profile/AppData/Local/Programs/Galaxie-Rotation
code=$(exit_code "$setup" /S /CURRENTUSER)
[ "$code" = 0 ] || fail "setup.exe /S /CURRENTUSER exited $code"
[ -f "$mine/galaxy-rotation.exe" ] || fail "/CURRENTUSER did not install to %LOCALAPPDATA%\\Programs\\Galaxie-Rotation"
[ -f "$roaming/Microsoft/Windows/Start Menu/Programs/Galaxie-Rotation.lnk" ] || fail "no Start-menu entry of the user's"
[ -f "$HOME/Galaxie-Rotation.lnk" ] || [ -f "$user_profile/Desktop/Galaxie-Rotation.lnk" ] || fail "no desktop shortcut of the user's"
[ ! -e "$menu" ] || fail "/CURRENTUSER made a Start-menu entry for all users"
reg 'HKCU\Software\Classes\galaxy-rotation.Sitzung\shell\open\command' | grep -qi 'AppData\\Local\\Programs\\Galaxie-Rotation\\galaxy-rotation.exe' ||
    fail "/CURRENTUSER did not associate .galaxie for the user"
reg "HKCU\\$uninstall_key" DisplayName | grep -q 'Galaxie-Rotation' || fail "/CURRENTUSER is not among the user's installed programs"
! has_key "HKLM\\$uninstall_key" || fail "/CURRENTUSER wrote an entry for all users"
code=$(exit_code "C:\\users\\$(id -un)\\AppData\\Local\\Programs\\Galaxie-Rotation\\uninstall.exe" /S)
[ "$code" = 0 ] || fail "the user's uninstall.exe /S exited $code"
for _ in $(seq 60); do [ -d "$mine" ] || break; sleep 1; waitforwine; done
[ ! -e "$mine" ] || fail "the user's uninstaller left files behind"
[ ! -e "$user_profile/AppData/Local/Programs" ] || fail "the uninstaller left %LOCALAPPDATA%\\Programs, which the install made"
[ ! -e "$roaming/Microsoft/Windows/Start Menu/Programs/Galaxie-Rotation.lnk" ] || fail "the user's Start-menu entry is still there"
[ ! -e "$HOME/Galaxie-Rotation.lnk" ] || fail "the user's desktop shortcut is still there"
for key in 'HKCU\Software\Classes\.galaxie' 'HKCU\Software\Classes\galaxy-rotation.Sitzung' "HKCU\\$uninstall_key"; do
    ! has_key "$key" || fail "the key $key is still there"
done
# Nothing else of it anywhere in the prefix but the two logs: no file or folder named after it, and
# no key or value in the registry, which Wine writes out when its server ends.
WINEPREFIX="$prefix" wineserver -k 2> /dev/null || true
waitforwine
files=$(cd "$drive" && find . -iname '*galax*' ! -path "./users/*/Temp/galaxy-rotation-*.log" | sort)
[ -z "$files" ] || { echo "$files"; fail "files of the program are left in the prefix"; }
leftovers=$(grep -n -i 'galax' "$prefix/system.reg" "$prefix/user.reg" || true)
[ -z "$leftovers" ] || { echo "$leftovers"; fail "registry entries of the program are left in the prefix"; }
echo "installer: a /D= to a missing drive exits 4 and logs why; /S for all users with Start-menu entry, desktop shortcut, .galaxie type (a lesson opened through it) and uninstall entry with its size; uninstall.exe /S _?= returns once all is removed, settings and recovery folder too; /NODESKTOP into a new folder whose parent the uninstall removes; /CURRENTUSER for the user alone, removed whole"
