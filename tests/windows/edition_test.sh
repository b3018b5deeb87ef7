#!/bin/sh
# What `make windows` lays out for a school, checked as files:
#   - the zip holds one folder with every observed curve the Debian package ships (the README
#     says they are there), the admin's guide, LIESMICH.txt and README.txt as Windows text (CR LF, BOM);
#   - its binaries are stripped, and their symbols are kept in the build's debug/ folder;
#   - the opsi product names the files the build makes: its version, the MSI beside its scripts
#     (the very MSI of the build), the MSI's product code in the uninstall script, msiexec with
#     /qn and the exit code checked in both scripts;
#   - `galaxy-rotation.exe --help` under Wine names no man page but LIESMICH.txt, which lists the
#     Qt options the help mentions.
# Usage: edition_test.sh <Windows build folder> <source folder> <Wine prefix>
set -eu
build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
mkdir -p "$3"
prefix=$(cd "$3" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$here/install_steps.sh"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=galaxy-rotation-$version-windows-x64

# --- the zip -------------------------------------------------------------------------------------
mkdir "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$build/$name.zip")
[ "$(ls "$work/zip")" = "$name" ] || fail "the zip does not hold the one folder $name"
folder=$work/zip/$name
expected=$(cd "$source_dir/assets/galaxies" && ls *.txt | sort)
shipped=$(cd "$folder/galaxies" && ls | sort)
[ "$expected" = "$shipped" ] || fail "galaxies/ in the zip holds $(echo "$shipped" | wc -l) files, not the $(echo "$expected" | wc -l) curves and table"
for f in $expected; do cmp -s "$source_dir/assets/galaxies/$f" "$folder/galaxies/$f" || fail "galaxies/$f differs from its source"; done
for text in LIESMICH.txt README.txt Installation-in-der-Schule.txt; do
    [ -f "$folder/$text" ] || fail "no $text in the zip"
    [ "$(head -c 3 "$folder/$text" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "$text has no byte-order mark"
    ! grep -q "$(printf '[^\r]$')" "$folder/$text" || fail "$text has lines without CR LF"
done
tr -d '\r' < "$folder/Installation-in-der-Schule.txt" | tail -c +4 |
    cmp -s - "$source_dir/docs/Installation-in-der-Schule.md" || fail "the guide in the zip is not docs/Installation-in-der-Schule.md"

# --- stripped, symbols kept -------------------------------------------------------------------------
binaries=$(cd "$folder" && find . -type f \( -iname '*.exe' -o -iname '*.dll' \) | sed 's|^\./||' | sort)
[ -n "$binaries" ] || fail "no binaries in the zip"
for binary in $binaries; do
    ! x86_64-w64-mingw32-objdump -h "$folder/$binary" | grep -q ' \.debug_' || fail "$binary in the zip carries debugging sections"
    debug=$build/debug/$(echo "$binary" | tr '/' '_').debug
    [ -s "$debug" ] || fail "no symbols of $binary kept in debug/"
    x86_64-w64-mingw32-objdump -h "$folder/$binary" | grep -q '\.gnu_debuglink' || fail "$binary does not name its symbols' file"
done
x86_64-w64-mingw32-objdump -h "$build/debug/galaxy-rotation.exe.debug" | grep -q ' \.debug_info' ||
    fail "the program's symbols file holds no debugging information"

# --- the opsi product ---------------------------------------------------------------------------------
opsi=$build/galaxy-rotation-$version-opsi
msi=galaxy-rotation-$version-x64.msi
code=$(msiinfo export "$build/$msi" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p')
[ -n "$code" ] || fail "the MSI has no product code"
control=$(tr -d '\r' < "$opsi/OPSI/control")
echo "$control" | grep -qx 'id: galaxy-rotation' || fail "OPSI/control has no product id galaxy-rotation"
echo "$control" | grep -qx "version: $version" || fail "OPSI/control does not name version $version"
echo "$control" | grep -qx 'setupScript: setup.opsiscript' || fail "OPSI/control names no setup script"
echo "$control" | grep -qx 'uninstallScript: uninstall.opsiscript' || fail "OPSI/control names no uninstall script"
cmp -s "$build/$msi" "$opsi/CLIENT_DATA/$msi" || fail "CLIENT_DATA does not hold the build's $msi"
setup=$(tr -d '\r' < "$opsi/CLIENT_DATA/setup.opsiscript")
uninstall=$(tr -d '\r' < "$opsi/CLIENT_DATA/uninstall.opsiscript")
echo "$setup" | grep -qF "\"%ScriptPath%\\$msi\"" || fail "setup.opsiscript does not name $msi beside it"
echo "$setup" | grep -q '^msiexec /i "$MsiFile\$" /qn' || fail "setup.opsiscript does not run msiexec /i /qn"
echo "$uninstall" | grep -qF "\"$code\"" || fail "uninstall.opsiscript does not name the MSI's product code $code"
echo "$uninstall" | grep -q '^msiexec /x $ProductCode\$ /qn' || fail "uninstall.opsiscript does not run msiexec /x /qn"
for script in setup uninstall; do
    text=$(tr -d '\r' < "$opsi/CLIENT_DATA/$script.opsiscript")
    echo "$text" | grep -q 'getLastExitCode' || fail "$script.opsiscript does not read msiexec's exit code"
    echo "$text" | grep -q 'isFatalError' || fail "$script.opsiscript does not fail on a bad exit code"
    ! echo "$text" | grep -q '@[A-Z_]*@' || fail "$script.opsiscript has a placeholder left"
    ! grep -q "$(printf '[^\r]$')" "$opsi/CLIENT_DATA/$script.opsiscript" || fail "$script.opsiscript has lines without CR LF"
done

# --- the help on Windows --------------------------------------------------------------------------------
# German asked for, whatever language Wine's desktop speaks: LIESMICH.txt is German.
help=$(wine "$build/$name/galaxy-rotation.exe" --language de --help 2> /dev/null | tr -d '\r')
echo "$help" | grep -q '^Aufruf: galaxy-rotation' || fail "galaxy-rotation.exe --help printed no help"
english=$(wine "$build/$name/galaxy-rotation.exe" --language en --help 2> /dev/null | tr -d '\r')
echo "$english" | grep -q '^Usage: galaxy-rotation' || fail "galaxy-rotation.exe --language en --help is not English"
! echo "$english" | grep -q 'manual page' || fail "the English help on Windows points to a man page"
echo "$english" | grep -q 'README.txt' || fail "the English help on Windows does not name README.txt"
! echo "$help" | grep -q 'Handbuchseite' || fail "the help on Windows points to a man page"
echo "$help" | grep -q 'LIESMICH.txt' || fail "the help on Windows does not name LIESMICH.txt"
qt_options=$(echo "$help" | sed -n '/Standardoptionen von Qt/,/LIESMICH/p' | grep -o ' -[a-z][a-z]*' | sort -u)
[ -n "$qt_options" ] || fail "the help names no Qt options"
for option in $qt_options; do
    for readme in LIESMICH.txt README.txt; do
        grep -q -- "^ *$option " "$folder/$readme" || fail "$readme does not list the Qt option $option the help names"
    done
done
echo "edition: the zip holds every curve, the guide and stripped binaries (symbols in debug/); the opsi product names the build's MSI, its product code and checks msiexec's exit codes; --help names LIESMICH.txt (in English README.txt), which list Qt's options"
