// The presentation mode: the factor that fits the whole layout with its menu bar on a screen,
// F11 and Esc in and out of the full screen with the lesson and the chosen zoom as they were,
// and presses at such a factor measuring exactly what they measure at 100 %.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <vector>

#include "session/session_file.h"
#include "ui/form1.h"
#include "ui/kept_lesson.h"
#include "ui/main_window.h"
#include "ui/presentation_mode.h"
#include "ui/window_keeper.h"
#include "widgets/error_report.h"
#include "widgets/surfaces.h"

namespace galaxy {
namespace {

// The layout with the menu bar at 100 %, as the window measures it.
const QSize kWindowAt100(1001, 731);

TEST(PresentationPercent, IsTheLargestWholePercentAtWhichTheWindowFitsTheScreen)
{
    struct Case {
        QSize screen;
        int percent;
    };
    for (const Case& c : {Case{{1920, 1080}, 147},  // the height decides: 731 × 1.47 = 1074.6
                          Case{{1920, 1200}, 164},
                          Case{{1366, 768}, 105},
                          Case{{1280, 1024}, 127},  // the width decides
                          Case{{3840, 2160}, 295},
                          Case{{1001, 731}, 100},
                          Case{{800, 600}, 100},  // smaller than the layout: it scrolls
                          Case{{0, 0}, 100}}) {
        const int percent = PresentationPercent(c.screen, kWindowAt100);
        EXPECT_EQ(percent, c.percent) << c.screen.width() << " × " << c.screen.height();
        // It fits, and one percent more would not (where the screen is large enough at all).
        if (percent > 100) {
            EXPECT_LE(kWindowAt100.width() * percent, c.screen.width() * 100);
            EXPECT_LE(kWindowAt100.height() * percent, c.screen.height() * 100);
            EXPECT_TRUE(kWindowAt100.width() * (percent + 1) > c.screen.width() * 100 ||
                        kWindowAt100.height() * (percent + 1) > c.screen.height() * 100);
        }
    }
}

class PresentationWindow : public ::testing::Test {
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

    static void Key(MainWindow& w, int key)
    {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                w.windowHandle(), type, key, Qt::NoModifier);
        }
        QApplication::processEvents();
    }

