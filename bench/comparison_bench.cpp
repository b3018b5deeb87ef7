// The comparison window at work, shown beside an open fitting panel with 15 measurements:
//   BM_ComparisonSliderStep   a step of the fitting chart's density slider with every overlay
//                             on (Kepler, NGC 3198 with its visible mass, gas and stars, the
//                             halo, the relation) and both charts of the window shown: the
//                             curve redrawn, the charts checked for what they show
//   BM_GrownChartSliderStep   the same step with UGC 2953 (62 kpc, 319 km/s) chosen instead,
//                             whose size grows the chart's axes: the whole chart, its dots and
//                             every curve drawn again at the grown scale at each step
//   BM_SwitchGalaxy           choosing another galaxy in the list, by turns NGC 3198 (43 points)
//                             and UGC 2953 (115 points, the largest): the chart redrawn with
//                             the new galaxy and both charts of the window drawn afresh; each
//                             curve is read once, at its first choice, and kept

#include <benchmark/benchmark.h>

#include <QTreeWidget>

#include "theory/comparison_choice.h"
#include "ui/comparison_window.h"
#include "ui/form1.h"
#include "widgets/error_report.h"

namespace galaxy {
namespace {

int errorCount = 0;

struct Scene {
    TForm1* form = nullptr;
    ComparisonWindow* window = nullptr;
};

// One window pair for both cases, never destroyed: widgets must go before the application.
Scene& Shown()
{
    static Scene scene = [] {
        SetErrorSink([](const QString&) { ++errorCount; });
        Scene s;
        s.form = new TForm1(20261215);
        s.form->show();
        s.form->Button9->Click();
        s.form->RadioButton2->click();
        for (int x = 320; x <= 600; x += 20) s.form->MeasureAtPixel(x, 300);
        s.form->Button8->Click();
        s.window = new ComparisonWindow(*s.form, nullptr);
        s.window->show();
        ComparisonChoice everything;
        everything.kepler = true;
        everything.galaxyName = "NGC3198";
        everything.components = true;
        everything.relation = true;
        everything.halo = true;
        s.form->SetComparison(everything);
        s.window->ShowChoice();
        return s;
    }();
    return scene;
}

QTreeWidgetItem* Row(QTreeWidget* list, const char* sparcName)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->data(0, Qt::UserRole).toString() == QLatin1String(sparcName)) {
            return list->topLevelItem(i);
        }
    }
    return nullptr;
}

void BM_ComparisonSliderStep(benchmark::State& state)
{
    Scene& s = Shown();
    // The other cases leave the choice as they found it, in whatever order they run.
    if (s.form->Comparison().galaxyName != "NGC3198") state.SkipWithError("NGC 3198 is not chosen");
    const int errorsBefore = errorCount;
    int position = 34;
    for (auto _ : state) {
        position = position == 34 ? 35 : 34;
        s.form->ScrollBar6->SetPosition(position);
        s.window->RefreshCharts();
        benchmark::DoNotOptimize(s.form->PaintBox5->Layer().constBits());
        benchmark::ClobberMemory();
    }
    if (errorCount != errorsBefore) state.SkipWithError("the comparison reported an error");
}

void BM_GrownChartSliderStep(benchmark::State& state)
{
    Scene& s = Shown();
    const ComparisonChoice before = s.form->Comparison();
    ComparisonChoice large = before;
    large.galaxyName = "UGC02953";
    s.form->SetComparison(large);
    s.window->ShowChoice();
    const int errorsBefore = errorCount;
    int position = 34;
    for (auto _ : state) {
        position = position == 34 ? 35 : 34;
        s.form->ScrollBar6->SetPosition(position);
        s.window->RefreshCharts();
        benchmark::DoNotOptimize(s.form->PaintBox5->Layer().constBits());
        benchmark::ClobberMemory();
    }
    if (errorCount != errorsBefore) state.SkipWithError("the comparison reported an error");
    s.form->SetComparison(before);
    s.window->ShowChoice();
}

void BM_SwitchGalaxy(benchmark::State& state)
{
    Scene& s = Shown();
    QTreeWidgetItem* rows[] = {Row(s.window->Galaxies, "UGC02953"), Row(s.window->Galaxies, "NGC3198")};
    if (rows[0] == nullptr || rows[1] == nullptr) {
        state.SkipWithError("a galaxy is missing from the list");
        return;
    }
    const ComparisonChoice before = s.form->Comparison();
    const int errorsBefore = errorCount;
    int next = 0;
    for (auto _ : state) {
        s.window->Galaxies->setCurrentItem(rows[next]);
        next = 1 - next;
        benchmark::DoNotOptimize(s.form->PaintBox5->Layer().constBits());
        benchmark::ClobberMemory();
    }
    if (errorCount != errorsBefore) state.SkipWithError("the comparison reported an error");
    s.form->SetComparison(before);
    s.window->ShowChoice();
}

const auto* const kStep = benchmark::RegisterBenchmark("BM_ComparisonSliderStep", BM_ComparisonSliderStep)
                              ->Unit(benchmark::kMicrosecond);
const auto* const kGrownStep =
    benchmark::RegisterBenchmark("BM_GrownChartSliderStep", BM_GrownChartSliderStep)
        ->Unit(benchmark::kMicrosecond);
const auto* const kSwitch =
    benchmark::RegisterBenchmark("BM_SwitchGalaxy", BM_SwitchGalaxy)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace galaxy
