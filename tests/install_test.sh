#!/bin/sh
# The installed program as a desktop sees it: the binary, a valid menu entry in German under
# Education/Science, and its icon, in the usual places below the prefix.
# Usage: install_test.sh <build folder>
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" > /dev/null
fail() { echo "$*"; exit 1; }

[ -x "$prefix/bin/galaxy-rotation" ] || fail "no program in $prefix/bin"
entry="$prefix/share/applications/galaxy-rotation.desktop"
[ -f "$entry" ] || fail "no menu entry in share/applications"
[ -f "$prefix/share/icons/hicolor/scalable/apps/galaxy-rotation.svg" ] || fail "no icon"
command -v desktop-file-validate > /dev/null || fail "desktop-file-validate is missing (package desktop-file-utils)"
desktop-file-validate "$entry" || fail "the menu entry is not valid"
grep -qx 'Exec=galaxy-rotation' "$entry" || fail "the entry does not start the program"
grep -qx 'Icon=galaxy-rotation' "$entry" || fail "the entry does not name the icon"
grep -q '^Categories=.*Education;.*Science;' "$entry" || fail "the entry is not under Education/Science"
grep -qx 'Name=Galaxie-Rotation' "$entry" || fail "the entry has no German name"
echo "installed below $prefix: program, menu entry and icon"
