#!/bin/sh
# The MSI under Wine's msiexec, in a Wine prefix of its own made afresh, as Group Policy or opsi
# runs it: an older version (the same files, built here as 0.0.9) installed with /qn, then the
# build's MSI over it, which must replace it (one entry left, the new version); the files, the
# Start-menu entry, the .galaxie type and the entry among the installed programs with version,
# publisher and size; the program started through the association opens a lesson with all its
# points; the older MSI refuses to go over the newer; /x /qn removes it, and nothing of it is
# left in the prefix's files or registry.
# Wine's msiexec puts a per-machine Start-menu entry in the user's menu (its ProgramMenuFolder
# ignores ALLUSERS, a known gap of Wine's); Windows puts it in the menu of all users. Either is
# accepted here, and both must be gone after /x.
# Usage: msi_test.sh <MSI> <portable folder> <Linux file_exchange> <Wine prefix to create>
set -eu
msi=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
stage=$(cd "$2" && pwd)
file_exchange=$3
mkdir -p "$4"
prefix=$(cd "$4" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'WINEPREFIX="$prefix" wineserver -k 2> /dev/null || true; rm -rf "$work"' EXIT
rm -rf "$prefix"
. "$here/install_steps.sh"
tools=$here/../../tools/windows
folder="$drive/Program Files/Galaxie-Rotation"
arp='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
windows_path() { printf 'Z:%s' "$1" | tr '/' '\\'; }
exit_code() { if wine "$@" > /dev/null 2>&1; then echo 0; else echo $?; fi; waitforwine; }
menu_entries() {
    for d in "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs" "$roaming/Microsoft/Windows/Start Menu/Programs"; do
        [ ! -f "$d/Galaxie-Rotation.lnk" ] || echo "$d/Galaxie-Rotation.lnk"
    done
}
"$file_exchange" write 2026 "$work" > /dev/null

old_version=0.0.9
"$tools/msi.sh" "$stage" "$old_version" "$work/old.msi"
old_code=$("$tools/msi.sh" --product-code "$old_version")
new_code=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^ProductCode\t{\(.*\)}$/\1/p')
new_version=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^ProductVersion\t//p')
[ -n "$new_code" ] && [ "$new_code" != "$old_code" ] || fail "the MSI has no product code of its own ($new_code)"

# --- the older version, then the build's over it ------------------------------------------------
code=$(exit_code msiexec /i "$(windows_path "$work/old.msi")" /qn)
[ "$code" = 0 ] || fail "msiexec /i old.msi /qn exited $code"
reg "$arp\\{$old_code}" DisplayVersion | grep -q "$old_version" || fail "the older version is not installed"
code=$(exit_code msiexec /i "$(windows_path "$msi")" /qn /l*v 'C:\msi-install.log')
[ "$code" = 0 ] || fail "msiexec /i (upgrade) /qn exited $code"
! has_key "$arp\\{$old_code}" || fail "the older version is still installed beside the newer"
entries=$(wine reg query "$arp" /s 2> /dev/null | tr -d '\r' | grep -c 'DisplayName *REG_SZ *Galaxie-Rotation$' || true)
[ "$entries" = 1 ] || fail "$entries entries Galaxie-Rotation among the installed programs, not one"
reg "$arp\\{$new_code}" DisplayVersion | grep -q "$new_version" || fail "not installed as version $new_version"
reg "$arp\\{$new_code}" Publisher | grep -q 'galaxy-rotation authors' || fail "no publisher among the installed programs"
# Windows takes the size from its own count, Wine from ARPSIZE, which says it in KiB.
size=$(reg "$arp\\{$new_code}" Size | sed -n 's/.*REG_SZ *\([0-9]*\)$/\1/p')
[ "$size" = "$(du -sk "$stage" | cut -f 1)" ] || fail "the size among the installed programs is '$size' KiB"

cmp "$stage/galaxy-rotation.exe" "$folder/galaxy-rotation.exe" || fail "galaxy-rotation.exe is not installed as built"
[ "$(cd "$stage" && find . -type f | sort)" = "$(cd "$folder" && find . -type f | sort)" ] ||
    fail "the installed folder does not hold the portable folder's files"
[ -n "$(menu_entries)" ] || fail "no Start-menu entry"
reg 'HKLM\Software\Classes\.galaxie' | grep -q 'galaxy-rotation.Sitzung' || fail ".galaxie is not associated"
reg 'HKLM\Software\Classes\galaxy-rotation.Sitzung\DefaultIcon' | grep -qi 'Galaxie-Rotation\\galaxy-rotation.ico' || fail ".galaxie has no icon"
reg 'HKLM\Software\Classes\galaxy-rotation.Sitzung\shell\open\command' |
    grep -qi '"C:\\Program Files\\Galaxie-Rotation\\galaxy-rotation.exe" "%1"' || fail ".galaxie does not open in the program"
open_through_association "$work/stunde.galaxie"

# --- no downgrade ---------------------------------------------------------------------------------
code=$(exit_code msiexec /i "$(windows_path "$work/old.msi")" /qn)
[ "$code" != 0 ] || fail "the older MSI installed over the newer"
reg "$arp\\{$new_code}" DisplayVersion | grep -q "$new_version" || fail "the older MSI changed the installed version"

# --- removal ----------------------------------------------------------------------------------------
code=$(exit_code msiexec /x "$(windows_path "$msi")" /qn)
[ "$code" = 0 ] || fail "msiexec /x /qn exited $code"
[ ! -e "$folder" ] || { find "$folder"; fail "msiexec /x left files behind"; }
[ -z "$(menu_entries)" ] || fail "the Start-menu entry is still there"
for key in 'HKLM\Software\Classes\.galaxie' 'HKLM\Software\Classes\galaxy-rotation.Sitzung' "$arp\\{$new_code}"; do
    ! has_key "$key" || fail "the key $key is still there"
done
# Nothing else of it anywhere in the prefix: no file or folder named after it outside the user's
# own recovery folder (the user's, kept), and no key or value in the registry, which Wine writes
# out when its server ends.
WINEPREFIX="$prefix" wineserver -k 2> /dev/null || true
waitforwine
files=$(cd "$drive" && find . -iname '*galax*' ! -path "./users/*/AppData/Roaming/galaxy-rotation*" | sort)
[ -z "$files" ] || { echo "$files"; fail "files of the program are left in the prefix"; }
# Windows Installer registers a product by its codes, their hex digits reversed in groups.
packed=$(echo "$new_code" | awk -F- '{
    out = ""
    for (i = 1; i <= 3; i++) { s = $i; r = ""; for (j = length(s); j > 0; j--) r = r substr(s, j, 1); out = out r }
    s = $4 $5; for (j = 1; j < length(s); j += 2) out = out substr(s, j + 1, 1) substr(s, j, 1)
    print out }')
leftovers=$(grep -n -i -e 'galax' -e "$new_code" -e "$packed" "$prefix/system.reg" "$prefix/user.reg" | grep -v -i 'galaxy-rotation\\\\galaxy-rotation' || true)
[ -z "$leftovers" ] || { echo "$leftovers"; fail "registry entries of the program are left in the prefix"; }
echo "msi: /qn over an older version replaces it; files, Start-menu entry, .galaxie type (a lesson opened through it) and the installed programs' entry with version, publisher and size; no downgrade; /x /qn leaves nothing in the prefix"
