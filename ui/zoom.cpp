#include "ui/zoom.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QtGlobal>

#include "assets/baked_pictures.h"
#include "widgets/drawing_record.h"
#include "widgets/screen_pictures.h"

#if !defined(GALAXY_ZOOM_AT_NEXT_START)
// Qt's global factor is set through its private interface, tried with this Qt series only.
#if QT_VERSION < QT_VERSION_CHECK(6, 4, 0) || QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#error "ui/zoom.cpp sets Qt's global scale factor through QHighDpiScaling, tried with Qt 6.4 only: try it with this Qt first, or configure with -DGALAXY_ZOOM_AT_NEXT_START=ON"
#endif
#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#endif

namespace galaxy {

namespace {

// The context of these texts in the translation.
struct ZoomText {
    Q_DECLARE_TR_FUNCTIONS(ZoomText)
};

} // namespace

namespace {

// What the window manager adds around a window at 100 %: a title bar and thin borders. The
// frame is drawn by the desktop at its own scale, not at ours, and is not known before the
// window is shown, so the automatic step leaves this much room for it.
constexpr QSize kFrameAt100{8, 40};

// The steps that draw every layout pixel as the same square of screen pixels.
constexpr std::array<int, 3> kWholeZoomSteps{100, 200, 300};
constexpr double kScaleTolerance = 0.05;

const QString kZoomKey = QStringLiteral("Ansicht/Vergroesserung");
// Without the private interface: the automatic step last found for the screen, shown from the
// next start on.
const QString kLastAutomaticKey = QStringLiteral("Ansicht/AutomatischZuletzt");
const QString kAutomaticValue = QStringLiteral("automatisch");

bool IsStep(int percent)
{
    return std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) != kZoomSteps.end();
}

// QT_SCALE_FACTOR as a factor; 1 where it is unset or unreadable.
// The zoom for every surface's drawing, and the window's fixed pictures drawn for the screen
// where the zoom is fractional.
void SetZoomForDrawing(int percent)
{
    SetScreenZoomForDrawing(percent);
    SetScreenPictureSource(&FixedPictureForScreen);
}

double ScaleFactorVariable()
{
    bool ok = false;
    const double value = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && std::isfinite(value) && value > 0 ? value : 1.0;
}

// QT_SCALE_FACTOR as the administrator set it, read before the program sets its own (the
// first call is before the application starts): the factor an administrator gave every Qt
// program. Our own factor replaces Qt's, so the administrator's counts in the desktop's scale.
double AdministratorsGlobalFactor()
{
    static const double factor = ScaleFactorVariable();
    return factor;
}

#if !defined(GALAXY_ZOOM_AT_NEXT_START)
// QT_SCREEN_SCALE_FACTORS for `screen`: what Qt multiplies its global factor by on that
// screen, with platform-dpi scaling off (as the program runs) nothing else.
double AdministratorsScreenFactor(const QScreen& screen)
{
    const double global = QHighDpiScaling::factor(static_cast<const QScreen*>(nullptr));
    const double total = QHighDpiScaling::factor(&screen);
    return global > 0 && total > 0 ? total / global : 1.0;
}
#else
// The factor this run started with, QT_SCALE_FACTOR as the program left it.
double StartedQtFactor()
{
    static const double factor = ScaleFactorVariable();
    return factor;
}
#endif

} // namespace

std::optional<int> ZoomStepFromFactorText(const QString& text)
{
    QString point = text.trimmed();
    point.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double factor = point.toDouble(&ok);  // QString reads the C locale's point
    if (!ok || !std::isfinite(factor)) return std::nullopt;
    const double percent = factor * 100.0;
    for (const int step : kZoomSteps) {
        if (std::abs(percent - step) < 1e-9) return step;
    }
    return std::nullopt;
}

QString ZoomStepLabel(int percent)
{
    return ZoomText::tr("%1 %").arg(percent);
}

QString ZoomStepFactorText(int percent)
{
    return QString::number(percent / 100.0, 'g', 3);
}

ScreenRoom RoomFromFacts(const PlatformScreenFacts& facts)
{
    const double ratio = facts.devicePixelRatio > 0 ? facts.devicePixelRatio : 1.0;
    const double screenFactor = facts.screenFactor > 0 ? facts.screenFactor : 1.0;
    const double globalFactor = facts.globalFactor > 0 ? facts.globalFactor : 1.0;
    const double dpiScale = facts.baseDpi > 0 ? facts.logicalDpi / facts.baseDpi : 1.0;
    ScreenRoom room;
    room.available = QSize(static_cast<int>(std::lround(facts.available.width() * ratio)),
                           static_cast<int>(std::lround(facts.available.height() * ratio)));
    room.desktopScale = std::max({1.0, dpiScale, ratio * screenFactor * globalFactor});
    room.belowQtFactor = ratio * screenFactor;
    return room;
}

