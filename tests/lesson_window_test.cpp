// The lesson in the real window: undo and redo give back what a measurement, the mode switches,
// the regeneration and the clear command changed, to the last pixel of the table and the
// charts; the title names the lesson's file and marks it modified; a recovered lesson is shown
// exactly and counts as unsaved.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <set>

#include <QAction>
#include <QDir>
#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QSettings>
#include <QDeadlineTimer>
#include <QDateTime>
#include <QWindow>

#include "basics/random_stream.h"
#include "model/generation.h"
#include "session/recovery_scan.h"
#include "session/recovery_store.h"
#include "session/slider_positions.h"
#include "session/session_file.h"
#include "ui/form1.h"
#include "ui/kept_lesson.h"
#include "ui/main_window.h"
#include "ui/program_language.h"
#include "ui/recovery_offer.h"
#include "ui/window_keeper.h"
#include "widgets/error_report.h"
#include "widgets/surfaces.h"

namespace galaxy {
namespace {

class LessonWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        previousSink_ = SetErrorSink([this](const QString& m) { errors_ << m; });
        ASSERT_TRUE(folder_.isValid());
        window_ = std::make_unique<MainWindow>(4711);
        MainWindow& w = *window_;
        w.Dialogs().chooseFileToSave = [this](QWidget*, const QString&, const QString&,
                                              const FileKind&) { return nextFile_; };
        w.Dialogs().askToSaveChanges = [this](QWidget*, const QString& name, int unsaved) {
            askedFor_ = {name, unsaved};
            return unsavedChoice_;
        };
        w.Dialogs().askToRecover = [this](QWidget*, const std::vector<LessonOffered>& lessons) {
            offeredLessons_ = lessons;
            offered_ = lessons.empty() ? 0 : lessons.front().unsaved;
            return recoveryChoice_;
        };
        w.Dialogs().showProblem = [this](QWidget*, const QString& m) { errors_ << m; };
        w.resize(1100, 800);
        w.show();
        QApplication::processEvents();
        F().Button9->click();
    }
    void TearDown() override
    {
        window_.reset();
        SetErrorSink(previousSink_);
        QLocale::setDefault(QLocale::c());
        EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
    }

    MainWindow& W() { return *window_; }
    TForm1& F() { return window_->Form(); }

