// The window at every zoom: a press on a layout pixel measures what it measures at 100 %, the
// chart picture keeps its 604 × 458 pixels, and another zoom picked from the menu brings the
// window back at the new factor with the lesson, the layout's pixels and the kept choice.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>
#include <QDeadlineTimer>
#include <qpa/qwindowsysteminterface.h>
#include <private/qapplication_p.h>

#include <functional>
#include <vector>

#include "session/session_file.h"
#include "widgets/error_report.h"
#include "widgets/surfaces.h"
#include "ui/comparison_window.h"
#include "ui/form1.h"
#include "ui/kept_lesson.h"
#include "ui/main_window.h"
#include "ui/window_keeper.h"

namespace galaxy {
namespace {

class ZoomWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousSink_ = SetErrorSink([this](const QString& m) { errors_ << m; });
        ASSERT_TRUE(folder_.isValid());
    }
    void TearDown() override
    {
        ApplyZoom(100);
        SetErrorSink(previousSink_);
        EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
    }

    // A press as the screen delivers it, in screen pixels, on the last screen pixel of the
    // block that shows layout pixel `p` of the view: the one a rounding error would give to
    // the next layout pixel.
    static void PressThroughScreen(MainWindow& w, const QPoint& p, int percent)
    {
        const QPoint inWindow = w.Form().PaintBox1->mapTo(&w, p);
        const int k = percent / 100;
        const QPointF native(inWindow.x() * k + k - 1, inWindow.y() * k + k - 1);
        QWindow* handle = w.windowHandle();
        const QPointF global = QPointF(handle->position() * k) + native;
        for (const auto& [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                                            std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
                handle, native, global, buttons, Qt::LeftButton, type);
        }
        QApplication::processEvents();
    }

    // At any zoom: a press on the first or the last screen pixel of the block that shows
    // layout pixel `p` of the view, where a press names floor(screen pixel / factor).
    static void PressOnBlock(MainWindow& w, const QPoint& p, int percent, bool lastPixel)
    {
        const QPoint inWindow = w.Form().PaintBox1->mapTo(&w, p);
        const auto first = [percent](int layout) { return (layout * percent + 99) / 100; };
        const auto screen = [&](int layout) {
            return lastPixel ? first(layout + 1) - 1 : first(layout);
        };
        const QPointF native(screen(inWindow.x()), screen(inWindow.y()));
        QWindow* handle = w.windowHandle();
        const QPointF global = QPointF(handle->position() * (percent / 100.0)) + native;
        for (const auto& [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                                            std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
                handle, native, global, buttons, Qt::LeftButton, type);
        }
        QApplication::processEvents();
    }

    struct Taken {
        std::vector<Measurement> entries;
        QImage chart;
    };

    static Taken MeasureAtZoom(int percent)
    {
        ApplyZoom(percent);
        MainWindow w(4711);
        w.resize(1100, 800);
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.windowHandle()->devicePixelRatio(), percent / 100.0);
        TForm1& f = w.Form();
        f.Button9->click();
        f.RadioButton2->click();
        for (const QPoint p : {QPoint(350, 300), QPoint(421, 263), QPoint(80, 501), QPoint(599, 11)}) {
            PressThroughScreen(w, p, percent);
        }
        f.Button8->click();
        QApplication::processEvents();
        const std::span<const Measurement> log = f.Measurements().Valid();
        return Taken{{log.begin(), log.end()}, f.ChartPicture().copy()};
    }

    static void ExpectSameEntries(const std::vector<Measurement>& a,
                                  const std::vector<Measurement>& b, int percent)
    {
        ASSERT_EQ(a.size(), b.size()) << percent << " %";
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].pixelX, b[i].pixelX) << percent << " %, entry " << i;
            EXPECT_EQ(a[i].pixelY, b[i].pixelY) << percent << " %, entry " << i;
            EXPECT_EQ(a[i].radius, b[i].radius) << percent << " %, entry " << i;
            EXPECT_EQ(a[i].acceleration, b[i].acceleration) << percent << " %, entry " << i;
            EXPECT_EQ(a[i].speed, b[i].speed) << percent << " %, entry " << i;
        }
    }

    QTemporaryDir folder_;
    QStringList errors_;
    ErrorSink previousSink_;
};