bool AutomaticZoomFits(int percent, const ScreenRoom& room, QSize windowAt100)
{
    const double scale = std::max(room.desktopScale, 1.0);
    const double factor = percent / 100.0;
    return windowAt100.width() * factor + kFrameAt100.width() * scale <= room.available.width()
           && windowAt100.height() * factor + kFrameAt100.height() * scale <= room.available.height();
}

int AutomaticZoomPercent(const ScreenRoom& room, QSize windowAt100)
{
    // A desktop scale a hair below a step (119 dpi) still reaches it.
    const double desktopPercent = (std::max(room.desktopScale, 1.0) + kScaleTolerance) * 100.0;
    int fitting = kZoomSteps.front();
    for (const int step : kZoomSteps) {
        const bool whole = std::find(kWholeZoomSteps.begin(), kWholeZoomSteps.end(), step)
                           != kWholeZoomSteps.end();
        // Up to the desktop's own scale the window may take any step, as the desktop's own texts
        // do; beyond it only whole steps, which enlarge every pixel evenly on a projector.
        if (!whole && step > desktopPercent) continue;
        if (AutomaticZoomFits(step, room, windowAt100)) fitting = step;
    }
    return fitting;
}

double QtFactorFor(int percent, const ScreenRoom& room)
{
    const double below = room.belowQtFactor > 0 ? room.belowQtFactor : 1.0;
    return percent / 100.0 / below;
}

#if !defined(GALAXY_ZOOM_AT_NEXT_START)
ScreenRoom RoomOf(const QScreen& screen)
{
    // The platform's screen speaks in its own units, unaffected by Qt's factors: physical
    // pixels on X11, the compositor's scaled units on Wayland (times its ratio, physical).
    const QPlatformScreen* platform = screen.handle();
    PlatformScreenFacts facts;
    facts.available = platform->availableGeometry().size();
    facts.devicePixelRatio = platform->devicePixelRatio();
    facts.logicalDpi = platform->logicalDpi().first;
    facts.baseDpi = platform->logicalBaseDpi().first;
    facts.screenFactor = AdministratorsScreenFactor(screen);
    facts.globalFactor = AdministratorsGlobalFactor();
    return RoomFromFacts(facts);
}
#else
ScreenRoom RoomOf(const QScreen& screen)
{
    // Public figures only: Qt's whole ratio divided by the factor this run started with is
    // what lies below it.
    const double ratio = screen.devicePixelRatio();
    PlatformScreenFacts facts;
    facts.available = screen.availableGeometry().size();
    facts.devicePixelRatio = ratio;
    facts.logicalDpi = screen.logicalDotsPerInch() * StartedQtFactor();
    facts.screenFactor = 1.0;
    facts.globalFactor = AdministratorsGlobalFactor() / StartedQtFactor();
    ScreenRoom room = RoomFromFacts(facts);
    room.belowQtFactor = ratio / StartedQtFactor();
    return room;
}
#endif

void CountDesktopScaleOnce()
{
    // Qt's own factors for the desktop would scale the window by steps the user did not choose.
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    if (ZoomAppliesAtOnce() && qEnvironmentVariableIsEmpty("QT_FONT_DPI")) {
        qputenv("QT_FONT_DPI", "96");
    }
}

ZoomChoice LoadZoomChoice(const QSettings& settings)
{
    const QString value = settings.value(kZoomKey, kAutomaticValue).toString();
    bool ok = false;
    const int percent = value.toInt(&ok);
    if (ok && IsStep(percent)) return ZoomChoice{false, percent};
    return ZoomChoice{};
}

void SaveZoomChoice(QSettings& settings, const ZoomChoice& choice)
{
    settings.setValue(kZoomKey, choice.automatic ? kAutomaticValue : QString::number(choice.percent));
}

int ZoomPercentFor(const ZoomChoice& choice, const QScreen& screen, QSize windowAt100)
{
    return choice.automatic ? AutomaticZoomPercent(RoomOf(screen), windowAt100) : choice.percent;
}

#if !defined(GALAXY_ZOOM_AT_NEXT_START)
bool ZoomAppliesAtOnce()
{
    return true;
}

void PrepareZoomForStart(const ZoomChoice&, const QSettings&)
{
    AdministratorsGlobalFactor();  // read before anything changes it
}

