// Keeping a full lesson on the largest disc: opening its session file in a shown window, which
// regenerates the disc and replays 500 measurements, judged against generating that disc alone;
// saving the session and exporting its measurements as CSV, each of which must stay well below
// what a user notices.
//
// The lesson is taken once per program run, press by press on a shown window as a class takes
// it: every press runs the real force sum, half a second for all of them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <QApplication>
#include <QByteArray>
#include <QMouseEvent>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench/bench_discs.h"
#include "measure/measurement_csv.h"
#include "model/generation.h"
#include "session/atomic_save.h"
#include "session/session.h"
#include "session/session_file.h"
#include "widgets/error_report.h"
#include "ui/form1.h"

namespace galaxy {

namespace {

constexpr std::uint32_t kWindowSeed = 20261215;
constexpr int kPoints = 500;

// Counts the error reports while it lives, so that a case that met one can say so.
class ErrorCount {
public:
    ErrorCount() : previous_(SetErrorSink([this](const QString&) { ++count_; })) {}
    ~ErrorCount() { SetErrorSink(previous_); }
    ErrorCount(const ErrorCount&) = delete;
    ErrorCount& operator=(const ErrorCount&) = delete;
    int Count() const { return count_; }

private:
    int count_ = 0;
    ErrorSink previous_;
};

// A shown window with its info box closed, as a lesson begins. Never destroyed: widgets must go
// before the application object, which main() owns.
TForm1& NewShownWindow()
{
    auto* form = new TForm1(kWindowSeed);
    form->show();
    QApplication::processEvents();
    form->Button9->click();
    return *form;
}

void PressOnView(TForm1& form, int x, int y)
{
    const QPoint at(x, y);
    QMouseEvent press(QEvent::MouseButtonPress, at, form.PaintBox1->mapToGlobal(at),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.PaintBox1, &press);
}

struct Lesson {
    TForm1* form = nullptr;   // the window the lesson was taken in, still showing it
    Session session;
    QTemporaryDir folder;     // removed when the program ends
    QString sessionPath;      // the session as SessionJson wrote it
    std::string problem;      // empty when the lesson is what the cases need
};

// The largest disc and 500 measurements on a 25 × 20 grid of presses spread over the face-on
// view; none falls on the centre pixel (300, 300), where nothing can be measured.
void TakeLesson(Lesson& l)
{
    const ErrorCount errors;
    TForm1& form = NewShownWindow();
    l.form = &form;
    form.ScrollBar3->SetPosition(kMaxDensityPosition);
    form.ScrollBar4->SetPosition(kMaxScaleLengthPosition);
    form.Button1->click();
    form.RadioButton2->click();
    for (int n = 0; n < kPoints; ++n) {
        PressOnView(form, 20 + (n % 25) * 23, 15 + (n / 25) * 29);
    }
    QApplication::processEvents();
    l.session = ToSession(form.Now());
    l.sessionPath = l.folder.filePath(QStringLiteral("stunde.galaxie"));
    const std::optional<QString> saveProblem =
        l.folder.isValid() ? SaveAtomically(l.sessionPath, SessionJson(l.session))
                           : std::optional<QString>(QStringLiteral("no temporary folder"));
    if (saveProblem) {
        l.problem = saveProblem->toStdString();
    } else if (errors.Count() != 0) {
        l.problem = "the lesson met an error report";
    } else if (l.session.measurements.size() != kPoints || form.Model().starCount < 260000) {
        l.problem = "the lesson is not 500 measurements on the largest disc";
    }
}

Lesson& FullLesson()
{
    static Lesson lesson;
    static const bool taken = (TakeLesson(lesson), true);
    (void)taken;
    return lesson;
}

// A second shown window, which opens the lesson's file. It opens it once here already, so that
// every timed opening starts from the same state: sliders where the lesson left them, so only
// the disc, the mode and the replay change.
TForm1& ViewerWindow()
{
    static TForm1* const form = [] {
        TForm1& f = NewShownWindow();
        const auto read = ReadSessionFile(FullLesson().sessionPath);
        if (const Session* s = std::get_if<Session>(&read)) f.ShowSession(*s);
        QApplication::processEvents();
        return &f;
    }();
    return *form;
}

// The reference of opening: the lesson's disc generated alone, from a fresh stream of its seed,
// as the window regenerates it.
void BM_GenerateSessionDisc(benchmark::State& state)
{
    const Lesson& lesson = FullLesson();
    if (!lesson.problem.empty()) {
        state.SkipWithError(lesson.problem.c_str());
        return;
    }
    auto m = ModelAt(lesson.session.discDensityPosition, lesson.session.discScaleLengthPosition);
    for (auto _ : state) {
        RandomStream rng(lesson.session.seed);
        GenerateGalaxy(*m, rng);
        benchmark::DoNotOptimize(m->starCount);
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(m->starCount) + " stars");
}

void BM_OpenSession(benchmark::State& state)
{
    const Lesson& lesson = FullLesson();
    if (!lesson.problem.empty()) {
        state.SkipWithError(lesson.problem.c_str());
        return;
    }
    TForm1& viewer = ViewerWindow();
    const ErrorCount errors;
    bool opened = true;
    for (auto _ : state) {
        const auto read = ReadSessionFile(lesson.sessionPath);
        const Session* s = std::get_if<Session>(&read);
        if (s == nullptr) {
            opened = false;
            break;
        }
        viewer.ShowSession(*s);
    }
    if (!opened || errors.Count() != 0 || ToSession(viewer.Now()) != lesson.session) {
        state.SkipWithError("the window did not show the lesson as it was saved");
    }
    state.SetLabel(std::to_string(viewer.Model().starCount) + " stars");
}

void BM_SaveSession(benchmark::State& state)
{
    Lesson& lesson = FullLesson();
    if (!lesson.problem.empty()) {
        state.SkipWithError(lesson.problem.c_str());
        return;
    }
    const QString path = lesson.folder.filePath(QStringLiteral("gespeichert.galaxie"));
    std::optional<QString> problem;
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray json = SessionJson(ToSession(lesson.form->Now()));
        bytes = json.size();
        problem = SaveAtomically(path, json);
        if (problem) break;
    }
    if (problem) state.SkipWithError(problem->toStdString().c_str());
    state.SetLabel(std::to_string(bytes) + " bytes");
}

void BM_ExportCsv(benchmark::State& state)
{
    Lesson& lesson = FullLesson();
    if (!lesson.problem.empty()) {
        state.SkipWithError(lesson.problem.c_str());
        return;
    }
    const QString path = lesson.folder.filePath(QStringLiteral("messungen.csv"));
    std::optional<QString> problem;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string csv = MeasurementCsv(lesson.form->Measurements().Valid(), ',');
        bytes = csv.size();
        problem = SaveAtomically(path, QByteArray::fromStdString(csv));
        if (problem) break;
    }
    if (problem) state.SkipWithError(problem->toStdString().c_str());
    state.SetLabel(std::to_string(bytes) + " bytes");
}

const auto* const kGenerate =
    benchmark::RegisterBenchmark("BM_GenerateGalaxy/largest_session_seed", BM_GenerateSessionDisc)
        ->Unit(benchmark::kMillisecond);
const auto* const kOpen =
    benchmark::RegisterBenchmark("BM_OpenSession/largest_500", BM_OpenSession)
        ->Unit(benchmark::kMillisecond);
const auto* const kSave =
    benchmark::RegisterBenchmark("BM_SaveSession/largest_500", BM_SaveSession)
        ->Unit(benchmark::kMillisecond);
const auto* const kExport =
    benchmark::RegisterBenchmark("BM_ExportCsv/largest_500", BM_ExportCsv)
        ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace galaxy
