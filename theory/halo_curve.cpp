#include "theory/halo_curve.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "basics/assertion.h"
#include "basics/rounding.h"
#include "basics/run_error.h"

namespace galaxy {

namespace {

// Below x = R/rc = 0.1 the closed form 1 − arctan(x)/x subtracts two numbers that agree in up to
// 16 digits (at R = 80 pc, rc = 20 kpc: x = 0.004, 1 − 5e-6), so there the series
//     1 − arctan(x)/x = x²/3 − x⁴/5 + x⁶/7 − ...
// takes over: eight terms leave a relative error of 3x¹⁶/19 < 2e-17. Above the switch the closed
// form loses at most about 1e-13 relative, just there.
constexpr double kCoreSeriesLimit = 0.1;
constexpr double kCoreSeries[] = {1.0 / 3,  -1.0 / 5,  1.0 / 7,  -1.0 / 9,
                                  1.0 / 11, -1.0 / 13, 1.0 / 15, -1.0 / 17};

// v_h² / (4πG·ρ0·rc²) = 1 − arctan(x)/x at x = R/rc.
double EnclosedFraction(double x)
{
    if (x < kCoreSeriesLimit) {
        const double t = x * x;
        double sum = 0.0;
        for (int k = static_cast<int>(std::size(kCoreSeries)) - 1; k >= 0; --k) {
            sum = sum * t + kCoreSeries[k];
        }
        return sum * t;
    }
    return 1.0 - std::atan(x) / x;
}

void RequireHalo(const HaloParameters& h)
{
    RequireFiniteFrom(h.density, 0.0,
                      GALAXY_TEXT_NOOP("ValueQuantity", "die Dichte ρ0 des Halos (kg/m³)"));
    RequireFinitePositive(h.coreMetres,
                          GALAXY_TEXT_NOOP("ValueQuantity", "den Kernradius rc des Halos (m)"));
}

} // namespace

double HaloSpeed(double density, double coreMetres, double radiusMetres)
{
    GALAXY_ASSERT(density >= 0.0 && std::isfinite(density));
    GALAXY_ASSERT(coreMetres > 0.0 && std::isfinite(coreMetres));
    GALAXY_ASSERT(radiusMetres > 0.0 && std::isfinite(radiusMetres));
    const double x = radiusMetres / coreMetres;
    return coreMetres * std::sqrt(kFourPiG * density * EnclosedFraction(x));
}

double KeplerSpeed(double massKg, double radiusMetres)
{
    GALAXY_ASSERT(massKg >= 0.0 && std::isfinite(massKg));
    GALAXY_ASSERT(radiusMetres > 0.0 && std::isfinite(radiusMetres));
    return std::sqrt(kGravitationalConstant * massKg / radiusMetres);
}

HaloParameters HaloParametersFromSliders(int densityPosition, int corePosition)
{
    RequireWithin(densityPosition, 0, kMaxHaloDensityPosition,
                  GALAXY_TEXT_NOOP("ValueQuantity", "die Position des Dichtereglers des Halos"));
    RequireWithin(corePosition, kMinHaloCorePosition, kMaxHaloCorePosition,
                  GALAXY_TEXT_NOOP("ValueQuantity", "die Position des Kernradiusreglers des Halos"));
    return HaloParametersFromValues(std::pow(10.0, densityPosition / 100.0 - 3.0),
                                    corePosition / 10.0);
}

HaloParameters HaloParametersFromValues(double densitySolar, double coreKpc)
{
    HaloParameters h;
    h.densitySolar = densitySolar;
    h.coreKpc = coreKpc;
    h.density = densitySolar * kSolarMassPerCubicParsec;
    // The shown radii's kiloparsec, not the disc's legacy kScaleMetresPerKpc.
    h.coreMetres = coreKpc * kMetresPerKpc;
    return h;
}

void ComputeHaloCurvePoints(const HaloParameters& h, CurvePoints& points)
{
    RequireHalo(h);
    for (int i = 1; i <= kCurveSteps; ++i) {
        const double radius = CurveStepRadius(i);
        points[static_cast<std::size_t>(i - 1)] =
            FittingCurvePixel(radius, HaloSpeed(h.density, h.coreMetres, radius));
    }
}

void ComputeTotalCurvePoints(const CurveParameters& disc, const HaloParameters& h,
                             CurvePoints& points)
{
    CurveSpeeds discSpeeds;
    // As for the disc's own curve, a scale length of 0 is the slider's "no disc".
    const bool withDisc = ComputeCurveSpeeds(disc, discSpeeds);
    ComputeTotalCurvePoints(withDisc ? &discSpeeds : nullptr, h, points);
}

void ComputeTotalCurvePoints(const CurveSpeeds* discSpeeds, const HaloParameters& h,
                             CurvePoints& points)
{
    RequireHalo(h);
    for (int i = 1; i <= kCurveSteps; ++i) {
        const auto step = static_cast<std::size_t>(i - 1);
        const double radius = CurveStepRadius(i);
        const double vDisc = discSpeeds != nullptr ? (*discSpeeds)[step] : 0.0;
        const double vHalo = HaloSpeed(h.density, h.coreMetres, radius);
        points[step] = FittingCurvePixel(radius, std::sqrt(vDisc * vDisc + vHalo * vHalo));
    }
}

void ComputeKeplerCurvePoints(std::int32_t starCount, CurvePoints& points)
{
    RequireWithin(starCount, 0, kStarCapacity,
                  GALAXY_TEXT_NOOP("ValueQuantity", "die Zahl der Sterne"));
    const double mass = starCount * kStarMass;
    for (int i = 1; i <= kCurveSteps; ++i) {
        const double radius = CurveStepRadius(i);
        points[static_cast<std::size_t>(i - 1)] = FittingCurvePixel(radius, KeplerSpeed(mass, radius));
    }
}

} // namespace galaxy
