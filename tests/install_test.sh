#!/bin/sh
# The installed program as a desktop sees it: the binary, a valid menu entry in German under
# Education/Science that opens session files, its icon, and the session files' MIME type, in the
# usual places below the prefix.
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
grep -qx 'Exec=galaxy-rotation %f' "$entry" || fail "the entry does not start the program on a file"
grep -qx 'MimeType=application/x-galaxy-rotation-session;' "$entry" \
    || fail "the entry does not open session files"
grep -qx 'Icon=galaxy-rotation' "$entry" || fail "the entry does not name the icon"
grep -q '^Categories=.*Education;.*Science;' "$entry" || fail "the entry is not under Education/Science"
grep -qx 'Name=Galaxie-Rotation' "$entry" || fail "the entry has no German name"

# The MIME type, read by the desktop's own tools from the prefix alone: update-mime-database
# ignores elements it does not know without a word, so the database it builds is checked too.
types="$prefix/share/mime/packages/galaxy-rotation-session.xml"
[ -f "$types" ] || fail "no MIME type in share/mime/packages"
command -v xmllint > /dev/null || fail "xmllint is missing (package libxml2-utils)"
xmllint --noout "$types" || fail "the MIME type is not well-formed XML"
command -v update-mime-database > /dev/null \
    || fail "update-mime-database is missing (package shared-mime-info)"
command -v gio > /dev/null || fail "gio is missing (package libglib2.0-bin)"
export XDG_DATA_DIRS="$prefix/share" XDG_DATA_HOME="$prefix/no-user-data" GIO_USE_VFS=local
complaints=$(update-mime-database "$prefix/share/mime" 2>&1) || fail "update-mime-database failed"
[ -z "$complaints" ] || fail "update-mime-database: $complaints"
type=application/x-galaxy-rotation-session
grep -qx "$type application/json" "$prefix/share/mime/subclasses" \
    || fail "the session type is not a kind of JSON"
grep -q '<comment xml:lang="de">Galaxie-Rotation-Sitzung</comment>' \
    "$prefix/share/mime/$type.xml" || fail "the session type has no German name"
grep -qx "$type:galaxy-rotation" "$prefix/share/mime/icons" || fail "the session type has no icon"

# The start of a session as the program writes it: indented JSON, keys in alphabetical order,
# so "format" comes after a few others.
session='{
    "cubeVisible": true,
    "disc": {
        "densityPosition": 50,
        "scaleLengthPosition": 50,
        "seed": 2026
    },
    "fittingPanelOpen": false,
    "format": "galaxy-rotation-session",
    "infoBoxOpen": false,
    "measurements": [
    ]
}'
printf '%s\n' "$session" > "$prefix/x.galaxie"
printf '%s\n' "$session" > "$prefix/stunde"
other='{
    "seed": 2026
}'
printf '%s\n' "$other" > "$prefix/andere"
printf '%s\n' "$other" > "$prefix/andere.galaxie"
content_type() {
    gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
[ "$(content_type "$prefix/x.galaxie")" = "$type" ] || fail "x.galaxie is not seen as a session"
# By its ending alone, so that the program is the one to say what is wrong with a damaged file.
[ "$(content_type "$prefix/andere.galaxie")" = "$type" ] || fail "the ending *.galaxie is not seen"
# Without the ending, by its content; and not every JSON file is a session.
[ "$(content_type "$prefix/stunde")" = "$type" ] || fail "a session without its ending is not seen"
[ "$(content_type "$prefix/andere")" != "$type" ] || fail "any JSON file is taken for a session"

# The installed program answers on the command line as such programs do, before any window.
program="$prefix/bin/galaxy-rotation"
"$program" --version | grep -qx 'galaxy-rotation [0-9][0-9.]*' || fail "--version does not name the version"
# In the language asked for, whatever the desktop of the machine running the test speaks.
"$program" --language de --help | grep -q '^Aufruf: galaxy-rotation' || fail "--help does not show the German usage"
"$program" --language en --help | grep -q '^Usage: galaxy-rotation' || fail "--help does not show the English usage"
for case in "de Startwert" "en seed"; do
    set -- $case
    status=0
    "$program" --language "$1" --seed 12x 2> "$prefix/err" || status=$?
    [ "$status" -eq 2 ] || fail "a bad seed ends with $status, not 2 ($1)"
    grep -q "$2" "$prefix/err" || fail "a bad seed gives no message in the language $1"
done

echo "installed below $prefix: program, menu entry, icon and session MIME type; --version and --help"
