#include "views/view_rendering.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <numbers>

#include <QCoreApplication>
#include <QString>

#include "basics/checked_int.h"
#include "basics/color.h"
#include "basics/run_error.h"

namespace galaxy {
namespace {

// The background rectangle reaches past the bitmap on the right and bottom, so only its fill,
// its top row and its left column land inside.
constexpr int kBackgroundExtent = 640;

// Face-on view: pixel of the lattice origin, and the axis layout.
constexpr std::int32_t kFaceOnCentre = 300;
constexpr int kAxisStart = 1;
constexpr int kAxisEnd = 600;
constexpr int kFirstTick = 30;
constexpr int kTickSpacing = 90;  // 10 kpc at 9 lattice units per kpc
constexpr int kTickCount = 7;
constexpr int kTickFrom = 292;
constexpr int kTickTo = 308;      // end point, not drawn

struct AxisLabel {
    int x;
    int y;
    QString text;
};

// Only the right half of the horizontal axis and the upper half of the vertical one carry
// labels, at the 10, 20 and 30 kpc ticks, and the horizontal one its unit. The numbers are
// literals, so drawing them allocates nothing; the unit's name is in the run's language.
const std::array<AxisLabel, 6>& AxisNumbers()
{
    static const std::array<AxisLabel, 6> labels{{
        {385, 310, QStringLiteral("10")},
        {475, 310, QStringLiteral("20")},
        {565, 310, QStringLiteral("30")},
        {272, 205, QStringLiteral("10")},
        {272, 115, QStringLiteral("20")},
        {272, 25, QStringLiteral("30")},
    }};
    return labels;
}
constexpr int kUnitX = 520;
constexpr int kUnitY = 280;

} // namespace

void BlankStarView(TBitmap& starView)
{
    // The same pixels as setting (1..600, 1..600) one by one, straight into the rows.
    const TPixelRows rows = starView.Canvas().Rows();
    const std::uint32_t black = ToQRgb(clBlack);
    for (int y = 1; y <= 600 && y < rows.height; ++y) {
        std::uint32_t* const row = rows.bits + y * rows.stride;
        for (int x = 1; x <= 600 && x < rows.width; ++x) {
            row[x] = black;
        }
    }
}

void Draw3DView(const GalaxyModel& m, ViewState& view, int scrollBar1Position,
                int scrollBar2Position, TBitmap& starView, TCanvas& paintBoxCanvas)
{
    view.viewAngleX = scrollBar1Position * std::numbers::pi / 180;
    view.viewAngleY = -scrollBar2Position * std::numbers::pi / 180;
    view.viewAngleZ = 0;

    RotateStars(m, view, view.viewAngleX, view.viewAngleY, view.viewAngleZ);
    RotateCube(m, view, view.viewAngleX, view.viewAngleY, view.viewAngleZ);

    TCanvas& canvas = starView.Canvas();
    canvas.Brush().color = clBlack;
    canvas.Pen().width = 1;
    canvas.Brush().style = TBrushStyle::Solid;
    // The pen colour is left as it is: the grey edge it gives once the cube has been drawn is
    // part of the view's look.
    canvas.Rectangle(0, 0, kBackgroundExtent, kBackgroundExtent);

    if (view.cubeVisible == 1) {
        canvas.Pen().width = 1;
        canvas.Pen().color = clCubeGrey;
        std::array<Pixel, 8> p;
        for (std::size_t k = 0; k < p.size(); ++k) {
            p[k] = ProjectPoint(view.projectedCube[k], view.viewZoom);
        }
        // Corner k is p[k - 1]. The path runs round both faces and then fills in the missing
        // side edges; 1-2 and 6-7 are drawn twice.
        auto lineTo = [&](int corner) { canvas.LineTo(p[corner - 1].x, p[corner - 1].y); };
        auto moveTo = [&](int corner) { canvas.MoveTo(p[corner - 1].x, p[corner - 1].y); };
        moveTo(1);
        for (int corner : {2, 3, 4, 5, 6, 7, 8, 1, 2, 7, 6, 3}) {
            lineTo(corner);
        }
        moveTo(1);
        lineTo(4);
        moveTo(5);
        lineTo(8);
    }

    TPointPlot plot = canvas.PlotPoints(clYellow);
    if (plot.Records()) {
        // At a fractional zoom each star is also kept for the screen: the same stars, the same
        // checks, one point at a time.
        if (m.starCount > 0) {
            if (static_cast<std::size_t>(m.starCount) > view.projectedStars.size()) {
                throw RangeError();
            }
            const Int3* star = view.projectedStars.data();
            const Int3* const end = star + m.starCount;
            for (; star != end; ++star) {
                const Pixel s = ProjectPoint(*star, view.viewZoom);
                plot.Put(s.x, s.y);
            }
        }
    } else {
        const TPixelRows& rows = plot.Rows();
        PlotStars(view, m.starCount, view.viewZoom, rows.bits,
                  rows.stride * static_cast<std::ptrdiff_t>(sizeof(std::uint32_t)), rows.width,
                  rows.height, ToQRgb(clYellow));
    }

    paintBoxCanvas.Draw(0, 0, starView);
}

void DrawFaceOnView(const GalaxyModel& m, TCanvas& canvas)
{
    canvas.Pen().width = 1;

    const std::int32_t count = m.starCount;
    if (count > 0) {
        const std::size_t n = std::min(static_cast<std::size_t>(count), m.starTable.size());
        TPointPlot plot = canvas.PlotPoints(clYellow);
        const Int3* star = m.starTable.data();
        const Int3* const end = star + n;
        for (; star != end; ++star) {
            plot.Put(CheckedAdd(star->x, kFaceOnCentre), CheckedSub(kFaceOnCentre, star->z));
        }
        // A count beyond the table fails where the first missing star's index would.
        if (static_cast<std::size_t>(count) > n) {
            throw RangeError();
        }
    }

    DrawFaceOnAxes(canvas);
}

void DrawFaceOnAxes(TCanvas& canvas)
{
    canvas.Brush().color = clBlack;
    // The labels' boxes must hide the stars beneath and the probe marks drawn later are filled
    // with this brush, so it is made solid here rather than trusted to be.
    canvas.Brush().style = TBrushStyle::Solid;
    canvas.Pen().color = clWhite;

    canvas.MoveTo(kAxisStart, kFaceOnCentre);
    canvas.LineTo(kAxisEnd, kFaceOnCentre);
    canvas.MoveTo(kFaceOnCentre, kAxisStart);
    canvas.LineTo(kFaceOnCentre, kAxisEnd);

    for (int i = 0; i < kTickCount; ++i) {
        const int x = kFirstTick + kTickSpacing * i;
        canvas.MoveTo(x, kTickFrom);
        canvas.LineTo(x, kTickTo);
    }
    for (int j = 0; j < kTickCount; ++j) {
        const int y = kFirstTick + kTickSpacing * j;
        canvas.MoveTo(kTickFrom, y);
        canvas.LineTo(kTickTo, y);
    }

    canvas.Font().color = clWhite;
    for (const AxisLabel& label : AxisNumbers()) {
        canvas.TextOut(label.x, label.y, label.text);
    }
    canvas.TextOut(kUnitX, kUnitY, QCoreApplication::translate("ViewAxes", "Kiloparsec"));
}

} // namespace galaxy
