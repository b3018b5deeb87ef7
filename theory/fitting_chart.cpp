#include "theory/fitting_chart.h"

#include "basics/checked_int.h"
#include "basics/physics.h"
#include "basics/rounding.h"

namespace galaxy {

namespace {

// 2.2 pixels per km/s is 0.0022 per m/s; the curve's speeds are in m/s.
constexpr double kFittingPixelsPerMetrePerS = kFittingPixelsPerKmPerS / 1000;

std::int32_t RadiusColumn(double radiusMetres, std::int32_t origin)
{
    return Nearest(kFittingPixelsPerKpc * radiusMetres / kMetresPerKpc + origin);
}

} // namespace

CurvePoint FittingDotPixel(double radiusMetres, double speedKmPerS)
{
    return {RadiusColumn(radiusMetres, kDotOrigin.x),
            CheckedSub(kDotOrigin.y, Nearest(kFittingPixelsPerKmPerS * speedKmPerS))};
}

CurvePoint FittingCurvePixel(double radiusMetres, double speedMetresPerS)
{
    return {RadiusColumn(radiusMetres, kCurveOrigin.x),
            kCurveOrigin.y - Nearest(kFittingPixelsPerMetrePerS * speedMetresPerS)};
}

} // namespace galaxy
