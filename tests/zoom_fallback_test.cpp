// The zoom built without Qt's private interface: a step reaches Qt through QT_SCALE_FACTOR
// before the application starts, the automatic one as last found for the screen, and never
// over an administrator's own factor.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include "ui/zoom.h"

namespace galaxy {
namespace {

TEST(ZoomAtNextStart, AStepShowsFromTheNextStartOn)
{
    EXPECT_FALSE(ZoomAppliesAtOnce());
}

TEST(ZoomAtNextStart, TheStepReachesQtThroughItsVariableUnlessTheAdministratorSetIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QSettings settings(folder.filePath(QStringLiteral("zoom.conf")), QSettings::IniFormat);
    struct Case {
        const char* what;
        ZoomChoice choice;
        int remembered;          // 0: nothing kept
        const char* administrators;  // nullptr: not set
        const char* expected;
    };
    const Case cases[] = {
        {"a picked step", {false, 200}, 0, nullptr, "2"},
        {"a quarter step", {false, 125}, 0, nullptr, "1.25"},
        {"automatic, as last found", {true, 100}, 300, nullptr, "3"},
        {"automatic at the first start", {true, 100}, 0, nullptr, "1"},
        {"the administrator's factor stays", {false, 200}, 0, "1.5", "1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.clear();
        if (c.remembered != 0) RememberAutomaticZoom(settings, c.remembered);
        if (c.administrators != nullptr) {
            qputenv("QT_SCALE_FACTOR", c.administrators);
        } else {
            qunsetenv("QT_SCALE_FACTOR");
        }
        PrepareZoomForStart(c.choice, settings);
        EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray(c.expected));
    }
    qunsetenv("QT_SCALE_FACTOR");
}

TEST(ZoomAtNextStart, TheScreensRoomComesFromPublicFigures)
{
    int argc = 1;
    char name[] = "zoom_fallback_test";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const ScreenRoom room = RoomOf(*screen);
    EXPECT_EQ(room.available, screen->availableGeometry().size());
    EXPECT_DOUBLE_EQ(room.belowQtFactor, 1.0);
    EXPECT_DOUBLE_EQ(room.desktopScale, 1.0);
}

} // namespace
} // namespace galaxy
