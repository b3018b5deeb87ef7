#!/bin/sh
# Start-up benchmark: how long after its launch each program first shows its window, and its
# peak resident memory, for the program and for an empty Qt window of the same size started the
# same way (bench/empty_window.cpp). Both run alternately RUNS times on one virtual X server
# (after one unmeasured warm-up each, so that both find the libraries in the page cache); the
# table shows medians. Times in ms; memory in MB of 10^6 bytes, from /usr/bin/time's %M.
#
#   bench/startup.sh [BUILD_DIR [RUNS]]      defaults: build 21
set -eu
# awk reads and writes numbers with the locale's decimal separator: a German one breaks them.
export LC_ALL=C

BUILD=${1:-build}
RUNS=${2:-21}

if [ "${GALAXY_STARTUP_INNER:-}" != 1 ]; then
    exec env GALAXY_STARTUP_INNER=1 xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" "$BUILD" "$RUNS"
fi
unset QT_QPA_PLATFORM

PROGRAM=$BUILD/bench/galaxy-rotation-timed
EMPTY=$BUILD/bench/galaxy-empty-window
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# run PROGRAM TAG: one start, appending "ms" and "kB" to $WORK/TAG.ms and $WORK/TAG.kb.
run() {
    GALAXY_LAUNCH_NS=$(date +%s%N) \
        /usr/bin/time -f %M -o "$WORK/rss" "$1" 2>"$WORK/err" >/dev/null
    ms=$(sed -n 's/^first-shown-ms //p' "$WORK/err")
    if [ -z "$ms" ]; then
        echo "$1 did not report its first shown window:" >&2
        cat "$WORK/err" >&2
        exit 1
    fi
    [ "$2" = warmup ] && return 0
    echo "$ms" >>"$WORK/$2.ms"
    tail -n 1 "$WORK/rss" >>"$WORK/$2.kb"
}

median() {
    sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

run "$EMPTY" warmup
run "$PROGRAM" warmup
i=0
while [ "$i" -lt "$RUNS" ]; do
    run "$EMPTY" empty
    run "$PROGRAM" program
    i=$((i + 1))
done

empty_ms=$(median "$WORK/empty.ms")
program_ms=$(median "$WORK/program.ms")
empty_kb=$(median "$WORK/empty.kb")
program_kb=$(median "$WORK/program.kb")

awk -v em="$empty_ms" -v pm="$program_ms" -v ek="$empty_kb" -v pk="$program_kb" -v n="$RUNS" '
BEGIN {
    printf "Start-up, medians of %d runs          first shown (ms)   peak memory (MB)\n", n
    printf "  empty Qt window (reference)       %10.1f         %10.1f\n", em, ek * 1024 / 1e6
    printf "  galaxy-rotation                   %10.1f         %10.1f\n", pm, pk * 1024 / 1e6
    printf "  program / reference               %10.2f   (target <= 1.50)\n", pm / em
    printf "  peak memory target                            %s   (<= 60 MB)\n",
           (pk * 1024 / 1e6 <= 60) ? "held" : "missed"
}'
printf '  all runs (ms, kB): empty %s | program %s\n' \
    "$(paste -sd' ' "$WORK/empty.ms") / $(paste -sd' ' "$WORK/empty.kb")" \
    "$(paste -sd' ' "$WORK/program.ms") / $(paste -sd' ' "$WORK/program.kb")"