    void Press(int x, int y)
    {
        const QPoint at(x, y);
        QMouseEvent event(QEvent::MouseButtonPress, at, F().PaintBox1->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(F().PaintBox1, &event);
    }

    // What a step must give back, as the window shows it.
    struct Shown {
        LessonState lesson;
        QImage layout;  // the whole layout as the screen shows it
        QImage chart;   // the rotation chart's dots
        QImage view;    // the face-on view's marks
        bool operator==(const Shown&) const = default;
    };
    // The focus is no part of a step: its frame is left out of the pixels.
    Shown Now()
    {
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        QApplication::processEvents();
        return {F().Now(), GrabVisible(&F(), TRect{0, 0, kLayoutWidth, kLayoutHeight}),
                F().PaintBox4->Layer().copy(), F().PaintBox1->Layer().copy()};
    }

    QTemporaryDir folder_;
    std::unique_ptr<MainWindow> window_;
    QString nextFile_;
    RecoveryChoice recoveryChoice_{0, true};  // the newest restored, the others kept
    std::vector<LessonOffered> offeredLessons_;
    UnsavedChoice unsavedChoice_ = UnsavedChoice::Discard;
    std::optional<std::pair<QString, int>> askedFor_;  // the last question's file and count
    int offered_ = 0;
    QStringList errors_;
    ErrorSink previousSink_;
};

TEST_F(LessonWindowTest, UndoAndRedoGiveBackEachStepAcrossAModeSwitchARegenerationAndAClear)
{
    F().RadioButton2->click();
    Press(350, 300);
    Press(420, 260);
    Press(300, 120);
    F().Button8->click();  // the fitting panel with its dots
    const Shown measured = Now();
    EXPECT_EQ(W().Actions().undo->text(), QStringLiteral("&Rückgängig: Messung 3"));

    F().Button7->click();
    const Shown cleared = Now();
    EXPECT_EQ(W().Actions().undo->text(), QStringLiteral("&Rückgängig: Tabelle löschen"));
    F().RadioButton1->click();
    const Shown threeD = Now();
    F().Button1->click();
    const Shown regenerated = Now();
    ASSERT_NE(regenerated.lesson.disc.seed, threeD.lesson.disc.seed);
    EXPECT_EQ(W().Actions().undo->text(), QStringLiteral("&Rückgängig: Galaxie neu berechnen"));

    for (const Shown* back : {&threeD, &cleared, &measured}) {
        W().Actions().undo->trigger();
        EXPECT_TRUE(Now() == *back) << back->lesson.log.count;
    }
    EXPECT_EQ(F().StringGrid1->Cell(0, 3), QStringLiteral("3"));
    EXPECT_EQ(W().Actions().redo->text(), QStringLiteral("&Wiederholen: Tabelle löschen"));
    for (const Shown* again : {&cleared, &threeD, &regenerated}) {
        W().Actions().redo->trigger();
        EXPECT_TRUE(Now() == *again) << again->lesson.log.count;
    }
    EXPECT_FALSE(W().Actions().redo->isEnabled());

    // The stream of seeds is part of the step: F5 after an undone regeneration makes that disc
    // again.
    W().Actions().undo->trigger();
    W().Actions().regenerate->trigger();
    EXPECT_EQ(F().Now().disc.seed, regenerated.lesson.disc.seed);
}

// Undo and redo of "Galaxie neu berechnen" swap in the disc kept from before, or copy in one
// the archive holds, instead of making it again where they can; whichever way, the model holds
// exactly the disc its seed and density positions give, also with the density slider moved
// between two regenerations. Run with the archive and without, when every disc further back
// than the one before is generated again.
void ExpectDiscsTakenBackAndBroughtAgain(MainWindow& w, std::size_t archiveBudget)
{
    w.Kept().discs.archive = DiscArchive(archiveBudget);
    TForm1& f = w.Form();
    const auto expectGenerated = [&](const char* after) {
        QApplication::processEvents();  // the archive's copies, made when the window is idle
        const DiscOrigin disc = f.Now().disc;
        GalaxyModel fresh;
        SetInitialDensityFromPosition(fresh, disc.densityPosition);
        SetScaleLengthFromPosition(fresh, disc.scaleLengthPosition);
        RandomStream rng(disc.seed);
        GenerateGalaxy(fresh, rng);
        const GalaxyModel& shown = f.Model();
        ASSERT_EQ(shown.starCount, fresh.starCount) << after;
        const auto n = static_cast<std::size_t>(fresh.starCount);
        EXPECT_TRUE(std::equal(fresh.starTable.begin(), fresh.starTable.begin() + n,
                               shown.starTable.begin()))
            << after;
        EXPECT_TRUE(std::equal(fresh.displayStars.begin(), fresh.displayStars.begin() + n,
                               shown.displayStars.begin()))
            << after;
        EXPECT_EQ(shown.cubeCorners, fresh.cubeCorners) << after;
    };
    const DiscOrigin first = f.Now().disc;
    f.Button1->click();
    f.ScrollBar3->SetPosition(300);
    f.Button1->click();
    expectGenerated("two regenerations");
    // The first disc is neither on show nor in the spare now.
    EXPECT_EQ(w.Kept().discs.archive.Holds(first), archiveBudget > 0);
    const struct {
        QAction* action;
        const char* name;
    } steps[] = {{w.Actions().undo, "undo"},   {w.Actions().undo, "undo"},
                 {w.Actions().undo, "undo"},   {w.Actions().redo, "redo"},
                 {w.Actions().redo, "redo"},   {w.Actions().undo, "undo"},
                 {w.Actions().regenerate, "F5"}, {w.Actions().undo, "undo"}};
    std::set<int> densities;
    for (const auto& step : steps) {
        step.action->trigger();
        expectGenerated(step.name);
        densities.insert(f.Now().disc.densityPosition);
    }
    EXPECT_EQ(densities, (std::set<int>{kSliderStart.density, 300}));
    EXPECT_EQ(w.Kept().discs.archive.Count() > 0, archiveBudget > 0);
}

TEST_F(LessonWindowTest, EachDiscTakenBackOrBroughtAgainIsTheDiscItsSeedAndSlidersGive)
{
    ExpectDiscsTakenBackAndBroughtAgain(W(), DiscArchive::kDefaultBudgetBytes);
}

TEST_F(LessonWindowTest, WithoutTheArchiveEachDiscFurtherBackIsGeneratedAgainAsItWas)
{
    ExpectDiscsTakenBackAndBroughtAgain(W(), 0);
}

// Taking back a measurement cuts the table back to the rows before it, scrolled as pressing them
// left it, and redoing it writes its row again.
TEST_F(LessonWindowTest, AMeasurementTakenBackLeavesTheTableAsItWasBeforeIt)
{
    F().RadioButton2->click();
    for (const QPoint p : {QPoint(350, 300), QPoint(420, 260), QPoint(300, 120), QPoint(80, 500)}) {
        Press(p.x(), p.y());
    }
    const Shown four = Now();
    Press(560, 590);
    const Shown five = Now();
    W().Undo();
    EXPECT_TRUE(Now() == four);
    EXPECT_EQ(F().StringGrid1->RowCount(), 5);
    EXPECT_EQ(F().StringGrid1->TopRow(), four.lesson.log.count - 2);
    W().Redo();
    EXPECT_TRUE(Now() == five);
    for (int n = 0; n < 5; ++n) W().Undo();
    EXPECT_EQ(F().StringGrid1->RowCount(), 2);
    EXPECT_EQ(F().StringGrid1->Cell(0, 1), QString());
}

TEST_F(LessonWindowTest, FiftyMeasurementsCanBeTakenBackOneByOneAndASliderStaysWhereItWas)
{
    F().RadioButton2->click();
    for (int n = 0; n < 60; ++n) Press(310 + 4 * n, 200 + n);
    F().ScrollBar4->SetPosition(410);
    for (int n = 0; n < 50; ++n) W().Actions().undo->trigger();
    EXPECT_EQ(F().Measurements().count, 10);
    EXPECT_EQ(F().StringGrid1->Cell(0, 10), QStringLiteral("10"));
    EXPECT_EQ(F().Now().sliders.scaleLength, 410);
    EXPECT_EQ(F().ScrollBar4->Position(), 410);
}

TEST_F(LessonWindowTest, TheTitleIsTheCaptionUntilAFileThenItsNameMarkedWhenModified)
{
    const QString caption = QString::fromUtf8(kForm1Caption);
    EXPECT_EQ(W().windowTitle(), caption);
    F().ScrollBar6->SetPosition(90);
    EXPECT_EQ(W().windowTitle(), caption) << "no file, no mark";
    EXPECT_FALSE(W().isWindowModified());

    nextFile_ = folder_.filePath(QStringLiteral("stunde.galaxie"));
    ASSERT_TRUE(W().SaveSessionAs());
    EXPECT_EQ(W().windowTitle(),
              QStringLiteral("stunde.galaxie[*] – Rotationsgeschwindigkeiten in einer Galaxienscheibe"));
    EXPECT_EQ(W().windowFilePath(), nextFile_);
    EXPECT_FALSE(W().isWindowModified());

    // Whatever the file keeps makes it modified when it changes: a slider, a panel, the
    // comparison.
    const std::function<void()> changes[] = {
        [&] { F().ScrollBar6->SetPosition(91); },
        [&] { F().Button6->click(); },
        [&] {
            ComparisonChoice kepler;
            kepler.kepler = true;
            F().SetComparison(kepler);
        },
    };
    for (const auto& change : changes) {
        ASSERT_TRUE(W().SaveSession());
        EXPECT_FALSE(W().isWindowModified());
        change();
        EXPECT_TRUE(W().isWindowModified());
    }
    ASSERT_TRUE(W().OpenSession(nextFile_));
    EXPECT_FALSE(W().isWindowModified());
}

// A logout gives no "ENDE": the desktop's commit-data call writes the lesson at once, without
// waiting for the next turn of the recovery file, and a normal end removes the file.
TEST_F(LessonWindowTest, ALogoutWritesTheLessonAtOnceAndANormalEndRemovesIt)
{
    W().Kept().recovery = std::make_unique<RecoveryStore>(folder_.filePath(QStringLiteral("r")),
                                                          nullptr, std::chrono::hours(1));
    ASSERT_FALSE(W().Kept().recovery->Claim());
    F().RadioButton2->click();
    Press(350, 300);
    W().Kept().recovery->Flush();  // the first write; the next is an hour away
    Press(420, 260);
    W().SecureLesson();  // what the desktop's commit-data request runs
    QFile file(W().Kept().recovery->OwnPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), RecoveryFileBytes(ToSession(F().Now()), QString()));
    file.close();
    W().close();  // "Verwerfen": nothing is left to recover
    EXPECT_FALSE(QFile::exists(W().Kept().recovery->OwnPath()));
}

