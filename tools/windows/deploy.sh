#!/bin/sh
# What a school gets, from a finished Windows build, all in the build folder (or another):
#   galaxy-rotation-<version>-windows-x64/      the folder (cmake --install, component windows)
#   galaxy-rotation-<version>-windows-x64.zip   that folder, zipped
#   galaxy-rotation-<version>-setup.exe         the German NSIS installer of the same files
#   galaxy-rotation-<version>-x64.msi           the MSI of the same files (msi.sh)
#   galaxy-rotation-<version>-opsi/             the opsi product with that MSI (opsi.sh)
#   debug/                                      the debugging symbols the binaries shipped without
# With SIGN_CERT and SIGN_KEY the program, the installer, its uninstaller and the MSI are signed
# (sign.sh).
# The DLLs are the ones the program and its Qt plugins import, found by walking their import
# tables with objdump, each DLL's own imports too; the Windows system DLLs are not ours to ship.
# Usage: deploy.sh <build folder> [output folder, the build folder unless named]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
build=$(cd "$1" && pwd)
mkdir -p "${2:-$1}"
out=$(cd "${2:-$1}" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "deploy: no project version in $build/CMakeCache.txt"; exit 1; }
name=galaxy-rotation-$version-windows-x64
stage=$out/$name
setup=$out/galaxy-rotation-$version-setup.exe
msi=$out/galaxy-rotation-$version-x64.msi
rm -rf "$stage" "$out/$name.zip" "$setup" "$msi" "$out/debug"
cmake --install "$build" --component windows --prefix "$stage" > /dev/null

# Qt's plugins: the Windows platform and the Vista style (the program draws its own look over
# it, as on Linux over Fusion, but Qt loads the platform's style first).
mkdir -p "$stage/platforms" "$stage/styles"
cp "$QT_PREFIX/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$QT_PREFIX/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"

# imports FILE: the DLL names its import table lists.
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }
# locate DLL: the file of that name (any case) in Qt's or MinGW's folders; nothing for a
# system DLL.
locate() {
    for d in "$QT_PREFIX/bin" $MINGW_DLL_DIRS; do
        found=$(find "$d" -maxdepth 1 -iname "$1" | head -n 1)
        if [ -n "$found" ]; then echo "$found"; return 0; fi
    done
    return 0
}
queue="$stage/galaxy-rotation.exe $stage/platforms/qwindows.dll $stage/styles/qwindowsvistastyle.dll"
shipped=""
while [ -n "$queue" ]; do
    set -- $queue
    file=$1
    shift
    queue="$*"
    for dll in $(imports "$file"); do
        lower=$(echo "$dll" | tr 'A-Z' 'a-z')
        case " $shipped " in *" $lower "*) continue ;; esac
        source=$(locate "$dll")
        [ -n "$source" ] || continue
        shipped="$shipped $lower"
        cp "$source" "$stage/"
        queue="$queue $stage/$(basename "$source")"
    done
done
echo "deploy: DLLs:$shipped"

# The licences, as Debian ships their texts.
lic=$stage/lizenzen
mkdir -p "$lic"
cp /usr/share/common-licenses/GPL-3 "$lic/GPL-3.txt"
cp /usr/share/common-licenses/LGPL-3 "$lic/LGPL-3.txt"
cp /usr/share/doc/libalglib-dev/copyright "$lic/ALGLIB.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$lic/MinGW-GCC.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$lic/MinGW-w64.txt"
cp /usr/share/doc/fonts-liberation2/copyright "$lic/OFL-1.1.txt"
# CC BY 4.0: the full legal code in Debian's copyright file of libuv (cmake's own dependency),
# whose stand-alone licence paragraph is taken whole, its Debian indentation removed.
awk 'BEGIN { RS = ""; ORS = "\n" }
     /^License: CC-BY-4.0\n/ && split($0, lines, "\n") > 2 {
         n = split($0, lines, "\n")
         for (i = 2; i <= n; i++) { l = lines[i]; sub(/^ /, "", l); if (l == ".") l = ""; print l }
         exit }' /usr/share/doc/libuv1/copyright > "$lic/CC-BY-4.0.txt"
grep -q "Attribution 4.0 International Public License" "$lic/CC-BY-4.0.txt" ||
    { echo "deploy: no CC BY 4.0 text found in /usr/share/doc/libuv1/copyright"; exit 1; }
# Windows' editors expect CRLF; the German and English texts get a byte-order mark for older
# Notepads.
for f in "$stage/LIESMICH.txt" "$stage/README.txt" "$stage/Installation-in-der-Schule.txt" "$lic"/*.txt; do
    sed 's/\r*$/\r/' "$f" > "$f.crlf" && mv "$f.crlf" "$f"
done
for f in "$stage/LIESMICH.txt" "$stage/README.txt" "$stage/Installation-in-der-Schule.txt"; do
    { printf '\357\273\277'; cat "$f"; } > "$f.bom" && mv "$f.bom" "$f"
done

# Stripped: the symbols and debugging sections are more than half of the folder (libstdc++ alone
# 23.7 MB of 24) and nothing a school's computer uses. They are kept in debug/ beside the build,
# each binary naming its file there (.gnu_debuglink), for a debugger pointed at that folder.
mkdir -p "$out/debug"
(cd "$stage" && find . -type f \( -iname '*.exe' -o -iname '*.dll' \) | sed 's|^\./||' | sort) |
while read -r binary; do
    debug=$out/debug/$(echo "$binary" | tr '/' '_').debug
    x86_64-w64-mingw32-objcopy --only-keep-debug "$stage/$binary" "$debug"
    x86_64-w64-mingw32-strip --strip-unneeded "$stage/$binary"
    (cd "$out/debug" && x86_64-w64-mingw32-objcopy --add-gnu-debuglink="$(basename "$debug")" "$stage/$binary")
done
echo "deploy: stripped, symbols in $out/debug"
"$here/sign.sh" "$stage/galaxy-rotation.exe"

# The zip: the folder itself at its top, so that unpacking gives one folder.
(cd "$out" && cmake -E tar cf "$name.zip" --format=zip "$name")
echo "deploy: $out/$name.zip"

# The installer: the uninstaller deletes exactly the files and folders listed here.
list=$out/installer-files.nsh
: > "$list"
(cd "$stage" && find . -type f | sed 's|^\./||' | sort) | while read -r f; do
    printf 'Delete "$INSTDIR\\%s"\n' "$(echo "$f" | tr '/' '\\')" >> "$list"
done
(cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | sort -r) | while read -r d; do
    printf 'RMDir "$INSTDIR\\%s"\n' "$(echo "$d" | tr '/' '\\')" >> "$list"
done
size_kb=$(du -sk "$stage" | cut -f 1)
# makensis signs the uninstaller before packing it, and the installer once written.
signing=""
[ -z "${SIGN_CERT:-}${SIGN_KEY:-}" ] || signing="-DSIGN_SCRIPT=$here/sign.sh"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILELIST="$list" -DSIZE_KB="$size_kb" \
    $signing -DOUTFILE="$setup" "$here/installer.nsi"
echo "deploy: $setup"

"$here/msi.sh" "$stage" "$version" "$msi"
"$here/sign.sh" "$msi"
echo "deploy: $msi"
"$here/opsi.sh" "$here/../../assets/windows/opsi" "$msi" "$version" "$out/galaxy-rotation-$version-opsi"
echo "deploy: $out/galaxy-rotation-$version-opsi"
