// The theoretical curve as a step of the scale-length slider draws it, by turns one position
// up and back: the synchronous repaint of the chart area, both value boxes, 560 × 4 Bessel
// evaluations (or the large-y series), which a step of the density slider alone takes from the
// step before, and 560 segments onto the fitting panel's surface, in the open panel of a
// shown window.
//   /start    the start values, Σ0 = 0.34 kg/m², a = 3 kpc
//   /extreme  both sliders at their maxima, most of the curve clipped above the chart
//   /tiny     a = 0.01 kpc, where the outer steps run on the series
//   /compared the start values with every comparison on: Kepler's curve, NGC 3198's 43 markers
//             with error bars, its visible mass with gas and stars alone, the halo and
//             visible mass plus halo, the radial acceleration relation, and the legend

#include <memory>

#include <benchmark/benchmark.h>

#include "theory/disc_curve.h"
#include "widgets/error_report.h"
#include "ui/form1.h"

namespace galaxy {
namespace {

int errorCount = 0;

// One window for all cases, with the panel open as after "Kurvenanpassung". It is never
// destroyed: widgets must go before the application object, which main() owns.
TForm1& Window()
{
    static TForm1* const form = [] {
        SetErrorSink([](const QString&) { ++errorCount; });
        auto* f = new TForm1(20261215);
        f->show();
        f->Button9->Click();
        f->Button8->Click();
        return f;
    }();
    return *form;
}

void DrawCurve(benchmark::State& state, int densityPosition, int scalePosition)
{
    TForm1& form = Window();
    form.ScrollBar6->SetPosition(densityPosition);
    form.ScrollBar5->SetPosition(scalePosition);
    const int other = scalePosition < kMaxCurveScalePosition ? scalePosition + 1 : scalePosition - 1;
    const int errorsBefore = errorCount;
    for (auto _ : state) {
        // The slider's handler draws the curve.
        form.ScrollBar5->SetPosition(form.ScrollBar5->Position() == scalePosition ? other : scalePosition);
        benchmark::DoNotOptimize(form.PaintBox5->Layer().constBits());
        benchmark::ClobberMemory();
    }
    if (errorCount != errorsBefore) {
        state.SkipWithError("the curve reported an error");
    }
}

void BM_CurveStart(benchmark::State& state) { DrawCurve(state, 34, 300); }
void BM_CurveExtreme(benchmark::State& state) { DrawCurve(state, 400, 600); }
void BM_CurveTiny(benchmark::State& state) { DrawCurve(state, 250, 1); }
void BM_CurveCompared(benchmark::State& state)
{
    ComparisonChoice everything;
    everything.kepler = true;
    everything.galaxyName = "NGC3198";
    everything.components = true;
    everything.relation = true;
    everything.halo = true;
    Window().SetComparison(everything);
    DrawCurve(state, 34, 300);
    Window().SetComparison({});
}

const auto* const kStart =
    benchmark::RegisterBenchmark("BM_DrawTheoreticalCurve/start", BM_CurveStart)
        ->Unit(benchmark::kMicrosecond);
const auto* const kExtreme =
    benchmark::RegisterBenchmark("BM_DrawTheoreticalCurve/extreme", BM_CurveExtreme)
        ->Unit(benchmark::kMicrosecond);
const auto* const kTiny =
    benchmark::RegisterBenchmark("BM_DrawTheoreticalCurve/tiny", BM_CurveTiny)
        ->Unit(benchmark::kMicrosecond);
const auto* const kCompared =
    benchmark::RegisterBenchmark("BM_DrawTheoreticalCurve/compared", BM_CurveCompared)
        ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace galaxy