TEST_F(LessonWindowTest, AKilledLessonIsOfferedBackShownExactlyAndCountsAsUnsaved)
{
    const QString folder = folder_.filePath(QStringLiteral("recovery"));
    F().RadioButton2->click();
    Press(350, 300);
    Press(420, 260);
    const Shown before = Now();
    {
        // A run that ended without removing its file: its lesson as the recovery file holds it.
        RecoveryStore crashed(folder);
        ASSERT_FALSE(crashed.Claim());
        crashed.Schedule([&] { return RecoveryFileBytes(ToSession(F().Now()), QString()); });
        ASSERT_TRUE(crashed.Flush());
    }
    F().RadioButton1->click();  // the new run starts in the 3D mode
    RecoveryStore mine(folder);
    ASSERT_FALSE(mine.Claim());
    RecoveryScan scan = ScanRecoveryFolder(folder, mine.OwnPath());
    ASSERT_EQ(scan.waiting.size(), 1u);

    ASSERT_TRUE(OfferRecovery(W(), std::move(scan)));
    EXPECT_EQ(offered_, 2);
    const Shown after = Now();
    EXPECT_TRUE(ToSession(after.lesson) == ToSession(before.lesson));
    EXPECT_EQ(after.chart, before.chart);
    EXPECT_EQ(after.view, before.view);
    EXPECT_EQ(W().Kept().UnsavedMeasurements(), 2);
    EXPECT_TRUE(W().Kept().Modified());
    EXPECT_TRUE(mine.Orphans().isEmpty()) << "the recovered file is gone";

    // Declined, a file goes too, and one without measurements is not even offered.
    for (const bool measured : {true, false}) {
        RecoveryStore crashed(folder);
        ASSERT_FALSE(crashed.Claim());
        Session s;
        if (measured) s = ToSession(before.lesson);
        crashed.Schedule([s] { return RecoveryFileBytes(s, QString()); });
        ASSERT_TRUE(crashed.Flush());
    }
    offered_ = 0;
    recoveryChoice_ = RecoveryChoice{std::nullopt, false};
    EXPECT_FALSE(OfferRecovery(W(), ScanRecoveryFolder(folder, mine.OwnPath())));
    EXPECT_EQ(offered_, 2);
    EXPECT_EQ(offeredLessons_.size(), 1u);
    EXPECT_TRUE(mine.Orphans().isEmpty());
}

