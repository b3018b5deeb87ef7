#!/bin/sh
# The English translation is complete for the program as it is: a copy of the translation file
# is brought up to date with the sources as a developer would (translations/update.sh), which
# marks every text new in the program unfinished and every text gone vanished, and then checked
# text by text (translation_check).
#
#   sh translation_test.sh SOURCE-DIR TRANSLATION-CHECK LUPDATE
set -eu
source_dir=$1
check=$2
export LUPDATE=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$source_dir/translations/galaxy-rotation_en.ts" "$work/en.ts"
sh "$source_dir/translations/update.sh" "$work/en.ts" > "$work/lupdate.log" 2>&1 || {
    cat "$work/lupdate.log"
    echo "translation test: lupdate failed"
    exit 1
}
"$check" "$work/en.ts"
