#include "theory/fitting_panel.h"

#include <QApplication>
#include <QClipboard>

#include "basics/checked_int.h"
#include "basics/color.h"
#include "basics/number_format.h"
#include "widgets/user_locale.h"
#include "theory/disc_curve.h"

namespace galaxy {

namespace {

constexpr int kDotPenWidth = 3;
constexpr int kCurvePenWidth = 2;

QString General(double v) { return QString::fromStdString(FormatGeneral(v, UserDecimalSeparator())); }

} // namespace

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
    for (const Measurement& e : log.Valid()) {
        chart.Pen().color = clRed;
        chart.Pen().width = kDotPenWidth;
        const auto [x, y] = FittingDotPixel(e.radius, e.speed);
        // The brush is the canvas's solid white: the ring's inside is white, the centre red.
        chart.Ellipse(CheckedSub(x, 2), CheckedSub(y, 2), CheckedAdd(x, 3), CheckedAdd(y, 3));
        chart.SetPixel(x, y, clRed);
    }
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