// A lesson recovered at a start that also opened a file is a new lesson: it shows without the
// file's name, its first "Speichern" asks for a name, and the file is never written over.
TEST_F(LessonWindowTest, ARecoveredLessonIsNewAndNeverSavedOverTheOpenedFile)
{
    const QString folder = folder_.filePath(QStringLiteral("recovery"));
    F().RadioButton2->click();
    for (const QPoint p : {QPoint(350, 300), QPoint(420, 260), QPoint(300, 120), QPoint(80, 500)}) {
        Press(p.x(), p.y());
    }
    nextFile_ = folder_.filePath(QStringLiteral("klasse9b.galaxie"));
    ASSERT_TRUE(W().SaveSessionAs());
    QFile opened(nextFile_);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    const QByteArray classWork = opened.readAll();
    opened.close();
    {
        // A crashed run's lesson of two measurements.
        F().Button7->click();
        Press(200, 200);
        Press(250, 210);
        RecoveryStore crashed(folder);
        ASSERT_FALSE(crashed.Claim());
        crashed.Schedule([&] { return RecoveryFileBytes(ToSession(F().Now()), nextFile_); });
        ASSERT_TRUE(crashed.Flush());
    }
    ASSERT_TRUE(W().OpenSession(nextFile_));  // the start's file, four measurements
    RecoveryStore mine(folder);
    ASSERT_TRUE(OfferRecovery(W(), ScanRecoveryFolder(folder, mine.OwnPath())));
    EXPECT_EQ(offered_, 2) << "the two measurements klasse9b.galaxie does not hold";
    EXPECT_EQ(F().Measurements().count, 2);
    EXPECT_EQ(W().windowTitle(), QString::fromUtf8(kForm1Caption)) << "no file's name";
    EXPECT_TRUE(W().SessionPath().isEmpty());

    nextFile_.clear();  // the name asked for is not given
    EXPECT_FALSE(W().SaveSession());
    W().close();
    ASSERT_TRUE(askedFor_.has_value());
    EXPECT_EQ(*askedFor_, (std::pair<QString, int>{QString(), 2})) << "two unsaved, no file named";
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(opened.readAll(), classWork) << "the opened file was written over";
}

