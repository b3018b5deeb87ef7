// Cost of one measurement: the force sum with its correction at the start disc and at the
// largest disc, against the floor of a bare pass doing one square root and one division per
// star; and a whole press on the view of a shown window at the largest disc, mark, dot and
// table row included, which must answer well inside one 60 Hz frame.

#include <cmath>

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include "bench/bench_discs.h"
#include "measure/force_sum.h"
#include "widgets/error_report.h"
#include "ui/form1.h"

namespace galaxy {

namespace {

// A press about 10 kpc out, off both axes.
const ProbeState kProbe{ProbeXAt(363), ProbeYAt(230), ProbeRadiusAt(363, 230), 363, 230};

void MeasureAt(benchmark::State& state, const GalaxyModel& m)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(MeasureAtProbe(m, kProbe));
    }
    state.SetItemsProcessed(state.iterations() * m.starCount);
}

void BM_MeasureAtProbeStart(benchmark::State& state) { MeasureAt(state, StartDisc()); }
void BM_MeasureAtProbeLargest(benchmark::State& state) { MeasureAt(state, LargestDisc()); }

void BM_ForceSumFloor(benchmark::State& state)
{
    const GalaxyModel& m = LargestDisc();
    for (auto _ : state) {
        double sum = 0;
        const Int3* star = m.starTable.data();
        const Int3* const end = star + m.starCount;
        for (; star != end; ++star) {
            const double dx = star->x * kLatticeLength - kProbe.x;
            const double dy = star->y * kLatticeLength;
            const double dz = star->z * kLatticeLength - kProbe.y;
            const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
            sum += kStarGM / (d * d * d);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * m.starCount);
}

// A window in the measurement mode with the largest disc. Never destroyed: widgets must go
// before the application object, which main() owns.
TForm1& LargestDiscWindow()
{
    static TForm1* const form = [] {
        auto* f = new TForm1(20261215);
        f->show();
        f->Button9->Click();
        f->ScrollBar3->SetPosition(400);
        f->ScrollBar4->SetPosition(600);
        f->Button1->Click();
        f->RadioButton2->Select();
        return f;
    }();
    return *form;
}

void BM_PressOnView(benchmark::State& state)
{
    TForm1& form = LargestDiscWindow();
    int errors = 0;
    const ErrorSink previous = SetErrorSink([&](const QString&) { ++errors; });
    const QPoint at(363, 230);
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, at, form.PaintBox1->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.PaintBox1, &press);
        if (form.Measurements().Full()) {
            state.PauseTiming();
            form.Button7->Click();
            state.ResumeTiming();
        }
    }
    SetErrorSink(previous);
    if (errors != 0 || form.Model().starCount < 260000) {
        state.SkipWithError("the press did not measure the largest disc");
    }
}

const auto* const kPress =
    benchmark::RegisterBenchmark("BM_PressOnView/largest", BM_PressOnView)
        ->Unit(benchmark::kMicrosecond);
const auto* const kStart =
    benchmark::RegisterBenchmark("BM_MeasureAtProbe/start", BM_MeasureAtProbeStart)
        ->Unit(benchmark::kMicrosecond);
const auto* const kLargest =
    benchmark::RegisterBenchmark("BM_MeasureAtProbe/largest", BM_MeasureAtProbeLargest)
        ->Unit(benchmark::kMicrosecond);
const auto* const kFloor =
    benchmark::RegisterBenchmark("BM_ForceSumFloor/largest", BM_ForceSumFloor)
        ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace galaxy
