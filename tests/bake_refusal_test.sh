#!/bin/sh
# The build tool that bakes the pictures refuses a translation: it ends with an error, says why,
# and writes no source file.
#   sh bake_refusal_test.sh <galaxy-bake-pictures> <translation.qm> <words of the reason>
set -u
tool=$1
translation=$2
reason=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if QT_QPA_PLATFORM=offscreen "$tool" "$out/baked.cpp" "$translation" 2> "$out/err"; then
    echo "FAILED: $translation was taken"
    exit 1
fi
grep -q "$reason" "$out/err" || { echo "FAILED: the reason given is not \"$reason\":"; cat "$out/err"; exit 1; }
[ ! -e "$out/baked.cpp" ] || { echo "FAILED: a source file was written"; exit 1; }
echo "refused: $(grep "$reason" "$out/err")"
