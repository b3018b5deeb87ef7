#include "theory/fitting_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>

#include <utility>
#include <vector>

#include "basics/checked_int.h"
#include "basics/color.h"
#include "assets/picture_drawing.h"
#include "basics/number_format.h"
#include "basics/rounding.h"
#include "widgets/user_locale.h"
#include "theory/disc_curve.h"

namespace galaxy {

namespace {

constexpr int kDotPenWidth = 3;
constexpr int kCurvePenWidth = 2;

QString General(double v) { return QString::fromStdString(FormatGeneral(v, UserDecimalSeparator())); }

void PlotDots(std::span<const Measurement> dots, const FittingScale& scale, TCanvas& chart)
{
    for (const Measurement& e : dots) {
        chart.Pen().color = clRed;
        chart.Pen().width = kDotPenWidth;
        const auto [x, y] = FittingDotPixel(e.radius, e.speed, scale);
        // The brush is the canvas's solid white: the ring's inside is white, the centre red.
        chart.Ellipse(CheckedSub(x, 2), CheckedSub(y, 2), CheckedAdd(x, 3), CheckedAdd(y, 3));
        chart.SetPixel(x, y, clRed);
    }
}

// The ticks of a grown chart stop short of the arrowheads and, on the speed axis, of the axis
// title at the top.
constexpr int kLastTickColumn = 590;
constexpr int kTopTickRow = 30;

} // namespace

namespace {

// The context of the grown chart's axis titles.
struct GrownChartTitles {
    Q_DECLARE_TR_FUNCTIONS(GrownChartTitles)
};

// The axis titles, in the run's language.
struct AxisTitles {
    QString speed = GrownChartTitles::tr("Rotationsgeschwindigkeit (km/s)");
    QString radius = GrownChartTitles::tr("Abstand (kpc)");
    bool operator==(const AxisTitles&) const = default;
};

QImage DrawGrownChart(const FittingScale& scale, const AxisTitles& titles)
{
    using namespace pictures;
    // Drawn at 1×: the grown chart is drawn on the curve's surface, which the screen replays.
    Sheet image(600, 450, kWhite);
    // The axes, arrowheads and titles of the chart picture (assets/charts.cpp), whose origin
    // and size the grown chart keeps.
    FillBlack(image, 29, 0, 30, 425);
    Stroke2(image, 29, 0, 25, 7, +1);
    Stroke2(image, 30, 0, 34, 7, -1);
    FillBlack(image, 24, 419, 599, 420);
    Stroke2(image, 599, 419, 592, 415, +1);
    Stroke2(image, 599, 420, 592, 424, -1);
    const QFont numberFont = FitFont(QStringLiteral("150"), kSansFamily, false, QSize(23, 12), 0, 24);
    for (int kpc = 10;; kpc += 10) {
        const int x = kDotOrigin.x + Nearest(scale.pixelsPerKpc * kpc);
        if (x > kLastTickColumn) break;
        FillBlack(image, x, 415, x, 425);
        const Ink ink = MakeInk(QString::number(kpc), numberFont);
        PlaceInk(image, ink, QRect(x - ink.width() / 2, 432, ink.width(), 12), Align::Start,
                 Align::Start);
    }
    for (int speed = 50;; speed += 50) {
        const int y = kDotOrigin.y - Nearest(scale.pixelsPerKmPerS * speed);
        if (y < kTopTickRow) break;
        FillBlack(image, 27, y, 34, y);
        const Ink ink = MakeInk(QString::number(speed), numberFont);
        PlaceInk(image, ink, QRect(0, y - 3, 23, ink.height()), Align::End, Align::Start);
    }
    FitLabel(image, titles.speed, kSansFamily, true, QRect(QPoint(33, 10), QPoint(279, 24)));
    FitLabel(image, titles.radius, kSansFamily, true,
             QRect(QPoint(488, 397), QPoint(592, 411)));
    return image.Image();
}

} // namespace

QImage GrownFittingChart(const FittingScale& scale)
{
    // Each slider step redraws the chart; its type is set once per scale (a dozen at most) and
    // language.
    struct Drawn {
        FittingScale scale;
        AxisTitles titles;
        QImage image;
    };
    static std::vector<Drawn> drawn;
    const AxisTitles titles;
    for (const Drawn& d : drawn) {
        if (d.scale == scale && d.titles == titles) return d.image;
    }
    drawn.push_back({scale, titles, DrawGrownChart(scale, titles)});
    return drawn.back().image;
}

DrawnDiscCurve DrawGrownFittingChart(const FittingScale& scale, std::span<const Measurement> dots,
                                     int densityPosition, int scalePosition, TPaintBox& surface)
{
    surface.Repaint();
    const CurveParameters p = CurveParametersFromSliders(densityPosition, scalePosition);
    DrawnDiscCurve drawn{General(p.sigma0), General(p.scaleKpc), std::nullopt};

    TCanvas& canvas = surface.Canvas();
    canvas.Draw(0, 0, GrownFittingChart(scale));
    canvas.Brush().color = clWhite;
    canvas.Brush().style = TBrushStyle::Solid;
    PlotDots(dots, scale, canvas);

    canvas.Pen().color = clBlack;
    canvas.Pen().width = kCurvePenWidth;
    canvas.MoveTo(kCurveOrigin.x, kCurveOrigin.y);
    CurveSpeeds speeds;
    if (ComputeCurveSpeeds(p, speeds)) {
        // The disc curve's own speeds as far as they go (at the same radii), then on.
        static_assert(kGrownCurveStepParsec == kCurveStepParsec);
        const std::vector<double> radii = GrownCurveRadii(scale);
        for (std::size_t i = 0; i < radii.size(); ++i) {
            const std::size_t step = (i + 1) * kGrownCurveStride - 1;
            const double v =
                step < speeds.size() ? speeds[step] : DiscSpeed(p.sigma0, p.scaleMetres, radii[i]);
            const CurvePoint q = FittingCurvePixel(radii[i], v, scale);
            canvas.LineTo(q.x, q.y);
        }
        drawn.speeds = speeds;
    }
    return drawn;
}

void CreateFittingBitmaps(const TImage& chart, TBitmap& chartTemplate, TBitmap& clipboardImage)
{
    // Shared, not copied: either side is copied only when it is drawn on.
    chartTemplate.Assign(chart.Picture().Image());
    // Emptied first, so that the whole bitmap is new and white whatever it held before.
    clipboardImage.SetSize(0, 0);
    clipboardImage.SetSize(kClipboardWidth, kClipboardHeight);
}

DrawnDiscCurve DrawDiscCurve(int densityPosition, int scalePosition, TPaintBox& surface)
{
    surface.Repaint();
    const CurveParameters p = CurveParametersFromSliders(densityPosition, scalePosition);
    DrawnDiscCurve drawn{General(p.sigma0), General(p.scaleKpc), std::nullopt};

    TCanvas& canvas = surface.Canvas();
    canvas.Pen().color = clBlack;
    canvas.Pen().width = kCurvePenWidth;
    canvas.MoveTo(kCurveOrigin.x, kCurveOrigin.y);
    CurveSpeeds speeds;
    if (ComputeCurveSpeeds(p, speeds)) {
        CurvePoints points;
        CurvePointsFromSpeeds(speeds, points);
        for (const CurvePoint& q : points) {
            canvas.LineTo(q.x, q.y);
        }
        drawn.speeds = speeds;
    }
    return drawn;
}

void PlotMeasurementDots(const MeasurementLog& log, TCanvas& chart)
{
    PlotDots(log.Valid(), kFittingChartScale, chart);
}

void RestoreChart(const TBitmap& chartTemplate, TImage& chart)
{
    // A picture that still shares the template's pixels (no dot drawn since the template was
    // taken) is the blank chart already. Otherwise the template is drawn over it in place, into
    // the picture's own pixels, so restoring allocates nothing.
    if (chart.Picture().Image().constBits() == chartTemplate.Image().constBits()) {
        return;
    }
    chart.Canvas().Draw(0, 0, chartTemplate);
}

void TakeChartPicture(QWidget& viewSurface, TBitmap& picture)
{
    const QImage shown = GrabVisible(&viewSurface, kChartRect);
    picture.Canvas().CopyRect(kChartRect, shown,
                              TRect{0, 0, kChartRect.Width(), kChartRect.Height()});
}

void CopyChartToClipboard(QWidget& viewSurface, TBitmap& clipboardImage)
{
    TakeChartPicture(viewSurface, clipboardImage);
    QApplication::clipboard()->setImage(clipboardImage.Image());
}

} // namespace galaxy
