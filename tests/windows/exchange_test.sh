#!/bin/sh
# A lesson's files travel between the Linux and the Windows build: the same seed must give the
# same session and CSV bytes in both, and each build must read the other's files to the same
# values, exactly.
# Usage: exchange_test.sh <Linux file_exchange> <Windows file_exchange.exe> <Wine prefix>
set -eu
linux_tool=$1
windows_tool=$2
prefix=$3
wine_run=$(cd "$(dirname "$0")/../../tools/windows" && pwd)/wine-run.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
windows() { "$wine_run" "$prefix" "$windows_tool" "$@" | tr -d '\r'; }

mkdir "$work/linux" "$work/windows"
"$linux_tool" write 2026 "$work/linux"
windows write 2026 "$work/windows"
for f in stunde.galaxie messwerte.csv; do
    [ -s "$work/windows/$f" ] || fail "the Windows build wrote no $f"
    cmp "$work/linux/$f" "$work/windows/$f" || fail "$f differs between the Linux and the Windows build (seed 2026)"
done

for from in linux windows; do
    "$linux_tool" read "$work/$from/stunde.galaxie" "$work/$from/messwerte.csv" > "$work/$from-read-by-linux"
    windows read "$work/$from/stunde.galaxie" "$work/$from/messwerte.csv" > "$work/$from-read-by-windows"
done
# Six measurements in the session and six rows in the CSV, with speeds that are not all alike.
[ "$(grep -c '^session ' "$work/linux-read-by-linux")" -eq 6 ] || fail "the session does not hold 6 measurements"
[ "$(grep -c '^csv ' "$work/linux-read-by-linux")" -eq 6 ] || fail "the CSV does not hold 6 rows"
[ "$(grep '^session ' "$work/linux-read-by-linux" | cut -d ' ' -f 6 | sort -u | wc -l)" -eq 6 ] ||
    fail "the six speeds are not six different values"
for reading in linux-read-by-windows windows-read-by-linux windows-read-by-windows; do
    diff "$work/linux-read-by-linux" "$work/$reading" || fail "$reading differs from the Linux build reading its own files"
done

# A damaged session is refused by the Windows build too, with the German message.
printf '{"format": "galaxy-rotation-session", "version": 1' > "$work/kaputt.galaxie"
if "$wine_run" "$prefix" "$windows_tool" read "$work/kaputt.galaxie" "$work/linux/messwerte.csv" > /dev/null 2> "$work/refused"; then
    fail "the Windows build read a damaged session"
fi
grep -q "kann nicht geöffnet werden" "$work/refused" || { cat "$work/refused"; fail "no German message for a damaged session"; }
echo "exchange: session and CSV of seed 2026 byte for byte alike from both builds, each read by the other to the same values"
