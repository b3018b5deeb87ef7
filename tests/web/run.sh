#!/bin/sh
# `make test-web`: the web edition in Debian's headless Chromium (e2e.js) beside the Linux build
# doing the same lesson under a virtual X server (linux_reference.sh); then the files compared
# byte for byte and the screens pixel for pixel.
# Usage: run.sh <Linux build folder> <web build folder>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
linux_build=$(cd "$1" && pwd)
site=$(cd "$2/site" && pwd)
pixels=$linux_build/tests/png_pixels
work=$(mktemp -d)
server=""
cleanup() { [ -z "$server" ] || kill "$server" 2> /dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAILED: $*"; [ -z "${GALAXY_KEEP_WEB_TEST:-}" ] || cp -r "$work" "$GALAXY_KEEP_WEB_TEST"; exit 1; }

# playwright-core as the lock file pins it; `npm ci` never downloads a browser.
if [ ! -f "$here/node_modules/playwright-core/package.json" ] ||
   [ "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]; then
    (cd "$here" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi

# The folder served as a school's server would serve it; the port is the system's choice.
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$site" > "$work/server.log" 2>&1 &
server=$!
port=""
for _ in $(seq 100); do
    port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$work/server.log" | head -n 1)
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || fail "the local web server did not start: $(cat "$work/server.log")"

echo "web: the Linux build's lesson"
sh "$here/linux_reference.sh" "$linux_build/galaxy-rotation" "$pixels" "$work" ||
    fail "the Linux build's lesson"
echo "web: the same lesson in Chromium"
node "$here/e2e.js" "http://127.0.0.1:$port/index.html" "$work" "$pixels" || fail "in Chromium"

cmp "$work/linux.galaxie" "$work/web.galaxie" ||
    fail "the session downloaded differs from the Linux build's"
cmp "$work/linux.csv" "$work/web.csv" ||
    fail "the table's rows (the CSV downloaded) differ from the Linux build's"
# The Messprotokoll downloaded: the header the class gave in the prompts, and the table's rows
# exactly as the Linux build's report has them; the second after "Protokollkopf ändern …".
rows() { pdftotext -layout "$1" - | grep -E '^ *[0-9]+ +[0-9][0-9,.]* +[0-9][0-9,.E+-]* +[0-9][0-9,.]* *$' |
         sed 's/  */ /g; s/^ //'; }
rows "$work/linux.pdf" > "$work/linux-rows.txt"
rows "$work/web-protokoll.pdf" > "$work/web-rows.txt"
[ "$(wc -l < "$work/web-rows.txt")" = 5 ] || fail "the PDF downloaded holds $(wc -l < "$work/web-rows.txt") table rows, not 5"
cmp "$work/linux-rows.txt" "$work/web-rows.txt" || fail "the PDF's table rows differ from the Linux build's report"
pdftotext "$work/web-protokoll.pdf" "$work/web-protokoll.txt"
for field in "Anna Schmidt, Ben Öztürk" "10b" "4. Januar 2027" "Startwert" "2026" "Auswertung und Deutung"; do
    grep -qF "$field" "$work/web-protokoll.txt" || fail "the PDF downloaded lacks „$field“"
done
pdftotext "$work/web-protokoll-2.pdf" "$work/web-protokoll-2.txt"
grep -qF "11a" "$work/web-protokoll-2.txt" && ! grep -qF "10b" "$work/web-protokoll-2.txt" ||
    fail "the header changed in the browser is not in the next PDF"
echo "web: the Messprotokoll downloaded holds the header and the Linux build's table rows"

# The lesson offered back holds the three measurements pressed before the reload.
python3 - "$work/web.galaxie" "$work/recovered.galaxie" <<'PY' || fail "the recovered lesson"
import json, sys
five = json.load(open(sys.argv[1]))["measurements"]
recovered = json.load(open(sys.argv[2]))["measurements"]
sys.exit(0 if recovered == five[:3] else 1)
PY

# region NAME ORIGIN-FILE OUT: the layout (1001 × 713) cut out of a screen.
region() { read -r x y < "$2"; convert "$1" -crop "1001x713+$x+$y" +repage "PNG24:$3"; }
differing() { compare -metric AE "$1" "$2" "$3" 2>&1 || true; }
region "$work/reopened.png" "$work/reopen-opening-origin" "$work/cut-reopened.png"
region "$work/measured.png" "$work/opening-origin" "$work/cut-measured-web.png"
same=$(differing "$work/cut-reopened.png" "$work/cut-measured-web.png" "$work/diff-reopened.png")
[ "$same" = 0 ] || fail "the session opened again shows $same pixels unlike the lesson saved"

# The browser's screens beside the Linux build's at 100 %. Qt's text in the browser is drawn
# by the FreeType Qt brings, where Linux uses the system's: a few pixels of a glyph's edge
# (three, one step of one colour, when this was written) may differ. The count is reported,
# and more than 100 (a word drawn otherwise) fails.
for screen in start measured fitting; do
    region "$work/linux-$screen.png" "$work/linux-opening-origin" "$work/cut-$screen-linux.png"
    region "$work/$screen.png" "$work/opening-origin" "$work/cut-$screen-web.png"
    n=$(differing "$work/cut-$screen-linux.png" "$work/cut-$screen-web.png" "$work/diff-$screen.png")
    echo "web: $screen: $n of 713713 pixels differ from the Linux build's"
    [ "$n" -le 100 ] || fail "$screen: $n pixels differ from the Linux build's"
done
[ -z "${GALAXY_KEEP_WEB_TEST:-}" ] || cp -r "$work" "$GALAXY_KEEP_WEB_TEST"
echo "web: the browser's lesson is the Linux build's"
