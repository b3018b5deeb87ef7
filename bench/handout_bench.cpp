// What leaves the room, timed as the menu makes it: the Messprotokoll of a full lesson (500
// measurements, the fitting chart with every comparison on, the acceleration and mass charts)
// written as PDF, and the three worksheets with their teacher's copies, their answer keys
// measured on the disc. Both are a click a teacher waits for: the target is under 300 ms.

#include <memory>
#include <optional>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "measure/force_sum.h"
#include "ui/form1.h"
#include "ui/handout_commands.h"
#include "ui/main_window.h"

namespace galaxy {

namespace {

// A shown window at the start disc with 500 measurements over the disc, the fitting panel open
// and NGC 3198 compared with Kepler's curve, the halo and the acceleration relation. Never
// destroyed: widgets must go before the application object, which main() owns.
MainWindow& FullLesson()
{
    static MainWindow* window = [] {
        auto* w = new MainWindow(20261215);
        w->Dialogs().showResult = [](QWidget*, const QString&, const QString&) {};
        w->Dialogs().showProblem = [](QWidget*, const QString&) {};
        w->show();
        QApplication::processEvents();
        TForm1& f = w->Form();
        f.Button9->click();
        f.RadioButton2->click();
        LessonState s = f.Now();
        for (int i = 0; s.log.count < kMeasurementCapacity; ++i) {
            const int x = 30 + (i * 37) % 540, y = 30 + (i * 53) % 540;
            if (x == 300 && y == 300) continue;
            s.log.Append(MeasureAtProbe(f.Model(), {ProbeXAt(x), ProbeYAt(y), ProbeRadiusAt(x, y), x, y}));
        }
        s.hintShown = false;
        s.fittingPanelOpen = true;
        s.comparison.galaxyName = "NGC3198";
        s.comparison.kepler = true;
        s.comparison.halo = true;
        s.comparison.relation = true;
        f.ShowLesson(s);
        return w;
    }();
    return *window;
}

void BM_ReportPdf(benchmark::State& state)
{
    MainWindow& w = FullLesson();
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("protokoll.pdf"));
    bool written = true;
    for (auto _ : state) {
        written = w.Handouts().SaveReportPdfTo(path);
        if (!written) break;
    }
    if (!written) state.SkipWithError("the report was not written");
    state.SetLabel(std::to_string(QFileInfo(path).size() / 1024) + " KiB");
}

void BM_Worksheets(benchmark::State& state)
{
    MainWindow& w = FullLesson();
    QTemporaryDir folder;
    bool written = true;
    for (auto _ : state) {
        written = w.Handouts().SaveWorksheetsTo(folder.path());
        if (!written) break;
    }
    if (!written) state.SkipWithError("the worksheets were not written");
}

const auto* const kReport =
    benchmark::RegisterBenchmark("BM_ReportPdf/500_every_chart", BM_ReportPdf)->Unit(benchmark::kMillisecond);
const auto* const kWorksheets =
    benchmark::RegisterBenchmark("BM_Worksheets/start_disc", BM_Worksheets)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace galaxy
