#!/bin/sh
# All benchmark figures in one table, each beside the floor or reference it is judged against,
# measured in the same run: medians of interleaved repetitions, then the start-up benchmark at
# 100 % and at 200 % zoom.
#
#   bench/report.sh [BUILD_DIR [REPETITIONS [STARTUP_RUNS]]]      defaults: build 9 21
set -eu
cd "$(dirname "$0")/.."
# awk reads and writes numbers with the locale's decimal separator: a German one breaks them.
export LC_ALL=C
BUILD=${1:-build}
REPS=${2:-9}
RUNS=${3:-21}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$BUILD/bench/galaxy-bench" --benchmark_repetitions="$REPS" \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_format=csv > "$work/bench.csv" 2> "$work/bench.err" ||
    { cat "$work/bench.err" >&2; exit 1; }
sh bench/startup.sh "$BUILD" "$RUNS" > "$work/startup.txt"

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
echo "Machine: $cpu, $(nproc) cores; medians of $REPS interleaved repetitions, start-up of $RUNS runs each"
echo
awk -F, -v startup="$work/startup.txt" '
function ms(time, unit) {
    return unit == "ns" ? time / 1e6 : unit == "us" ? time / 1e3 : unit == "s" ? time * 1e3 : time
}
function show(v) { return v < 1 ? sprintf("%.3f ms", v) : v < 10 ? sprintf("%.2f ms", v) : sprintf("%.1f ms", v) }
function row(what, name, against, refname, refvalue, target,    v, r) {
    v = median[name]
    if (v == "") { printf "| %s | (missing) | | | | |\n", what; return }
    if (against == "") { printf "| %s | %s | — | | | %s |\n", what, show(v), target; return }
    r = refname != "" ? median[refname] : refvalue
    if (r == "") { printf "| %s | %s | %s | (missing) | | %s |\n", what, show(v), against, target; return }
    printf "| %s | %s | %s | %s | %.2f× | %s |\n", what, show(v), against, show(r), v / r, target
}
NR > 1 && $1 ~ /_median"$/ {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
    median[name] = ms($3, $5)
}
END {
    while ((getline line < startup) > 0) {
        n = split(line, f, " ")
        if (line ~ /^  empty Qt window at 100 %/) { emptyMs = f[n - 1]; emptyMb = f[n] }
        if (line ~ /^  galaxy-rotation at 100 %/) { programMs = f[n - 1]; programMb = f[n] }
        if (line ~ /^  empty Qt window at 200 %/) { empty200Ms = f[n - 1]; empty200Mb = f[n] }
        if (line ~ /^  galaxy-rotation at 200 %/) { program200Ms = f[n - 1]; program200Mb = f[n] }
    }
    print "| figure | median | against | its median | ratio | target |"
    print "|---|---|---|---|---|---|"
    row("generation, start disc", "BM_GenerateGalaxy/start", "bare draws, one per cell", "BM_RandomDraws", "", "")
    row("generation, largest disc", "BM_GenerateGalaxy/largest", "bare draws, one per cell", "BM_RandomDraws", "", "")
    row("generation, largest disc", "BM_GenerateGalaxy/largest", "literal two-pass reference", "BM_GenerateLiteral/largest", "", "")
    row("3D view, start disc", "BM_Draw3DView/start", "", "", "", "")
    row("3D view, largest disc", "BM_Draw3DView/largest", "bare rotate-project-plot", "BM_RotateProjectFloor/largest", "", "")
    row("face-on view, largest disc", "BM_DrawFaceOnView/largest", "bare pixel loop", "BM_FaceOnFloor/largest", "", "")
    row("face-on repaint at 150 %, largest disc", "BM_FaceOnRepaintAtZoom/largest/150", "the same at 100 %", "BM_FaceOnRepaintAtZoom/largest/100", "", "")
    row("main info box drawn for the screen at 150 % (its first showing)", "BM_FixedPictureForScreen/5/150", "", "", "", "")
    row("main info box drawn for the screen at 250 %", "BM_FixedPictureForScreen/5/250", "", "", "", "")
    row("fitting chart drawn for the screen at 150 %", "BM_FixedPictureForScreen/0/150", "", "", "", "")
    row("MeasureAtProbe, start disc", "BM_MeasureAtProbe/start", "", "", "", "")
    row("MeasureAtProbe, largest disc", "BM_MeasureAtProbe/largest", "bare sqrt-and-division loop", "BM_ForceSumFloor/largest", "", "≤ 1.3×")
    row("press on the view, largest disc", "BM_PressOnView/largest", "one 60 Hz frame", "", 1000 / 60, "well under 1×")
    row("opening a session, 500 points, largest disc", "BM_OpenSession/largest_500", "generation of that disc alone", "BM_GenerateGalaxy/largest_session_seed", "", "≤ 1.3×")
    row("saving that session", "BM_SaveSession/largest_500", "target", "", 5, "< 5 ms")
    row("exporting its measurements as CSV", "BM_ExportCsv/largest_500", "target", "", 5, "< 5 ms")
    row("a refused session file on screen, its format markup", "BM_RefusedSessionShown/markup/manual_time", "target", "", 100, "< 100 ms")
    row("a refused session file on screen, its format 20,000 lines", "BM_RefusedSessionShown/20000_lines/manual_time", "target", "", 100, "< 100 ms")
    row("a refused session file on screen, its format 900 kB", "BM_RefusedSessionShown/900kB/manual_time", "target", "", 100, "< 100 ms")
    row("recovery file of that lesson (100 KiB), written through Flush()", "BM_RecoveryWrite/100KiB/real_time", "target", "", 5, "< 5 ms")
    row("undo of a measurement, 500 points, largest disc", "BM_UndoMeasurement/largest_500", "target", "", 5, "< 5 ms")
    row("undo of a regeneration, largest disc (the disc before kept)", "BM_UndoRegeneration/largest", "generation of that disc alone", "BM_GenerateUndoneDisc/largest", "", "≤ 1.1×")
    row("undo two regenerations back, its disc copied from the archive", "BM_UndoRegeneration/largest_archived", "generation of that disc alone", "BM_GenerateUndoneDisc/largest", "", "≤ 1.1×")
    row("undo further back than the archive holds, its disc generated again", "BM_UndoRegeneration/largest_generated", "generation of that disc alone", "BM_GenerateUndoneDisc/largest", "", "≤ 1.1×")
    row("500th press with the recovery file, largest disc", "BM_PressAt500WithRecovery/largest", "target", "", 2, "< 2 ms")
    row("Schedule() of the recovery file, on the path of a press", "BM_RecoverySchedule", "target", "", 2, "far under 2 ms")
    row("the share of the GUI thread in a due recovery write", "BM_RecoveryOnGuiThread/100KiB", "target", "", 2, "far under 2 ms")
    row("DrawTheoreticalCurve, start values", "BM_DrawTheoreticalCurve/start", "target", "", 1, "≤ 1 ms")
    row("DrawTheoreticalCurve, extreme sliders", "BM_DrawTheoreticalCurve/extreme", "target", "", 1, "≤ 1 ms")
    row("DrawTheoreticalCurve, a = 0.01 kpc", "BM_DrawTheoreticalCurve/tiny", "target", "", 1, "≤ 1 ms")
    row("DrawTheoreticalCurve, every comparison on", "BM_DrawTheoreticalCurve/compared", "target", "", 1, "< 1 ms")
    row("fitting-slider step, every overlay and both charts", "BM_ComparisonSliderStep", "target", "", 1, "< 1 ms")
    row("the same step on the grown chart of UGC 2953", "BM_GrownChartSliderStep", "target", "", 1, "< 1 ms")
    row("switching galaxies in the comparison", "BM_SwitchGalaxy", "target", "", 5, "< 5 ms")
    row("automatic fit, 500 measurements", "BM_AutomaticFit/500", "target", "", 10, "< 10 ms")
    row("Messprotokoll as PDF, 500 measurements, every chart", "BM_ReportPdf/500_every_chart", "target", "", 300, "< 300 ms")
    row("the three worksheets with their answer keys", "BM_Worksheets/start_disc", "target", "", 300, "< 300 ms")
    row("halo fit to NGC 3198 (43 points)", "BM_HaloFit/NGC3198", "target", "", 10, "< 10 ms")
    row("halo fit with Υ free on its own visible mass, UGC 2953 (115 points, the largest)", "BM_GalaxyHaloFit/UGC02953/UpsilonFree", "target", "", 10, "< 10 ms")
    row("the same with Υ held", "BM_GalaxyHaloFit/UGC02953/UpsilonHeld", "target", "", 10, "< 10 ms")
    row("halo fit with Υ free, NGC 3198 (43 points)", "BM_GalaxyHaloFit/NGC3198/UpsilonFree", "target", "", 10, "< 10 ms")
    median["startup"] = programMs; median["empty"] = emptyMs
    median["startup200"] = program200Ms; median["empty200"] = empty200Ms
    row("first window shown at 100 %", "startup", "empty Qt window at 100 %", "empty", "", "≤ 1.5×")
    row("first window shown at 200 %", "startup200", "empty Qt window at 200 %", "empty200", "", "≤ 1.5×")
    printf "| peak resident memory at 100 %% | %.1f MB | empty Qt window at 100 %% | %.1f MB | %.2f× | ≤ 60 MB |\n",
           programMb, emptyMb, programMb / emptyMb
    printf "| peak resident memory at 200 %% | %.1f MB | empty Qt window at 200 %% | %.1f MB | %.2f× | |\n",
           program200Mb, empty200Mb, program200Mb / empty200Mb
}' "$work/bench.csv"