// Every normal end removes this run's recovery file, whichever windows are open and however
// the lesson was left: nothing is offered at the next start.
TEST_F(LessonWindowTest, EveryNormalEndRemovesTheRecoveryFile)
{
    enum class End { Discarded, DiscardedWithComparisonOpen, Saved, SavedWithComparisonOpen };
    for (const End end : {End::Discarded, End::DiscardedWithComparisonOpen, End::Saved,
                          End::SavedWithComparisonOpen}) {
        SCOPED_TRACE(static_cast<int>(end));
        const QString folder = folder_.filePath(QStringLiteral("end-%1").arg(static_cast<int>(end)));
        {
            MainWindow w(4711);
            w.Dialogs().askToSaveChanges = [](QWidget*, const QString&, int) {
                return UnsavedChoice::Discard;
            };
            w.Dialogs().showProblem = [this](QWidget*, const QString& m) { errors_ << m; };
            w.Kept().recovery = std::make_unique<RecoveryStore>(folder);
            ASSERT_FALSE(w.Kept().recovery->Claim());
            w.show();
            QApplication::processEvents();
            w.Form().Button9->click();
            w.Form().RadioButton2->click();
            for (const QPoint p : {QPoint(350, 300), QPoint(420, 260), QPoint(300, 120)}) {
                const QPoint at = p;
                QMouseEvent event(QEvent::MouseButtonPress, at, w.Form().PaintBox1->mapToGlobal(at),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(w.Form().PaintBox1, &event);
            }
            if (end == End::DiscardedWithComparisonOpen || end == End::SavedWithComparisonOpen) {
                w.ShowComparison();
                QApplication::processEvents();
            }
            ASSERT_TRUE(w.Kept().recovery->Flush());
            ASSERT_TRUE(QFile::exists(w.Kept().recovery->OwnPath()));
            if (end == End::Saved || end == End::SavedWithComparisonOpen) {
                ASSERT_TRUE(w.SaveSessionTo(folder_.filePath(QStringLiteral("s.galaxie"))));
            }
            w.Form().Button2->click();
            EXPECT_FALSE(w.isVisible());
            // The event loop ends as the last window closes: Qt closes every window still
            // open, the comparison window among them, which changes the lesson once more.
            for (QWindow* window : QGuiApplication::topLevelWindows()) {
                if (window->handle() != nullptr) window->close();
            }
            QApplication::processEvents();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        RecoveryStore next(folder);
        EXPECT_TRUE(next.Orphans().isEmpty()) << "offered after a normal end";
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty())
            << QDir(folder).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
    }
}

// The start's scan of 2,000 old recovery files runs beside the window: the window goes on
// answering (a press measures) before the offer comes, which then names the one lesson worth
// it; the old files without measurements go.
TEST_F(LessonWindowTest, TwoThousandOldRecoveryFilesDoNotHoldTheWindow)
{
    const QString folder = folder_.filePath(QStringLiteral("recovery"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray nothing = RecoveryFileBytes(Session{}, QString());
    for (int n = 0; n < 2000; ++n) {
        QFile stale(QDir(folder).absoluteFilePath(QStringLiteral("lesson-%1-abc.galaxie").arg(100000 + n)));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write(nothing);
    }
    F().RadioButton2->click();
    Press(350, 300);
    Press(420, 260);
    {
        RecoveryStore crashed(folder);
        ASSERT_FALSE(crashed.Claim());
        crashed.Schedule([&] { return RecoveryFileBytes(ToSession(F().Now()), QString()); });
        ASSERT_TRUE(crashed.Flush());
    }
    F().Button7->click();

    QSettings settings(folder_.filePath(QStringLiteral("settings.conf")), QSettings::IniFormat);
    WindowKeeper keeper(4711, nullptr, ZoomChoice{false, 100}, settings);
    keeper.Show();
    int offers = 0;
    keeper.Window().Dialogs().askToRecover = [&](QWidget*, const std::vector<LessonOffered>& lessons) {
        ++offers;
        offeredLessons_ = lessons;
        return RecoveryChoice{std::nullopt, false};
    };
    keeper.Window().Form().Button9->click();
    keeper.Window().Form().RadioButton2->click();
    {
        RecoveryScanner scanner(keeper, folder, QString());
        // The scan's answer comes through the event loop, so the window has handled what came
        // first: here a press, which measures.
        EXPECT_EQ(offers, 0);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(330, 280), QPointF(330, 280),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(keeper.Window().Form().PaintBox1, &press);
        EXPECT_EQ(keeper.Window().Form().Measurements().count, 1);
        const QDeadlineTimer deadline(60000);
        while (offers == 0 && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(offers, 1);
    ASSERT_EQ(offeredLessons_.size(), 1u);
    EXPECT_EQ(offeredLessons_[0].unsaved, 2);
}

// Where no recovery file can be made (here its folder would lie inside a file), the window says
// so once at the start, not only on the error output.
TEST_F(LessonWindowTest, WithoutARecoveryFileTheWindowSaysSoOnce)
{
    QFile blocker(folder_.filePath(QStringLiteral("keine-daten")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettings settings(folder_.filePath(QStringLiteral("settings.conf")), QSettings::IniFormat);
    WindowKeeper keeper(4711, nullptr, ZoomChoice{false, 100}, settings);
    keeper.Show();
    QStringList told;
    keeper.Window().Dialogs().showProblem = [&told](QWidget*, const QString& m) { told << m; };
    auto store = std::make_unique<RecoveryStore>(folder_.filePath(QStringLiteral("keine-daten/recovery")));
    const std::optional<QString> problem = store->Claim();
    ASSERT_TRUE(problem.has_value());
    KeepLessonSafe(keeper, std::move(store), problem);
    keeper.Window().Form().Button9->click();
    keeper.Window().Form().RadioButton2->click();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(350, 300), QPointF(350, 300),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(keeper.Window().Form().PaintBox1, &press);
    QApplication::processEvents();
    ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
    EXPECT_TRUE(told[0].startsWith(*problem)) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("Speichern Sie die Sitzung selbst")));
}

// The names of the steps in the undo and redo entries, and the title with the lesson's file, in
// each language the program speaks.
TEST(LessonWindowLanguage, UndoEntriesAndTitleSpeakTheRunsLanguage)
{
    struct Row {
        Language language;
        const char* desktop;
        const char* measured;     // the undo entry after the first measurement
        const char* cleared;      // ... after the table was cleared
        const char* regenerated;  // ... after a new disc
        const char* redo;         // the redo entry once that was taken back
        const char* caption;      // the title without a file
        const char* titled;       // the title once saved as stunde.galaxie
    };
    const Row rows[] = {
        {Language::German, "de_DE", "&Rückgängig: Messung 1", "&Rückgängig: Tabelle löschen",
         "&Rückgängig: Galaxie neu berechnen", "&Wiederholen: Galaxie neu berechnen",
         "Rotationsgeschwindigkeiten in einer Galaxienscheibe      ",
         "stunde.galaxie[*] – Rotationsgeschwindigkeiten in einer Galaxienscheibe"},
        {Language::English, "en_GB", "&Undo: Measurement 1", "&Undo: Clear Table",
         "&Undo: Recalculate Galaxy", "&Redo: Recalculate Galaxy",
         "Rotation speeds in a galactic disc      ",
         "stunde.galaxie[*] – Rotation speeds in a galactic disc"},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.desktop);
        const ProgramLanguage language(row.language, QLocale(QString::fromLatin1(row.desktop)));
        QStringList errors;
        const ErrorSink previous = SetErrorSink([&](const QString& m) { errors << m; });
        {
            MainWindow w(4711);
            const QString file = folder.filePath(QStringLiteral("stunde.galaxie"));
            w.Dialogs().chooseFileToSave = [&](QWidget*, const QString&, const QString&,
                                              const FileKind&) { return file; };
            w.Dialogs().askToSaveChanges = [](QWidget*, const QString&, int) {
                return UnsavedChoice::Discard;
            };
            w.Dialogs().showProblem = [&](QWidget*, const QString& m) { errors << m; };
            w.show();
            QApplication::processEvents();
            TForm1& f = w.Form();
            f.Button9->click();
            EXPECT_EQ(w.windowTitle(), QString::fromUtf8(row.caption));
            f.RadioButton2->click();
            const QPoint at(350, 300);
            QMouseEvent press(QEvent::MouseButtonPress, at, f.PaintBox1->mapToGlobal(at),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(f.PaintBox1, &press);
            EXPECT_EQ(w.Actions().undo->text(), QString::fromUtf8(row.measured));
            f.Button7->click();
            EXPECT_EQ(w.Actions().undo->text(), QString::fromUtf8(row.cleared));
            f.Button1->click();
            EXPECT_EQ(w.Actions().undo->text(), QString::fromUtf8(row.regenerated));
            w.Actions().undo->trigger();
            EXPECT_EQ(w.Actions().redo->text(), QString::fromUtf8(row.redo));
            ASSERT_TRUE(w.SaveSessionAs());
            EXPECT_EQ(w.windowTitle(), QString::fromUtf8(row.titled));
        }
        SetErrorSink(previous);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    }
}

// "Kurve automatisch anpassen" reports in the run's language, its numbers written as the
// language writes them; with too few points it says why it cannot fit.
TEST(LessonWindowLanguage, TheAutomaticFitReportsInTheRunsLanguage)
{
    struct Row {
        Language language;
        const char* desktop;
        const char* title;
        const char* tooFew;
        const char* result;  // a pattern of the result's values
    };
    const Row rows[] = {
        {Language::German, "de_DE", "Kurve automatisch anpassen",
         "Die Kurve lässt sich nicht anpassen: Dazu braucht es mindestens zwei Messpunkte.",
         "von den 3 Messpunkten:\n\nΣ0 = \\d+,\\d+ kg/m²,  a = \\d+,\\d+ kpc\n\n.*\\(RMS\\): "
         "\\d+(,\\d+)? km/s\\.$"},
        {Language::English, "en_GB", "Fit Curve Automatically",
         "The curve cannot be fitted: this needs at least two data points.",
         "from the 3 data points:\n\nΣ0 = \\d+\\.\\d+ kg/m²,  a = \\d+\\.\\d+ kpc\n\n.*\\(RMS\\): "
         "\\d+(\\.\\d+)? km/s\\.$"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.desktop);
        const ProgramLanguage language(row.language, QLocale(QString::fromLatin1(row.desktop)));
        QStringList problems;
        QList<std::pair<QString, QString>> results;
        MainWindow w(4711);
        w.Dialogs().showProblem = [&](QWidget*, const QString& m) { problems << m; };
        w.Dialogs().showResult = [&](QWidget*, const QString& title, const QString& m) {
            results.append({title, m});
        };
        w.show();
        QApplication::processEvents();
        TForm1& f = w.Form();
        f.Button9->click();
        f.RadioButton2->click();
        const auto press = [&f](int x, int y) {
            const QPoint at(x, y);
            QMouseEvent event(QEvent::MouseButtonPress, at, f.PaintBox1->mapToGlobal(at),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(f.PaintBox1, &event);
        };
        press(350, 300);
        EXPECT_FALSE(w.FitCurveAutomatically());
        EXPECT_EQ(problems, QStringList{QString::fromUtf8(row.tooFew)});
        press(420, 260);
        press(300, 120);
        ASSERT_TRUE(w.FitCurveAutomatically());
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results[0].first, QString::fromUtf8(row.title));
        const QRegularExpression values(QString::fromUtf8(row.result),
                                        QRegularExpression::DotMatchesEverythingOption);
        EXPECT_TRUE(values.match(results[0].second).hasMatch()) << results[0].second.toStdString();
    }
}

} // namespace
} // namespace galaxy
