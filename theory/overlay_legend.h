#pragma once
// The legend of the comparison's overlays on the fitting chart, and what the overlays cover of
// the chart, so that the legend can go where it hides no point and the fewest pixels of the
// curves. Drawn with the fitting panel's canvas, in chart pixels.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <QString>

#include "basics/color.h"
#include "theory/fitting_chart.h"
#include "widgets/canvas.h"

namespace galaxy {

// The overlays' pen, and the half width of their square markers (5 × 5), on the chart and in the
// legend's samples alike.
inline constexpr int kOverlayPenWidth = 2;
inline constexpr int kMarkerHalf = 2;

// What the curves and points cover, so that the legend can go where it hides none of them.
struct Ink {
    std::vector<CurvePoint> points;  // markers, error bars, measured dots: never hidden
    std::vector<CurvePoint> curves;  // hidden as little as the chart allows

    void Line(std::vector<CurvePoint>& into, double x0, double y0, double x1, double y1)
    {
        const int steps = std::max(1, static_cast<int>(std::hypot(x1 - x0, y1 - y0) / 2.0));
        for (int k = 0; k <= steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            into.push_back({static_cast<std::int32_t>(std::lround(x0 + t * (x1 - x0))),
                            static_cast<std::int32_t>(std::lround(y0 + t * (y1 - y0)))});
        }
    }
    void Box(int cx, int cy, int half)
    {
        for (int dx : {-half, 0, half}) {
            for (int dy : {-half, 0, half}) points.push_back({cx + dx, cy + dy});
        }
    }
};

enum class Sample { Solid, Dashed, Marker, Dot };

struct LegendEntry {
    QString text;
    TColor colour;
    Sample sample;
};

// Draws the entries in a framed box where it covers no point of `ink` if any place does, and
// the fewest pixels of its curves; in two columns where one would still hide a point. Returns
// the box (right and bottom exclusive).
TRect DrawOverlayLegend(const std::vector<LegendEntry>& entries, const Ink& ink, TCanvas& canvas);

} // namespace galaxy
