// Taking a step back in a full lesson on the largest disc: an undo of a measurement, which
// redraws the table, both charts and the view from the lesson, against a target of 5 ms; an
// undo of "Galaxie neu berechnen", which swaps back the disc kept from before, and an undo two
// regenerations back, which copies its disc in from the archive, and the same without the
// archive, which must generate it again, all against generating that disc alone; and the 500th
// press of a lesson whose every change goes to the recovery file.

#include <cstddef>
#include <cstdint>
#include <memory>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include "basics/random_stream.h"
#include "model/disc_archive.h"
#include "model/generation.h"
#include "session/recovery_store.h"
#include "ui/form1.h"
#include "ui/kept_lesson.h"
#include "ui/main_window.h"
#include "widgets/error_report.h"

namespace galaxy {

namespace {

constexpr std::uint32_t kSeed = 20261219;

void Press(TForm1& f, int x, int y)
{
    const QPoint at(x, y);
    QMouseEvent press(QEvent::MouseButtonPress, at, f.PaintBox1->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.PaintBox1, &press);
}

// A shown window on the largest disc in the measuring mode with `measurements` presses, its
// lesson written to a recovery file in `folder` after every change. Never destroyed: widgets
// must go before the application object, which main() owns.
MainWindow& LessonWindow(int measurements, const QString& folder)
{
    auto* w = new MainWindow(kSeed);
    auto store = std::make_unique<RecoveryStore>(folder);
    store->Claim();
    w->Kept().recovery = std::move(store);
    w->show();
    QApplication::processEvents();
    TForm1& f = w->Form();
    f.Button9->click();
    f.ScrollBar3->SetPosition(400);
    f.ScrollBar4->SetPosition(600);
    f.Button1->click();
    f.RadioButton2->click();
    for (int n = 0; n < measurements; ++n) Press(f, 20 + n % 560, 40 + n / 2);
    return *w;
}

// Undo, timed, then redo, not timed, so that every round undoes the same step.
void UndoAndBack(benchmark::State& state, MainWindow& w)
{
    int errors = 0;
    const ErrorSink previous = SetErrorSink([&](const QString&) { ++errors; });
    for (auto _ : state) {
        w.Undo();
        state.PauseTiming();
        w.Redo();
        state.ResumeTiming();
    }
    SetErrorSink(previous);
    if (errors != 0) state.SkipWithError("an undo step reported an error");
}

void BM_UndoMeasurement(benchmark::State& state)
{
    static QTemporaryDir folder;
    static MainWindow& w = LessonWindow(500, folder.path());
    if (w.Form().Measurements().count != 500) state.SkipWithError("the lesson is not full");
    UndoAndBack(state, w);
}

// The lesson whose last two steps are "Galaxie neu berechnen" on the largest disc, and the disc
// before both, which the second undo copies in from the archive or, with an archive of no
// budget, generates again.
struct RegeneratedLesson {
    MainWindow& window;
    DiscOrigin first;
};

RegeneratedLesson MakeRegenerated(const QString& folder, std::size_t archiveBudget)
{
    MainWindow& w = LessonWindow(20, folder);
    w.Kept().discs.archive = DiscArchive(archiveBudget);
    const DiscOrigin first = w.Form().Now().disc;
    w.Form().Button1->click();  // the steps to take back: another disc, and another
    QApplication::processEvents();  // the archive's copies, made when the window is idle
    w.Form().Button1->click();
    QApplication::processEvents();
    return RegeneratedLesson{w, first};
}

RegeneratedLesson& Regenerated()
{
    static QTemporaryDir folder;
    static RegeneratedLesson lesson = MakeRegenerated(folder.path(), DiscArchive::kDefaultBudgetBytes);
    return lesson;
}

RegeneratedLesson& RegeneratedWithoutArchive()
{
    static QTemporaryDir folder;
    static RegeneratedLesson lesson = MakeRegenerated(folder.path(), 0);
    return lesson;
}

void BM_UndoRegeneration(benchmark::State& state)
{
    MainWindow& w = Regenerated().window;
    if (w.Form().Model().starCount < 260000) state.SkipWithError("not the largest disc");
    UndoAndBack(state, w);
}

// The second undo, timed, after the first; both redone, not timed, and the window left idle
// as a class leaves it between two steps.
void UndoTwoBack(benchmark::State& state, RegeneratedLesson& lesson, bool archived)
{
    MainWindow& w = lesson.window;
    int errors = 0;
    const ErrorSink previous = SetErrorSink([&](const QString&) { ++errors; });
    for (auto _ : state) {
        state.PauseTiming();
        w.Undo();
        QApplication::processEvents();
        if (w.Kept().discs.archive.Holds(lesson.first) != archived) {
            state.SkipWithError(archived ? "the first disc is not archived" : "a disc is archived");
        }
        state.ResumeTiming();
        w.Undo();
        state.PauseTiming();
        if (!(w.Form().Now().disc == lesson.first)) state.SkipWithError("not the first disc");
        QApplication::processEvents();
        w.Redo();
        QApplication::processEvents();
        w.Redo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    SetErrorSink(previous);
    if (errors != 0) state.SkipWithError("an undo step reported an error");
}

void BM_UndoRegenerationArchived(benchmark::State& state)
{
    UndoTwoBack(state, Regenerated(), true);
}

void BM_UndoRegenerationGenerating(benchmark::State& state)
{
    UndoTwoBack(state, RegeneratedWithoutArchive(), false);
}

// What the undo cannot do without: generating the disc it brings back.
void BM_GenerateUndoneDisc(benchmark::State& state)
{
    const DiscOrigin disc = Regenerated().first;
    GalaxyModel model;
    for (auto _ : state) {
        SetInitialDensityFromPosition(model, disc.densityPosition);
        SetScaleLengthFromPosition(model, disc.scaleLengthPosition);
        RandomStream rng(disc.seed);
        GenerateGalaxy(model, rng);
        benchmark::DoNotOptimize(model.starCount);
    }
}

// The 500th press, whose lesson change schedules the recovery write; the step is then taken
// back, not timed, so that every press is the 500th.
void BM_PressAt500WithRecovery(benchmark::State& state)
{
    static QTemporaryDir folder;
    static MainWindow& w = LessonWindow(499, folder.path());
    TForm1& f = w.Form();
    for (auto _ : state) {
        Press(f, 363, 230);
        state.PauseTiming();
        if (f.Measurements().count != 500) state.SkipWithError("the press was not the 500th");
        w.Undo();
        QApplication::processEvents();  // the recovery write, off the press's path
        state.ResumeTiming();
    }
}

const auto* const kUndo = benchmark::RegisterBenchmark("BM_UndoMeasurement/largest_500",
                                                       BM_UndoMeasurement)
                              ->Unit(benchmark::kMillisecond);
const auto* const kUndoDisc = benchmark::RegisterBenchmark("BM_UndoRegeneration/largest",
                                                           BM_UndoRegeneration)
                                  ->Unit(benchmark::kMillisecond);
const auto* const kUndoArchived =
    benchmark::RegisterBenchmark("BM_UndoRegeneration/largest_archived",
                                 BM_UndoRegenerationArchived)
        ->Unit(benchmark::kMillisecond);
const auto* const kUndoGenerating =
    benchmark::RegisterBenchmark("BM_UndoRegeneration/largest_generated",
                                 BM_UndoRegenerationGenerating)
        ->Unit(benchmark::kMillisecond);
const auto* const kUndoneDisc = benchmark::RegisterBenchmark("BM_GenerateUndoneDisc/largest",
                                                             BM_GenerateUndoneDisc)
                                    ->Unit(benchmark::kMillisecond);
const auto* const kPress = benchmark::RegisterBenchmark("BM_PressAt500WithRecovery/largest",
                                                        BM_PressAt500WithRecovery)
                               ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace galaxy
