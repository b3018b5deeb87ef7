#!/bin/sh
# Start-up benchmark: how long after its launch each program first shows its window, and its
# peak resident memory, for the program and for an empty Qt window of the same size started the
# same way (bench/empty_window.cpp), at two zooms:
#
#   100 %  on a 1280 × 1024 virtual X server: the program with --zoom 1 (its automatic zoom
#          would pick 125 % there) against the empty window;
#   200 %  on a 2560 × 1600 virtual X server: the program with --zoom 2 against the empty window
#          with QT_SCALE_FACTOR=2, the same logical size drawn at twice the pixels.
#
# Both servers run side by side, and the four starts take turns RUNS times (after one unmeasured
# warm-up each, so that all find the libraries in the page cache): whatever slows the machine
# for a while slows every figure alike. The table shows medians. Times in ms; memory in MB of
# 10^6 bytes, from /usr/bin/time's %M. The settings folder is a fresh empty one, so that no
# zoom kept by an earlier run of the program interferes.
#
#   bench/startup.sh [BUILD_DIR [RUNS]]      defaults: build 21
set -eu
# awk reads and writes numbers with the locale's decimal separator: a German one breaks them.
export LC_ALL=C

BUILD=${1:-build}
RUNS=${2:-21}

# Two nested xvfb-runs, one per screen; each passes its server to the programs it starts in
# DISPLAY and XAUTHORITY, so the outer one's are kept before the inner one replaces them.
case "${GALAXY_STARTUP_STAGE:-}" in
'')
    exec env GALAXY_STARTUP_STAGE=at100 \
        xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" "$BUILD" "$RUNS"
    ;;
at100)
    exec env GALAXY_STARTUP_STAGE=at200 GALAXY_DISPLAY_100="$DISPLAY" \
        GALAXY_XAUTHORITY_100="$XAUTHORITY" \
        xvfb-run -a -s "-screen 0 2560x1600x24" sh "$0" "$BUILD" "$RUNS"
    ;;
esac
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
DISPLAY_100=$GALAXY_DISPLAY_100 XAUTHORITY_100=$GALAXY_XAUTHORITY_100
DISPLAY_200=$DISPLAY XAUTHORITY_200=$XAUTHORITY

PROGRAM=$BUILD/bench/galaxy-rotation-timed
EMPTY=$BUILD/bench/galaxy-empty-window
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir "$WORK/config"
export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"

# run TAG ZOOM [NAME=VALUE...] COMMAND [ARGUMENTS...]: one start, as env(1) runs it, on the
# server of ZOOM (100 or 200), appending "ms" and "kB" to $WORK/TAG.ms and $WORK/TAG.kb.
run() {
    tag=$1
    if [ "$2" = 100 ]; then
        display=$DISPLAY_100 xauthority=$XAUTHORITY_100
    else
        display=$DISPLAY_200 xauthority=$XAUTHORITY_200
    fi
    shift 2
    GALAXY_LAUNCH_NS=$(date +%s%N) /usr/bin/time -f %M -o "$WORK/rss" \
        env DISPLAY="$display" XAUTHORITY="$xauthority" "$@" 2>"$WORK/err" >/dev/null
    ms=$(sed -n 's/^first-shown-ms //p' "$WORK/err")
    if [ -z "$ms" ]; then
        echo "$* did not report its first shown window:" >&2
        cat "$WORK/err" >&2
        exit 1
    fi
    case $tag in warmup*) return 0 ;; esac
    echo "$ms" >>"$WORK/$tag.ms"
    tail -n 1 "$WORK/rss" >>"$WORK/$tag.kb"
}

median() {
    sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# round TAG_PREFIX: each of the four starts once; "warmup" keeps no figures.
round() {
    run "$1empty100" 100 "$EMPTY"
    run "$1program100" 100 "$PROGRAM" --zoom 1
    run "$1empty200" 200 QT_SCALE_FACTOR=2 "$EMPTY"
    run "$1program200" 200 "$PROGRAM" --zoom 2
}

round warmup
i=0
while [ "$i" -lt "$RUNS" ]; do
    round ""
    i=$((i + 1))
done

empty100_ms=$(median "$WORK/empty100.ms") empty100_kb=$(median "$WORK/empty100.kb")
program100_ms=$(median "$WORK/program100.ms") program100_kb=$(median "$WORK/program100.kb")
empty200_ms=$(median "$WORK/empty200.ms") empty200_kb=$(median "$WORK/empty200.kb")
program200_ms=$(median "$WORK/program200.ms") program200_kb=$(median "$WORK/program200.kb")

awk -v n="$RUNS" \
    -v em1="$empty100_ms" -v pm1="$program100_ms" -v ek1="$empty100_kb" -v pk1="$program100_kb" \
    -v em2="$empty200_ms" -v pm2="$program200_ms" -v ek2="$empty200_kb" -v pk2="$program200_kb" '
function mb(kb) { return kb * 1024 / 1e6 }
BEGIN {
    printf "Start-up, medians of %d runs              first shown (ms)   peak memory (MB)\n", n
    printf "  100 %%, 1280 x 1024:\n"
    printf "  empty Qt window at 100 %% (reference)  %10.1f         %10.1f\n", em1, mb(ek1)
    printf "  galaxy-rotation at 100 %%              %10.1f         %10.1f\n", pm1, mb(pk1)
    printf "  program / reference at 100 %%          %10.2f   (target <= 1.50)\n", pm1 / em1
    printf "  peak memory target                                %s   (<= 60 MB)\n",
           (mb(pk1) <= 60) ? "held" : "missed"
    printf "  200 %%, 2560 x 1600:\n"
    printf "  empty Qt window at 200 %% (reference)  %10.1f         %10.1f\n", em2, mb(ek2)
    printf "  galaxy-rotation at 200 %%              %10.1f         %10.1f\n", pm2, mb(pk2)
    printf "  program / reference at 200 %%          %10.2f   (target <= 1.50)\n", pm2 / em2
}'
for tag in empty100 program100 empty200 program200; do
    printf '  all runs of %s (ms / kB): %s / %s\n' "$tag" \
        "$(paste -sd' ' "$WORK/$tag.ms")" "$(paste -sd' ' "$WORK/$tag.kb")"
done
