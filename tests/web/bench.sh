#!/bin/sh
# `make bench-web`: the web edition's figures in headless Chromium beside the Linux build's from
# the same program text, as ratios, with their targets; and the size of the folder to serve.
# Usage: bench.sh <Linux build folder> <web build folder>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
linux_build=$(cd "$1" && pwd)
web_build=$(cd "$2" && pwd)
work=$(mktemp -d)
server=""
cleanup() { [ -z "$server" ] || kill "$server" 2> /dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
if [ ! -f "$here/node_modules/playwright-core/package.json" ]; then
    (cd "$here" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$web_build" > "$work/server.log" 2>&1 &
server=$!
port=""
for _ in $(seq 100); do
    port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$work/server.log" | head -n 1)
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || { echo "the local web server did not start"; exit 1; }

QT_QPA_PLATFORM=offscreen "$linux_build/web-bench/galaxy-speed" 2> /dev/null | grep -v '^done$' > "$work/native"
node "$here/bench.js" "http://127.0.0.1:$port" "$work" "$linux_build/tests/png_pixels" > "$work/web"

raw=$(du -sb "$web_build/site" | cut -f 1)
packed=0
for f in $(find "$web_build/site" -type f); do
    packed=$((packed + $(gzip -9 -c "$f" | wc -c)))
done
printf '%-22s %12s %12s %8s   %s\n' figure "browser ms" "native ms" ratio target
awk -v OFS='' '
    NR == FNR { native[$1] = $2; next }
    {
        n = ($1 in native) ? native[$1] : "";
        ratio = (n != "" && n > 0) ? sprintf("%.2f", $2 / n) : "-";
        target = "";
        if ($1 == "first_frame") target = "< 3000 ms";
        if ($1 == "press_largest") target = "<= 3x native and < 16.7 ms";
        printf "%-22s %12.3f %12s %8s   %s\n", $1, $2, (n == "" ? "-" : sprintf("%.3f", n)), ratio, target
    }' "$work/native" "$work/web"
printf 'site folder: %s bytes, %s bytes gzip -9 (target < 10 MB compressed)\n' "$raw" "$packed"