    // A press on the first or the last screen pixel of the block that shows layout pixel `p` of
    // the view at `percent`, where a press names floor(screen pixel / factor).
    static void PressOnBlock(MainWindow& w, const QPoint& p, int percent, bool lastPixel)
    {
        const QPoint inWindow = w.Form().PaintBox1->mapTo(&w, p);
        const auto first = [percent](int layout) { return (layout * percent + 99) / 100; };
        const auto screen = [&](int layout) { return lastPixel ? first(layout + 1) - 1 : first(layout); };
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

    QTemporaryDir folder_;
    QStringList errors_;
    ErrorSink previousSink_;
};

TEST_F(PresentationWindow, FElevenAndEscapeGoInAndOutOfTheFullScreenWithTheLessonAsItWas)
{
    QSettings settings(folder_.filePath(QStringLiteral("settings.conf")), QSettings::IniFormat);
    WindowKeeper keeper(4711, nullptr, ZoomChoice{false, 125}, settings);
    keeper.Show();
    QApplication::processEvents();
    TForm1& f = keeper.Window().Form();
    f.Button9->click();
    f.RadioButton2->click();
    for (const QPoint p : {QPoint(350, 300), QPoint(300, 120)}) PressOnBlock(keeper.Window(), p, 125, true);
    const QByteArray lesson = SessionJson(ToSession(keeper.Window().Form().Now()));
    ASSERT_EQ(keeper.Window().Form().Measurements().count, 2);
    const ZoomChoice kept = LoadZoomChoice(settings);
    const QAction* entry = keeper.Window().Actions().presentation;
    EXPECT_TRUE(entry->shortcuts().contains(QKeySequence(Qt::Key_F11)));
    EXPECT_FALSE(entry->isChecked());
    // Esc does nothing outside the mode.
    Key(keeper.Window(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(keeper.Presenting());

    // The leaving key, then the other: F11 in, Esc out; F11 in, F11 out.
    for (const int leave : {int(Qt::Key_Escape), int(Qt::Key_F11)}) {
        SCOPED_TRACE(leave == Qt::Key_Escape ? "Esc" : "F11");
        Key(keeper.Window(), Qt::Key_F11);
        QApplication::processEvents();  // the window is built anew once the key is handled
        ASSERT_TRUE(keeper.Presenting());
        MainWindow& shown = keeper.Window();
        EXPECT_TRUE(shown.isFullScreen());
        EXPECT_TRUE(shown.Actions().presentation->isChecked());
        // The offscreen screen is 800 × 600, smaller than the layout: 100 %, as the rule says.
        EXPECT_EQ(keeper.ZoomPercent(), PresentationPercent(ScreenPixels(*shown.screen()), shown.SizeAt100()));
        EXPECT_EQ(SessionJson(ToSession(shown.Form().Now())), lesson);
        // The zoom chosen in the menu stays chosen, and what is kept for the next start too.
        EXPECT_TRUE(shown.Actions().zoomSteps[1]->isChecked());
        EXPECT_EQ(LoadZoomChoice(settings), kept);

        Key(shown, leave);
        QApplication::processEvents();
        EXPECT_FALSE(keeper.Presenting());
        EXPECT_FALSE(keeper.Window().isFullScreen());
        EXPECT_TRUE(keeper.Window().isMaximized());
        EXPECT_FALSE(keeper.Window().Actions().presentation->isChecked());
        EXPECT_EQ(keeper.ZoomPercent(), 125);
        EXPECT_EQ(SessionJson(ToSession(keeper.Window().Form().Now())), lesson);
    }

    // A zoom picked while presenting ends the mode at that zoom.
    keeper.Present(true);
    ASSERT_TRUE(keeper.Window().isFullScreen());
    keeper.ChooseZoom(ZoomChoice{false, 200});
    EXPECT_FALSE(keeper.Presenting());
    EXPECT_FALSE(keeper.Window().isFullScreen());
    EXPECT_EQ(keeper.ZoomPercent(), 200);
}

// 147 % is what a 1920 × 1080 projector gets: no step of the menu, drawn at the screen's own
// pixels all the same; both ends of every block measure the layout pixel, as at 100 %.
TEST_F(PresentationWindow, AtThePresentationFactorPressesMeasureAsAtOneHundredPercent)
{
    const std::vector<QPoint> points{QPoint(350, 300), QPoint(421, 263), QPoint(80, 501),
                                     QPoint(0, 300), QPoint(599, 600)};
    const auto measure = [&points](int percent, bool lastPixel) {
        ApplyZoom(percent);
        MainWindow w(4711);
        w.resize(1100, 800);
        w.show();
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(w.windowHandle()->devicePixelRatio(), percent / 100.0);
        TForm1& f = w.Form();
        f.Button9->click();
        f.RadioButton2->click();
        for (const QPoint p : points) PressOnBlock(w, p, percent, lastPixel);
        f.Button8->click();
        QApplication::processEvents();
        const auto log = f.Measurements().Valid();
        return std::pair{std::vector<Measurement>(log.begin(), log.end()), f.ChartPicture().copy()};
    };
    const auto [at100, chart100] = measure(100, false);
    ASSERT_EQ(at100.size(), points.size());
    for (const bool lastPixel : {false, true}) {
        const auto [at147, chart147] = measure(147, lastPixel);
        EXPECT_EQ(at147, at100) << (lastPixel ? "last" : "first") << " pixel of the blocks";
        EXPECT_EQ(chart147, chart100);
    }
}

} // namespace
} // namespace galaxy
