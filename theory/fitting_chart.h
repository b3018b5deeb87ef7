#pragma once
// The fitting chart's axes: where a radius and a speed land on the 600 × 450 chart picture, for
// the measured dots and for the theoretical curve alike. Qt-free.
//
// Chart pixels: x to the right, y downwards; 12.5 pixels per kpc and 2.2 pixels per km/s. The
// picture's axes cross at (30, 419), where the dots have their zero. The curve has always been
// drawn from one pixel right of and below that crossing, (31, 420); both are kept, since every
// curve and dot pixel users have compared depends on them.

#include <cstdint>
#include <vector>

namespace galaxy {

struct CurvePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

inline constexpr double kFittingPixelsPerKpc = 12.5;
inline constexpr double kFittingPixelsPerKmPerS = 2.2;
// Radius 0 and speed 0 of the dots, and of the curve.
inline constexpr CurvePoint kDotOrigin{30, 419};
inline constexpr CurvePoint kCurveOrigin{31, 420};

// The chart's scale. Its own is kFittingChartScale; a chosen galaxy too large for it grows the
// axes (FittingScaleFor), the origins staying where they are.
struct FittingScale {
    double pixelsPerKpc = kFittingPixelsPerKpc;
    double pixelsPerKmPerS = kFittingPixelsPerKmPerS;
    friend bool operator==(const FittingScale&, const FittingScale&) = default;
};
inline constexpr FittingScale kFittingChartScale{};

// The farthest a dot may lie on the chart and still be clear of the axes' arrowheads (columns
// 592..599, rows 0..7): what fits the chart at its own scale, and what a grown scale makes fit.
inline constexpr int kFittingLastColumn = 591;
inline constexpr int kFittingTopRow = 8;

// The scale for a galaxy reaching `radiusKpc` and `speedKmPerS` (its outermost point, its
// highest speed with its error): kFittingChartScale when both fit it (up to 44.9 kpc and
// 186.8 km/s), else the first of 10, 8, 7 and 5 pixels per kpc (56, 70, 80, 112 kpc) and of
// 1.6, 1.25 and 1.0 pixels per km/s (256, 328, 411 km/s) that fits, each axis on its own. The
// largest hold every galaxy of SPARC's table (UGC 9133 reaches 108 kpc, UGC 2487 397 km/s with
// its error); beyond them the largest, and the rest is cut off. Non-finite or negative extents
// count as 0.
FittingScale FittingScaleFor(double radiusKpc, double speedKmPerS);

// The radii in metres a curve is drawn through on a grown chart: every second step of the disc
// curve's 80 pc (theory/disc_curve.h), computed as it computes them, on to the chart's right
// edge. 160 pc is still a pixel or more at every grown scale, the curves reach as far as the
// axis, and the disc's speeds at its own radii serve again bit for bit.
inline constexpr double kGrownCurveStepParsec = 80.0;
inline constexpr int kGrownCurveStride = 2;
std::vector<double> GrownCurveRadii(const FittingScale& scale);

// The centre of a measured dot: radius in metres, speed in km/s, both finite (the log holds no
// other). Rounding to the nearest pixel, halves to even; IntegerOverflow beyond 32 bits.
CurvePoint FittingDotPixel(double radiusMetres, double speedKmPerS,
                           const FittingScale& scale = kFittingChartScale);

// A point of the theoretical curve: radius in metres, speed in m/s (the curve's own unit).
CurvePoint FittingCurvePixel(double radiusMetres, double speedMetresPerS,
                             const FittingScale& scale = kFittingChartScale);

} // namespace galaxy
