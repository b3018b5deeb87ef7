#!/bin/sh
# The emulator of the Windows build's tests (their discovery and their runs): wine-run.sh, and
# once more when Wine itself failed to start the program. Under load Wine now and then cannot
# make the window its Qt needs for events ("CreateWindow() for QEventDispatcherWin32 internal
# window failed"), or the program ends at once without a word; a second start then runs it. A
# fault of the program shows in both runs, and only the second run's output and code count.
# Usage: wine-test.sh <prefix folder> <program.exe> [args]
set -u
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
started=$(date +%s)
"$here/wine-run.sh" "$@" > "$out" 2> "$err"
status=$?
if [ "$status" -ne 0 ]; then
    if grep -q 'QEventDispatcherWin32 internal window failed' "$out" "$err" ||
       { [ ! -s "$out" ] && [ ! -s "$err" ] && [ $(($(date +%s) - started)) -le 2 ]; }; then
        echo "wine-test: Wine failed to start $2; starting it once more" >&2
        "$here/wine-run.sh" "$@" > "$out" 2> "$err"
        status=$?
    fi
fi
cat "$out"
cat "$err" >&2
exit "$status"
