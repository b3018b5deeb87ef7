#pragma once
// The fitting panel's drawing: the theoretical curve on its transparent surface, the measured
// speeds as red dots in the chart picture, the blank chart kept for restoring it, and the copy
// of the chart as displayed onto the system clipboard.
//
// Chart coordinates are pixels of the 600 × 450 chart, x to the right, y downwards; the axes'
// mapping is in theory/fitting_chart.h.

#include <optional>
#include <span>

#include <QString>
#include <QWidget>

#include "measure/measurement_log.h"
#include "theory/disc_curve.h"
#include "theory/fitting_chart.h"
#include "widgets/bitmap.h"
#include "widgets/canvas.h"
#include "widgets/surfaces.h"

namespace galaxy {

// The clipboard picture: the chart at (4, 8) on a white margin.
inline constexpr int kClipboardWidth = 604;
inline constexpr int kClipboardHeight = 458;
// Where the chart lies, in the coordinates of the view surface (and of the fitting panel, which
// shares its origin): left, top, right and bottom, the last two just outside.
inline constexpr TRect kChartRect{4, 8, 604, 458};

// Start-up: chartTemplate becomes a copy of the blank chart picture, clipboardImage a white
// 604 × 458 bitmap. Call before any dot is drawn.
void CreateFittingBitmaps(const TImage& chart, TBitmap& chartTemplate, TBitmap& clipboardImage);

// What a drawn disc curve leaves for the window: what the two value boxes beside the fitting
// sliders show (Σ0 and the scale length in kpc, in the general number format with the user's
// decimal separator), and the speeds the curve was drawn from, none without a disc.
struct DrawnDiscCurve {
    QString density;
    QString scale;
    std::optional<CurveSpeeds> speeds;
};

// Erases the previous curve (a synchronous repaint of the surface) and draws the curve for the
// two slider positions with a black pen of width 2; scale position 0 draws nothing: there is no
// disc. Returns the texts of the two values for the window's boxes, and the curve's speeds.
DrawnDiscCurve DrawDiscCurve(int densityPosition, int scalePosition, TPaintBox& surface);

// The blank fitting chart at a grown scale (not kFittingChartScale): the axes and their titles
// as the chart picture has them, ticks and numbers every 10 kpc and every 50 km/s at that scale.
QImage GrownFittingChart(const FittingScale& scale);

// The whole fitting chart at a grown scale, drawn onto the surface over the chart picture (which
// it hides, dots and all): erases the surface as DrawDiscCurve does, then GrownFittingChart,
// `dots` as PlotMeasurementDots draws them and the disc curve of the two slider positions along
// the whole radius axis, both at `scale`. Returns what DrawDiscCurve returns.
DrawnDiscCurve DrawGrownFittingChart(const FittingScale& scale, std::span<const Measurement> dots,
                                     int densityPosition, int scalePosition, TPaintBox& surface);

// Every logged measurement as a red dot five pixels across into the chart picture, centred on
// FittingDotPixel(radius, speed). Drawing the same log again changes nothing. Coordinates
// outside the 32-bit range throw IntegerOverflow.
void PlotMeasurementDots(const MeasurementLog& log, TCanvas& chart);

// Draws the blank chart back over the picture: every dot is gone at the next repaint.
void RestoreChart(const TBitmap& chartTemplate, TImage& chart);

// Copies what the window shows in kChartRect of `viewSurface` (the chart on the open panel,
// with the curve, the dots and whatever lies over them) into the same rectangle of `picture`,
// a kClipboardWidth × kClipboardHeight bitmap. The margin outside the rectangle is never
// written.
void TakeChartPicture(QWidget& viewSurface, TBitmap& picture);

// TakeChartPicture into clipboardImage, then clipboardImage onto the system clipboard as an
// image, replacing what it held.
void CopyChartToClipboard(QWidget& viewSurface, TBitmap& clipboardImage);

} // namespace galaxy