TEST_F(ZoomWindowTest, PressesMeasureTheSameLayoutPixelsAndTheChartKeepsItsPixels)
{
    const Taken at100 = MeasureAtZoom(100);
    ASSERT_EQ(at100.entries.size(), 4u);
    EXPECT_EQ(at100.entries[1].pixelX, 421);
    EXPECT_EQ(at100.entries[1].pixelY, 263);
    ASSERT_EQ(at100.chart.size(), QSize(604, 458));
    for (const int percent : {200, 300}) {
        const Taken zoomed = MeasureAtZoom(percent);
        ExpectSameEntries(at100.entries, zoomed.entries, percent);
        EXPECT_EQ(zoomed.chart, at100.chart) << percent << " %";
    }
}

TEST_F(ZoomWindowTest, AtFractionalZoomsBothEndsOfEveryBlockMeasureTheLayoutPixel)
{
    // Inside, and on the view's edge columns and rows.
    const std::vector<QPoint> points{QPoint(350, 300), QPoint(421, 263), QPoint(80, 501),
                                     QPoint(0, 300),   QPoint(599, 300), QPoint(0, 0),
                                     QPoint(599, 600), QPoint(301, 600)};
    const auto measure = [&points](int percent, bool lastPixel) {
        ApplyZoom(percent);
        MainWindow w(4711);
        w.resize(1100, 800);
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.windowHandle()->devicePixelRatio(), percent / 100.0);
        TForm1& f = w.Form();
        f.Button9->click();
        f.RadioButton2->click();
        for (const QPoint p : points) PressOnBlock(w, p, percent, lastPixel);
        f.Button8->click();
        QApplication::processEvents();
        const std::span<const Measurement> log = f.Measurements().Valid();
        return Taken{{log.begin(), log.end()}, f.ChartPicture().copy()};
    };
    const Taken at100 = measure(100, false);
    ASSERT_EQ(at100.entries.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(at100.entries[i].pixelX, points[i].x());
        EXPECT_EQ(at100.entries[i].pixelY, points[i].y());
    }
    for (const int percent : {125, 150, 250}) {
        for (const bool lastPixel : {false, true}) {
            const Taken zoomed = measure(percent, lastPixel);
            ExpectSameEntries(at100.entries, zoomed.entries, percent);
            EXPECT_EQ(zoomed.chart, at100.chart) << percent << " %";
        }
    }
}


