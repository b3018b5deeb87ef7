#!/bin/sh
# Brings a translation file up to date with the program's texts: new texts are added as
# unfinished, texts no longer in the program are marked vanished, finished ones are kept.
# German is the language the texts are written in. Without an argument the English file of the
# repository is updated; the translation test passes a copy.
#
#   sh translations/update.sh [TS-FILE]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
ts=${1:-$root/translations/galaxy-rotation_en.ts}
[ $# -eq 0 ] || shift
lupdate=${LUPDATE:-$(command -v lupdate6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
[ -x "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
cd "$root"
# ShownText is the Qt-free core's translate(); GALAXY_TEXT_NOOP its QT_TRANSLATE_NOOP.
exec "$lupdate" -silent -locations none -no-ui-lines -extensions cpp,h \
    -source-language de_DE -target-language en_GB \
    -tr-function-alias translate+=ShownText,QT_TRANSLATE_NOOP+=GALAXY_TEXT_NOOP \
    "$@" assets basics measure model report riddle session theory ui views web widgets \
    -ts "$ts"
