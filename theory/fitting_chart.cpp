#include "theory/fitting_chart.h"

#include <cmath>

#include "basics/checked_int.h"
#include "basics/physics.h"
#include "basics/rounding.h"

namespace galaxy {

namespace {

std::int32_t RadiusColumn(double radiusMetres, double pixelsPerKpc, std::int32_t origin)
{
    return Nearest(pixelsPerKpc * radiusMetres / kMetresPerKpc + origin);
}

// The first scale of `ladder` (the chart's own first) at which `extent` lies within `room`
// pixels of the origin, else the last.
template <std::size_t N>
double FirstThatFits(const double (&ladder)[N], double extent, double room)
{
    const double e = std::isfinite(extent) && extent > 0.0 ? extent : 0.0;
    for (const double pixels : ladder) {
        if (pixels * e <= room) return pixels;
    }
    return ladder[N - 1];
}

} // namespace

FittingScale FittingScaleFor(double radiusKpc, double speedKmPerS)
{
    static constexpr double kPerKpc[] = {kFittingPixelsPerKpc, 10.0, 8.0, 7.0, 5.0};
    static constexpr double kPerKmPerS[] = {kFittingPixelsPerKmPerS, 1.6, 1.25, 1.0};
    return {FirstThatFits(kPerKpc, radiusKpc, kFittingLastColumn - kDotOrigin.x),
            FirstThatFits(kPerKmPerS, speedKmPerS, kDotOrigin.y - kFittingTopRow)};
}

std::vector<double> GrownCurveRadii(const FittingScale& scale)
{
    const double lastParsec = 1000.0 * (kFittingLastColumn + 8 - kCurveOrigin.x) / scale.pixelsPerKpc;
    std::vector<double> radii;
    for (int i = kGrownCurveStride; kGrownCurveStepParsec * i <= lastParsec; i += kGrownCurveStride) {
        radii.push_back((kGrownCurveStepParsec * i) * kMetresPerParsec);
    }
    return radii;
}

CurvePoint FittingDotPixel(double radiusMetres, double speedKmPerS, const FittingScale& scale)
{
    return {RadiusColumn(radiusMetres, scale.pixelsPerKpc, kDotOrigin.x),
            CheckedSub(kDotOrigin.y, Nearest(scale.pixelsPerKmPerS * speedKmPerS))};
}

CurvePoint FittingCurvePixel(double radiusMetres, double speedMetresPerS,
                             const FittingScale& scale)
{
    // 2.2 pixels per km/s is 0.0022 per m/s; the curve's speeds are in m/s.
    return {RadiusColumn(radiusMetres, scale.pixelsPerKpc, kCurveOrigin.x),
            kCurveOrigin.y - Nearest(scale.pixelsPerKmPerS / 1000 * speedMetresPerS)};
}

} // namespace galaxy
