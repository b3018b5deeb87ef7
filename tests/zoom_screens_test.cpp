// "Automatisch" on the screens of school laptops and classrooms. Each run has one screen of the
// offscreen platform (tests/CMakeLists.txt: its size is the free area a taskbar 40 pixels high at
// 100 % leaves, its dpi the desktop's scale) and names it in GALAXY_TEST_SCREEN, "1920x1080@150".
// The step picked, the window whole on the screen without scrolling where it fits, and the
// check boxes and radio circles whole at that step: their measures grow with the zoom alone.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QLocale>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QWindow>

#include <functional>

#include <qpa/qplatformwindow.h>

#include "ui/form1.h"
#include "ui/main_window.h"
#include "ui/program_language.h"
#include "ui/window_keeper.h"
#include "ui/zoom.h"

namespace galaxy {
namespace {

// As the program does before its application starts.
const bool kCountedOnce = (CountDesktopScaleOnce(), true);

struct ScreenCase {
    QSize screen;
    int desktopPercent;
    int percent;  // what "Automatisch" picks
    bool fits;    // whether the window shows whole at it; otherwise it scrolls
};

const ScreenCase kScreens[] = {
    {{1920, 1080}, 100, 100, true},  {{1920, 1080}, 125, 125, true},
    {{1920, 1080}, 150, 125, true},  {{1366, 768}, 100, 100, false},
    {{1366, 768}, 125, 100, false},  {{2560, 1600}, 150, 200, true},
    {{2560, 1600}, 200, 150, true},  {{3840, 2160}, 150, 200, true},
    {{3840, 2160}, 200, 200, true},  {{3840, 2160}, 250, 250, true},
};

const ScreenCase* ThisRunsScreen()
{
    static const QRegularExpression form(QStringLiteral("^(\\d+)x(\\d+)@(\\d+)$"));
    const QRegularExpressionMatch match = form.match(qEnvironmentVariable("GALAXY_TEST_SCREEN"));
    if (!match.hasMatch()) return nullptr;
    for (const ScreenCase& c : kScreens) {
        if (c.screen == QSize(match.captured(1).toInt(), match.captured(2).toInt()) &&
            c.desktopPercent == match.captured(3).toInt()) {
            return &c;
        }
    }
    return nullptr;
}

bool EventsUntil(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(120000);  // a guard against a hang, far beyond any machine's need
    while (!done() && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

TEST(ZoomScreens, AutomaticShowsTheWholeWindowAtTheLargestStepThatFits)
{
    ASSERT_TRUE(kCountedOnce);
    const ScreenCase* c = ThisRunsScreen();
    ASSERT_NE(c, nullptr) << "GALAXY_TEST_SCREEN names no screen of the table";
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const int taskbar = 40 * c->desktopPercent / 100;
    const QSize area(c->screen.width(), c->screen.height() - taskbar);
    ASSERT_EQ(RoomOf(*screen).available, area) << "the platform's screen is not the case's";
    ASSERT_DOUBLE_EQ(RoomOf(*screen).desktopScale, c->desktopPercent / 100.0);

    // In each language the program speaks: its captions must fit at every step as well.
    struct Spoken {
        Language language;
        const char* desktop;
        const char* automatic;  // the menu's entry, with the step it chose
    };
    for (const Spoken& spoken : {Spoken{Language::German, "de_DE", "Automatisch (%1 %)"},
                                 Spoken{Language::English, "en_GB", "Automatic (%1%)"}}) {
        SCOPED_TRACE(spoken.desktop);
        const ProgramLanguage language(spoken.language, QLocale(QString::fromLatin1(spoken.desktop)));
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QSettings settings(folder.filePath(QStringLiteral("settings.conf")), QSettings::IniFormat);
        WindowKeeper keeper(4711, nullptr, ZoomChoice{}, settings);
        keeper.Show();
        MainWindow& w = keeper.Window();
        ASSERT_TRUE(EventsUntil([&w] {
            return w.isVisible() && w.windowHandle() != nullptr && w.windowHandle()->isExposed();
        }));
        QApplication::processEvents();  // the scroll area laid out at the window's final size
        EXPECT_EQ(keeper.ZoomPercent(), c->percent);
        EXPECT_EQ(w.Actions().zoomAutomatic->text().remove(QLatin1Char('&')),
                  QString::fromUtf8(spoken.automatic).arg(c->percent));

        // Never larger than the screen, in its physical pixels: the platform's window with its frame.
        EXPECT_DOUBLE_EQ(w.windowHandle()->devicePixelRatio(), c->percent / 100.0)
            << "the desktop's scale counted twice";
        const QPlatformWindow* native = w.windowHandle()->handle();
        ASSERT_NE(native, nullptr);
        const QRect framed = native->geometry().marginsAdded(native->frameMargins());
        EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(framed))
            << framed.x() << "," << framed.y() << " " << framed.width() << "x" << framed.height();
        // Where it fits, the whole layout shows without a scroll bar; where not, it scrolls.
        const auto* scroll = w.findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        const bool scrolls =
            scroll->verticalScrollBar()->isVisible() || scroll->horizontalScrollBar()->isVisible();
        EXPECT_EQ(scrolls, !c->fits);

        // The style measures check boxes and radio circles in the layout's pixels: at 96 dpi, as the
        // layout was made, whatever the desktop's dpi.
        for (QAbstractButton* button : w.Form().findChildren<QAbstractButton*>()) {
            const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
            if (!radio && qobject_cast<QCheckBox*>(button) == nullptr) continue;
            SCOPED_TRACE(button->text().toStdString());
            QStyleOptionButton option;
            option.initFrom(button);
            const int indicator = button->style()->pixelMetric(
                radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, &option, button);
            EXPECT_LE(indicator, button->height()) << "the indicator clipped at top and bottom";
            EXPECT_LE(button->sizeHint().width(), button->width()) << "the caption cut off";
        }
    }
}

} // namespace
} // namespace galaxy
