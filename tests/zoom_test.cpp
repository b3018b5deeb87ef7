// The zoom's choices without a window: the automatic step for a screen, the factors the
// command line takes, and the choice kept between runs.

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "ui/command_line.h"
#include "ui/zoom.h"

namespace galaxy {
namespace {

// Layout 1001 × 713 under a menu bar of 22 pixels.
constexpr QSize kWindowAt100{1001, 735};

// From what the platform reports to the step in physical pixels and Qt's factor for it. On
// Wayland the platform speaks in the compositor's scaled units and multiplies by its ratio
// itself; on X11 it speaks in physical pixels and the desktop's scale is its dpi.
TEST(Zoom, AutomaticStepIsTheLargestThatFitsWithFractionalStepsUpToTheDesktopsScale)
{
    struct Case {
        const char* screen;
        PlatformScreenFacts facts;
        int percent;
        double qtFactor;
    };
    const auto facts = [](QSize available, double ratio, double dpi, double screenFactor = 1,
                          double globalFactor = 1) {
        return PlatformScreenFacts{available, ratio, dpi, 96, screenFactor, globalFactor};
    };
    const Case cases[] = {
        {"Wayland at scale 2, 3840 × 2160: the layout 2002 screen pixels wide",
         facts({1920, 1050}, 2, 96), 200, 1.0},
        {"Wayland at scale 1.5, 3840 × 2160", facts({2560, 1410}, 1.5, 96), 200, 2 / 1.5},
        {"X11 at 192 dpi, 3840 × 2160", facts({3840, 2100}, 1, 192), 200, 2.0},
        {"X11, 1280 × 1024", facts({1280, 1000}, 1, 96), 100, 1.0},
        {"X11, 1920 × 1080 projector at 100 %: beyond the desktop's scale whole steps only",
         facts({1920, 1048}, 1, 96), 100, 1.0},
        {"X11, 1920 × 1200", facts({1920, 1170}, 1, 96), 100, 1.0},
        {"X11, 2560 × 1600", facts({2560, 1600}, 1, 96), 200, 2.0},
        {"1024 × 768 projector: nothing fits, the window scrolls", facts({1024, 740}, 1, 96), 100, 1.0},
        {"1280 × 800 at 192 dpi: nothing fits, never larger than the screen", facts({1280, 800}, 1, 192), 100, 1.0},
        {"2560 × 1440 at 168 dpi (175 %): 200 % would be taller than the screen", facts({2560, 1400}, 1, 168), 150, 1.5},
        {"97 dpi counts as 96", facts({1920, 1048}, 1, 97), 100, 1.0},
        {"119 dpi reaches 125 %", facts({1920, 1030}, 1, 119), 125, 1.25},
        {"7680 × 4320 wall", facts({7680, 4320}, 1, 96), 300, 3.0},
        {"desktop beyond the largest step, 300 % too wide", facts({3000, 2000}, 1, 336), 250, 2.5},
        {"X11 with QT_SCREEN_SCALE_FACTORS=2, 3840 × 2160: not doubled",
         facts({3840, 2100}, 1, 96, 2), 200, 1.0},
        {"X11 with QT_SCALE_FACTOR=2, 1920 × 1080: the administrator's scale, not doubled",
         facts({1920, 1048}, 1, 96, 1, 2), 125, 1.25},
        {"Wayland at scale 2 with QT_SCREEN_SCALE_FACTORS=1.5", facts({1920, 1050}, 2, 96, 1.5), 250, 2.5 / 3},
        {"no room reported", facts({0, 0}, 1, 96), 100, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const ScreenRoom room = RoomFromFacts(c.facts);
        const int percent = AutomaticZoomPercent(room, kWindowAt100);
        EXPECT_EQ(percent, c.percent);
        EXPECT_DOUBLE_EQ(QtFactorFor(percent, room), c.qtFactor);
    }
}

// School laptops and classroom screens as Windows and X11 report them: the desktop's scale as its
// dpi, and the free area without a taskbar 40 pixels high at 100 %, taller with the scale. Where
// nothing fits (1366 × 768), 100 %: the window is the screen's and scrolls.
TEST(Zoom, AutomaticStepOnSchoolScreensFitsTheScreenWhole)
{
    const struct {
        QSize screen;
        int desktopPercent;
        int percent;
        bool fits;
    } cases[] = {
        {{1920, 1080}, 100, 100, true},  {{1920, 1080}, 125, 125, true},
        {{1920, 1080}, 150, 125, true},  {{1366, 768}, 100, 100, false},
        {{1366, 768}, 125, 100, false},  {{2560, 1600}, 150, 200, true},
        {{2560, 1600}, 200, 150, true},  {{3840, 2160}, 150, 200, true},
        {{3840, 2160}, 200, 200, true},  {{3840, 2160}, 250, 250, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 × %2 at %3 %")
                         .arg(c.screen.width()).arg(c.screen.height()).arg(c.desktopPercent)
                         .toStdString());
        const int taskbar = 40 * c.desktopPercent / 100;
        const double dpi = 96.0 * c.desktopPercent / 100;
        const ScreenRoom room = RoomFromFacts(
            {QSize(c.screen.width(), c.screen.height() - taskbar), 1, dpi, 96, 1, 1});
        const int percent = AutomaticZoomPercent(room, kWindowAt100);
        EXPECT_EQ(percent, c.percent);
        EXPECT_EQ(AutomaticZoomFits(percent, room, kWindowAt100), c.fits);
        // Counted once: the step is Qt's factor, not multiplied by the desktop's scale again.
        EXPECT_DOUBLE_EQ(QtFactorFor(percent, room), percent / 100.0);
        for (const int larger : kZoomSteps) {
            if (larger > percent && larger <= c.desktopPercent) {
                EXPECT_FALSE(AutomaticZoomFits(larger, room, kWindowAt100)) << larger << " % fits too";
            }
        }
    }
}

// A step the user picks is in physical pixels too: 100 % on a 200 % Wayland desktop is Qt's
// factor 0.5, one screen pixel per layout pixel.
TEST(Zoom, APickedStepIsInPhysicalPixelsOnEveryDesktop)
{
    const ScreenRoom wayland2 = RoomFromFacts({{1920, 1050}, 2, 96, 96, 1, 1});
    const ScreenRoom x11 = RoomFromFacts({{1920, 1050}, 1, 192, 96, 1, 1});
    for (const int percent : kZoomSteps) {
        SCOPED_TRACE(percent);
        EXPECT_DOUBLE_EQ(QtFactorFor(percent, wayland2), percent / 200.0);
        EXPECT_DOUBLE_EQ(QtFactorFor(percent, x11), percent / 100.0);
    }
}

TEST(Zoom, CommandLineTakesTheStepsAsFactors)
{
    const struct {
        QStringList arguments;
        std::optional<int> percent;
        bool usageError;
    } cases[] = {
        {{"galaxy-rotation"}, std::nullopt, false},
        {{"galaxy-rotation", "--zoom", "2"}, 200, false},
        {{"galaxy-rotation", "--zoom=1.25"}, 125, false},
        {{"galaxy-rotation", "-z", "1,5"}, 150, false},
        {{"galaxy-rotation", "--zoom", "3.0"}, 300, false},
        {{"galaxy-rotation", "--zoom", "1"}, 100, false},
        {{"galaxy-rotation", "--zoom", "1.7"}, std::nullopt, true},
        {{"galaxy-rotation", "--zoom", "200"}, std::nullopt, true},
        {{"galaxy-rotation", "--zoom", "zwei"}, std::nullopt, true},
        {{"galaxy-rotation", "--zoom", "nan"}, std::nullopt, true},
        {{"galaxy-rotation", "--zoom="}, std::nullopt, true},
        {{"galaxy-rotation", "--zoom"}, std::nullopt, true},
        {{"galaxy-rotation", "--zoom", "2", "--zoom", "2"}, std::nullopt, true},
    };
    for (const auto& c : cases) {
        const CommandLineOutcome outcome = ParseCommandLine(c.arguments);
        const std::string label = c.arguments.join(' ').toStdString();
        if (c.usageError) {
            EXPECT_EQ(outcome.exitCode, 2) << label;
            EXPECT_TRUE(outcome.standardError.contains(QStringLiteral("Vergrößerung"))
                        || outcome.standardError.contains(QStringLiteral("Faktor")))
                << label << ": " << outcome.standardError.toStdString();
        } else {
            EXPECT_FALSE(outcome.exitCode) << label;
            EXPECT_EQ(outcome.line.zoomPercent, c.percent) << label;
        }
    }
}

TEST(Zoom, ChoiceIsKeptAndAnythingUnknownMeansAutomatic)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("galaxy-rotation.conf"));
    {
        QSettings settings(file, QSettings::IniFormat);
        EXPECT_EQ(LoadZoomChoice(settings), ZoomChoice{}) << "nothing kept yet";
        SaveZoomChoice(settings, ZoomChoice{false, 250});
    }
    {
        QSettings settings(file, QSettings::IniFormat);
        EXPECT_EQ(LoadZoomChoice(settings), (ZoomChoice{false, 250}));
        SaveZoomChoice(settings, ZoomChoice{});
    }
    {
        QSettings settings(file, QSettings::IniFormat);
        EXPECT_EQ(LoadZoomChoice(settings), ZoomChoice{});
    }
    for (const char* kept : {"175", "0", "-100", "zwei", "", "1e3"}) {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Ansicht/Vergroesserung"), QString::fromUtf8(kept));
        EXPECT_EQ(LoadZoomChoice(settings), ZoomChoice{}) << kept;
    }
}

} // namespace
} // namespace galaxy