namespace {

// QWidget::destroy() is protected; a pointer to it taken through a class of our own may call it
// on any widget. It gives up the widget's native window, which show() makes again.
struct NativeWindowRelease : QWidget {
    static void Release(QWidget& widget)
    {
        const auto destroy = &NativeWindowRelease::destroy;
        (widget.*destroy)(true, true);
    }
};

// Qt's desktop widget: made by Qt on a press or a cursor change, never shown, deleted only with
// the application.
bool IsQtsDesktop(const QWidget& widget)
{
    return widget.windowType() == Qt::Desktop;
}

// Every top-level widget still about (a dialog closed and not yet deleted, a tool window, a
// tooltip) gives up its native window, so that it makes a new one at the new factor; the
// visible ones are returned, to be shown again. Qt's desktop widget keeps its window.
QList<QPointer<QWidget>> ReleaseNativeWindows()
{
    QList<QPointer<QWidget>> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (IsQtsDesktop(*widget) || widget->windowHandle() == nullptr) continue;
        if (widget->isVisible()) shown.append(widget);
        widget->hide();
        NativeWindowRelease::Release(*widget);
    }
    return shown;
}

// Whether every window left is one the new factor cannot mislead: Qt's desktop widget's, or a
// window without a native one (hidden, with its geometry kept in Qt's units).
bool OnlyHarmlessWindowsLeft()
{
    for (QWindow* window : QGuiApplication::allWindows()) {
        if (window->handle() == nullptr && !window->isVisible()) continue;
        const bool desktops = std::any_of(
            QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
            [window](const QWidget* w) { return IsQtsDesktop(*w) && w->windowHandle() == window; });
        if (!desktops) return false;
    }
    return true;
}

QtMessageHandler passOn = nullptr;

// Qt warns of any window alive when the factor changes; for the harmless ones that is no news.
void DropWarningOfHarmlessWindows(QtMsgType type, const QMessageLogContext& context,
                                  const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QHighDpiScaling::setFactor"))) {
        return;
    }
    if (passOn != nullptr) passOn(type, context, message);
}

} // namespace

void ApplyZoom(int percent, const ScreenRoom& room)
{
    // A window made at another factor would keep it. The main window is built anew around the
    // change; whatever else is still about is accounted for here, never refused.
    const QList<QPointer<QWidget>> shown = ReleaseNativeWindows();
    const double factor = QtFactorFor(percent, room);
    if (OnlyHarmlessWindowsLeft()) {
        passOn = qInstallMessageHandler(DropWarningOfHarmlessWindows);
        QHighDpiScaling::setGlobalFactor(factor);
        qInstallMessageHandler(std::exchange(passOn, nullptr));
    } else {
        QHighDpiScaling::setGlobalFactor(factor);
    }
    SetZoomForDrawing(percent);
    for (const QPointer<QWidget>& widget : shown) {
        if (widget != nullptr) widget->show();
    }
}
#else
bool ZoomAppliesAtOnce()
{
    return false;
}

void PrepareZoomForStart(const ZoomChoice& choice, const QSettings& settings)
{
    AdministratorsGlobalFactor();
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) return;  // the administrator's
    int percent = choice.percent;
    if (choice.automatic) {
        bool ok = false;
        percent = settings.value(kLastAutomaticKey).toInt(&ok);
        if (!ok || !IsStep(percent)) percent = 100;
    }
    qputenv("QT_SCALE_FACTOR", ZoomStepFactorText(percent).toLatin1());
    SetZoomForDrawing(percent);
}

void ApplyZoom(int, const ScreenRoom&)
{
    // Qt's factor is the one the run started with.
}

void RememberAutomaticZoom(QSettings& settings, int percent)
{
    settings.setValue(kLastAutomaticKey, percent);
}
#endif

void ApplyZoom(int percent)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ApplyZoom(percent, screen != nullptr ? RoomOf(*screen) : ScreenRoom{});
}

QImage FixedPictureForScreen(const QImage& picture, const TScreenGrid& grid)
{
    const std::optional<Picture> which = BakedPictureIn(picture);
    if (!which) return {};
    // Where the grid puts the picture's first screen pixel, against where its corner falls.
    pictures::ScreenScale scale;
    scale.percent = grid.Percent();
    scale.phaseX = static_cast<int>(grid.ScreenOriginX() * 100 -
                                    static_cast<long long>(grid.Percent()) * grid.Origin().x());
    scale.phaseY = static_cast<int>(grid.ScreenOriginY() * 100 -
                                    static_cast<long long>(grid.Percent()) * grid.Origin().y());
    return BakedPictureForScreen(*which, scale);
}

int AppliedZoomPercent()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return 100;
    return static_cast<int>(std::lround(screen->devicePixelRatio() * 100.0));
}

} // namespace galaxy