// Runs the event loop until `done` holds; whether it does. The two minutes are a guard against a
// hang, far beyond what any machine takes.
bool EventsUntil(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(120000);
    while (!done() && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The mouse as the window system delivers it: onto the middle of `target` (wherever it lies in
// its top-level window), pressed there with `button` and released, then on to the middle of
// `next`, leaving `target` as a hand on the mouse does.
void PressThroughWindowSystem(QWidget* target, QWidget* next, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget* top = target->window();
    QWindow* handle = top->windowHandle();
    const auto at = [top](QWidget* w) { return QPointF(w->mapTo(top, w->rect().center())); };
    const auto send = [&](const QPointF& local, Qt::MouseButtons buttons, QEvent::Type type,
                          Qt::MouseButton changed) {
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            handle, local, QPointF(top->mapToGlobal(local.toPoint())), buttons, changed, type);
        QApplication::processEvents();
    };
    send(at(target), Qt::NoButton, QEvent::MouseMove, Qt::NoButton);
    send(at(target), button, QEvent::MouseButtonPress, button);
    send(at(target), Qt::NoButton, QEvent::MouseButtonRelease, button);
    send(at(next), Qt::NoButton, QEvent::MouseMove, Qt::NoButton);
}

// A press on a greyed control makes Qt keep a hidden window of its own (its desktop widget)
// for the rest of the run: a zoom chosen after it must still work, by the menu and by each
// other path, and bring the comparison window back with its choice.
TEST_F(ZoomWindowTest, AZoomAfterAPressOnAGreyedBoxWorksAndKeepsTheComparison)
{
    QSettings settings(folder_.filePath(QStringLiteral("settings.conf")), QSettings::IniFormat);
    WindowKeeper keeper(4711, nullptr, ZoomChoice{false, 100}, settings);
    keeper.Show();
    keeper.Window().Form().Button9->click();
    keeper.Window().ShowComparison();
    ComparisonWindow* comparison = keeper.Window().Comparison();
    ASSERT_NE(comparison, nullptr);
    comparison->Kepler->click();
    QApplication::processEvents();
    ASSERT_FALSE(comparison->UpsilonValue->isEnabled()) << "no galaxy chosen: the box is greyed";
    PressThroughWindowSystem(comparison->UpsilonValue, comparison->Upsilon);
    PressThroughWindowSystem(comparison->Upsilon, comparison->Filter, Qt::RightButton);
    PressThroughWindowSystem(comparison->DensityValue, comparison->Kepler);
    // Such a press, leaving a box with a cursor of its own, makes Qt create its hidden desktop
    // widget, whose window lives as long as the program. Made here directly, as the offscreen
    // platform takes another way through the press.
    ASSERT_NE(QApplicationPrivate::desktop(), nullptr);
    // A top-level window of the program's, hidden and not yet deleted (a dialog closed).
    auto* leftover = new QWidget(nullptr, Qt::Tool);
    leftover->show();
    leftover->hide();
    QApplication::processEvents();
    const ComparisonChoice choice = keeper.Window().Form().Comparison();
    ASSERT_TRUE(choice.kepler);

    const auto comparisonBack = [&keeper] {
        return keeper.Window().Comparison() != nullptr && keeper.Window().Comparison()->isVisible();
    };
    keeper.Window().Actions().zoomSteps[1]->trigger();  // "125 %"
    ASSERT_TRUE(EventsUntil([&keeper] { return keeper.ZoomPercent() == 125; }));
    ASSERT_TRUE(EventsUntil(comparisonBack));
    EXPECT_TRUE(keeper.Window().Comparison()->Kepler->isChecked());
    EXPECT_TRUE(keeper.Window().Form().Comparison() == choice);

    // Again after a press on the greyed box of the window at 125 %, then back by "Automatisch".
    PressThroughWindowSystem(keeper.Window().Comparison()->UpsilonValue,
                             keeper.Window().Comparison()->Kepler);
    keeper.Window().Actions().zoomAutomatic->trigger();
    ASSERT_TRUE(EventsUntil([&] { return keeper.ZoomPercent() != 125; }));
    EXPECT_EQ(keeper.ZoomPercent(), 100) << "the offscreen screen is too small for more";
    ASSERT_TRUE(EventsUntil(comparisonBack));
    EXPECT_TRUE(keeper.Window().Form().Comparison() == choice);

    // Chosen while a dialog is open over the window, the step waits for it to close.
    auto* dialog = new QMessageBox(QMessageBox::Information, QStringLiteral("Test"),
                                   QStringLiteral("offen"), QMessageBox::Ok, &keeper.Window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    ASSERT_TRUE(EventsUntil([] { return QApplication::activeModalWidget() != nullptr; }));
    keeper.ChooseZoomSoon(ZoomChoice{false, 150});
    QApplication::processEvents();
    EXPECT_EQ(keeper.ZoomPercent(), 100) << "the window was built anew under its dialog";
    dialog->close();
    EXPECT_TRUE(EventsUntil([&keeper] { return keeper.ZoomPercent() == 150; }));
    EXPECT_TRUE(EventsUntil(comparisonBack));
    delete leftover;
}

// With settings that cannot be written (their folder is a file), a zoom chosen holds for the
// run, and the window says so once, not at every choice.
TEST_F(ZoomWindowTest, AZoomThatCannotBeKeptSaysSoOnce)
{
    QFile blocker(folder_.filePath(QStringLiteral("kein-ordner")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettings settings(folder_.filePath(QStringLiteral("kein-ordner/settings.conf")), QSettings::IniFormat);
    WindowKeeper keeper(4711, nullptr, ZoomChoice{false, 100}, settings);
    keeper.Show();
    QStringList told;
    for (const int percent : {200, 100, 125}) {
        keeper.ChooseZoom(ZoomChoice{false, percent});
        keeper.Window().Dialogs().showProblem = [&told](QWidget*, const QString& m) { told << m; };
        QApplication::processEvents();
        EXPECT_EQ(keeper.ZoomPercent(), percent) << "in force for the run";
    }
    ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("Die gewählte Vergrößerung gilt nur, bis das Programm endet.")))
        << told[0].toStdString();
}

TEST_F(ZoomWindowTest, AnotherZoomFromTheMenuBringsTheLessonBackAndIsKept)
{
    QSettings settings(folder_.filePath(QStringLiteral("settings.conf")), QSettings::IniFormat);
    WindowKeeper keeper(4711, nullptr, ZoomChoice{false, 100}, settings);
    keeper.Show();
    // The offscreen screen is 800 × 600: a window larger than it shows the whole layout.
    keeper.Window().showNormal();
    keeper.Window().resize(1100, 800);
    QApplication::processEvents();
    TForm1& first = keeper.Window().Form();
    first.Button9->click();
    first.ScrollBar3->SetPosition(180);
    first.Button1->click();
    first.RadioButton2->click();
    for (const QPoint p : {QPoint(350, 300), QPoint(300, 120), QPoint(560, 590)}) {
        PressThroughScreen(keeper.Window(), p, 100);
    }
    keeper.Window().ShowComparison();  // open, it comes back at the new factor
    const QString sessionFile = folder_.filePath(QStringLiteral("stunde.galaxie"));
    ASSERT_TRUE(keeper.Window().SaveSessionTo(sessionFile));
    PressThroughScreen(keeper.Window(), QPoint(500, 580), 100);  // one more, not saved
    first.Button8->setFocus(Qt::MouseFocusReason);  // pressed with the mouse
    first.Button8->click();
    first.ScrollBar6->SetPosition(120);
    QApplication::processEvents();
    const QByteArray session = SessionJson(ToSession(keeper.Window().Form().Now()));
    const QImage chart = keeper.Window().Form().ChartPicture().copy();
    const TRect wholeLayout{0, 0, kLayoutWidth, kLayoutHeight};
    const QImage layout = GrabVisible(&keeper.Window().Form(), wholeLayout);

    keeper.Window().Actions().zoomSteps[3]->trigger();  // "200 %"
    QApplication::processEvents();
    MainWindow& w = keeper.Window();
    w.resize(1100, 800);
    QApplication::processEvents();
    EXPECT_EQ(keeper.ZoomPercent(), 200);
    EXPECT_EQ(AppliedZoomPercent(), 200);
    EXPECT_EQ(w.windowHandle()->devicePixelRatio(), 2.0);
    EXPECT_TRUE(w.Actions().zoomSteps[3]->isChecked());
    EXPECT_FALSE(w.Actions().zoomAutomatic->isChecked());
    EXPECT_EQ(LoadZoomChoice(settings), (ZoomChoice{false, 200}));

    EXPECT_EQ(SessionJson(ToSession(w.Form().Now())), session);
    EXPECT_EQ(w.Form().Measurements().count, 4);
    EXPECT_EQ(w.Form().ChartPicture(), chart);
    EXPECT_EQ(GrabVisible(&w.Form(), wholeLayout), layout) << "the layout's pixels at 200 % as at 100 %";
    EXPECT_EQ(w.SessionPath(), QFileInfo(sessionFile).absoluteFilePath());
    ASSERT_NE(w.Comparison(), nullptr);
    EXPECT_TRUE(w.Comparison()->isVisible());

    // The measurement taken after the save is still unsaved: closing asks.
    int questions = 0;
    w.Dialogs().askToSaveChanges = [&](QWidget*, const QString&, int) {
        ++questions;
        return UnsavedChoice::Cancel;
    };
    EXPECT_FALSE(w.close());
    EXPECT_EQ(questions, 1);

    EXPECT_EQ(w.Actions().zoomAutomatic->text().remove(QLatin1Char('&')),
              QStringLiteral("Automatisch (100 %)"))
        << "the step it would choose on the 800 × 600 screen, also while another is chosen";
    keeper.ChooseZoom(ZoomChoice{});
    EXPECT_TRUE(keeper.Window().Actions().zoomAutomatic->isChecked());
    EXPECT_EQ(LoadZoomChoice(settings), ZoomChoice{});
    EXPECT_EQ(SessionJson(ToSession(keeper.Window().Form().Now())), session);
}

} // namespace
} // namespace galaxy

namespace galaxy {
namespace {

// A zoom to 200 % and back changes nothing of the lesson, takes the disc over without
// generating it again, and leaves the stream of later seeds where it was: F5 then gives the
// disc it gives without the zoom. Every open box comes back, and so do the cross and the last
// fit's result.
TEST_F(ZoomWindowTest, AZoomThereAndBackLeavesTheLessonAsItWasAndTheNextDiscTheSame)
{
    const auto teach = [](MainWindow& w) {
        TForm1& f = w.Form();
        f.Button9->click();
        f.Button4->click();  // the density info box stays open
        f.ScrollBar3->SetPosition(150);
        f.RadioButton2->click();
        for (const QPoint p : {QPoint(350, 300), QPoint(300, 120), QPoint(560, 590)}) {
            PressThroughScreen(w, p, 100);
        }
        f.PaintBox1->setFocus(Qt::TabFocusReason);
        QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(f.PaintBox1, &left);
        w.ShowComparison();
        w.Comparison()->FitHalo->click();
        QApplication::processEvents();
    };
    QSettings settings(folder_.filePath(QStringLiteral("settings.conf")), QSettings::IniFormat);
    LessonState lesson;
    QString fitText;
    std::uint32_t nextSeed = 0;
    {
        // Qt's factor changes only while no window exists: this one is gone before the zoom.
        WindowKeeper plain(4711, nullptr, ZoomChoice{false, 100}, settings);
        plain.Show();
        teach(plain.Window());
        lesson = plain.Window().Form().Now();
        fitText = plain.Window().Comparison()->FitResult->text();
        ASSERT_FALSE(fitText.isEmpty());
        plain.Window().Actions().regenerate->trigger();
        nextSeed = plain.Window().Form().Now().disc.seed;
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    WindowKeeper zoomed(4711, nullptr, ZoomChoice{false, 100}, settings);
    zoomed.Show();
    teach(zoomed.Window());
    ASSERT_TRUE(zoomed.Window().Form().Now() == lesson);
    const Int3* stars = zoomed.Kept().discs.model.starTable.data();
    zoomed.ChooseZoom(ZoomChoice{false, 200});
    QApplication::processEvents();
    zoomed.ChooseZoom(ZoomChoice{false, 100});
    QApplication::processEvents();
    TForm1& f = zoomed.Window().Form();
    EXPECT_TRUE(f.Now() == lesson);
    EXPECT_EQ(zoomed.Kept().discs.model.starTable.data(), stars) << "the disc was generated again";
    EXPECT_TRUE(f.Panel10->isVisible());
    EXPECT_EQ(f.ProbeCross->At(), QPoint(lesson.cross.x, lesson.cross.y));
    EXPECT_EQ(f.StringGrid1->Cell(0, 3), QStringLiteral("3"));
    ASSERT_NE(zoomed.Window().Comparison(), nullptr);
    EXPECT_TRUE(zoomed.Window().Comparison()->isVisible());
    EXPECT_EQ(zoomed.Window().Comparison()->FitResult->text(), fitText);
    zoomed.Window().Actions().regenerate->trigger();
    EXPECT_EQ(zoomed.Window().Form().Now().disc.seed, nextSeed);
}

} // namespace
} // namespace galaxy
