#pragma once
// The window's zoom for projectors and high-resolution screens. The layout keeps its pixel
// measures; Qt draws the whole window at a factor, so a layout pixel becomes a block of screen
// pixels, texts are set at the finer resolution, and every picture the program takes
// (clipboard, PNG) and every press keep their 100 % pixels. Steps are counted in the screen's
// physical pixels: the desktop's own scale (a Wayland compositor's, Xft.dpi, an
// administrator's QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS) is counted once.
//
// The factor is Qt's global scale factor. Qt has no public way to set it once it has started,
// only the QT_SCALE_FACTOR variable read at its start; the automatic step needs the screen,
// which is known only then. So the program starts at 100 %, sets the factor before its window
// first appears, and builds the window anew (the session carries its state) when the user
// chooses another step.

#include <array>
#include <optional>

#include <QImage>
#include <QSize>
#include <QString>

class QScreen;
class QSettings;

namespace galaxy {

class TScreenGrid;

// The steps the "Vergrößerung" menu offers, in percent.
inline constexpr std::array<int, 6> kZoomSteps{100, 125, 150, 200, 250, 300};

struct ZoomChoice {
    bool automatic = true;
    int percent = 100;  // one of kZoomSteps; read only when not automatic

    bool operator==(const ZoomChoice&) const = default;
};

// "1.5", "1,5", "2": a factor as a user types it on the command line, when it is one of the
// steps.
std::optional<int> ZoomStepFromFactorText(const QString& text);
// "150 %" for the menu, "1.5" for the command line's help.
QString ZoomStepLabel(int percent);
QString ZoomStepFactorText(int percent);

// What the automatic step is chosen from. Steps are in the screen's physical pixels: 200 %
// draws a layout pixel as 2 × 2 screen pixels, whatever the desktop's own scale.
struct ScreenRoom {
    QSize available;            // the screen without panels and docks, in physical pixels
    double desktopScale = 1.0;  // the desktop's own scale factor (1 for 96 dpi), counted once
    // What lies between Qt's factor and the physical pixels: the platform's own ratio (a
    // Wayland compositor's scale; 1 on X11) times the screen's factor that an administrator
    // set in QT_SCREEN_SCALE_FACTORS. Qt multiplies our factor by it.
    double belowQtFactor = 1.0;

    bool operator==(const ScreenRoom&) const = default;
};

// What the platform and the environment report of a screen, each as Qt gives it.
struct PlatformScreenFacts {
    QSize available;             // the platform screen's free area, in the platform's units
    double devicePixelRatio = 1; // the platform's own ratio: physical pixels per its unit
    double logicalDpi = 96;      // Xft.dpi on X11
    double baseDpi = 96;
    double screenFactor = 1;     // QT_SCREEN_SCALE_FACTORS for this screen, 1 without
    double globalFactor = 1;     // QT_SCALE_FACTOR as the administrator set it, 1 without
};

// The room of a screen described by `facts`: the free area in physical pixels, and the
// desktop's scale as the largest of what the desktop asks for (its dpi, the compositor's
// scale, the administrator's factors), counted once.
ScreenRoom RoomFromFacts(const PlatformScreenFacts& facts);

// Whether the window (`windowAt100`: layout and menu bar at 100 %) at `percent`, with the frame
// the window manager draws around it (which grows with the desktop's scale, not with ours), fits
// `room`'s free area whole.
bool AutomaticZoomFits(int percent, const ScreenRoom& room, QSize windowAt100);

// The largest step at which the window fits `room` whole: any step up to the desktop's own scale
// (125 % and 150 % on a desktop at 125 % or 150 %, drawn at the screen's own pixels), beyond it
// only the whole steps 200 % and 300 %, which draw every pixel as an even block. The window is
// never opened larger than the screen: 100 % when nothing fits, and the window then scrolls.
int AutomaticZoomPercent(const ScreenRoom& room, QSize windowAt100);

// Qt's global factor that shows `percent` on `room`'s screen.
double QtFactorFor(int percent, const ScreenRoom& room);

// The room of `screen`, whatever zoom is in force (needs a running QGuiApplication).
ScreenRoom RoomOf(const QScreen& screen);

// The choice kept between runs; automatic where nothing (or something unreadable) is kept.
ZoomChoice LoadZoomChoice(const QSettings& settings);
void SaveZoomChoice(QSettings& settings, const ZoomChoice& choice);

// The step in force for `choice` on `screen` for a window of `windowAt100`.
int ZoomPercentFor(const ZoomChoice& choice, const QScreen& screen, QSize windowAt100);

// Whether a new step shows at once. Built without Qt's private interface
// (GALAXY_ZOOM_AT_NEXT_START), a step takes effect at the next start, through QT_SCALE_FACTOR.
bool ZoomAppliesAtOnce();
// Before the application starts: reads the administrator's QT_SCALE_FACTOR, and without the
// private interface sets it for `choice` (automatic: the step last found for the screen),
// unless the administrator has.
void PrepareZoomForStart(const ZoomChoice& choice, const QSettings& settings);
#if defined(GALAXY_ZOOM_AT_NEXT_START)
// The automatic step found for the screen, for the next start.
void RememberAutomaticZoom(QSettings& settings, int percent);
#endif

// Before the application starts, unless an administrator set them: Qt's own scaling for the
// desktop is switched off (QT_ENABLE_HIGHDPI_SCALING), the zoom alone scales the window; and
// fonts given in points (a desktop theme's) and the style's measures (check boxes, radio
// circles) are measured at 96 dpi (QT_FONT_DPI): they would otherwise grow with the desktop's
// dpi on top of the zoom, which has counted it already. Without the private interface the
// desktop's scale is read from that dpi, and QT_FONT_DPI is left alone.
void CountDesktopScaleOnce();

// Sets the factor for every window shown from now on, so that it shows `percent` on `room`'s
// screen (on the primary screen's without). Only while no window exists: Qt would otherwise
// keep the old factor in windows already made.
void ApplyZoom(int percent, const ScreenRoom& room);
void ApplyZoom(int percent);
// The source of widgets/screen_pictures.h that ApplyZoom puts in force: the window's fixed
// pictures (assets/baked_pictures.h), recognised by their shared pixels, drawn for the screen on
// `grid` at a fractional zoom; a null image for any other picture.
QImage FixedPictureForScreen(const QImage& picture, const TScreenGrid& grid);

// The step the primary screen shows now, in physical pixels.
int AppliedZoomPercent();

} // namespace galaxy
