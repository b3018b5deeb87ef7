#include "theory/disc_curve.h"

#include <cmath>

#include <specialfunctions.h>

#include "basics/assertion.h"
#include "basics/run_error.h"

namespace galaxy {

namespace {

// I0K0 − I1K1 = (1/(2y)) Σ d_k t^k with t = 1/(4y²). With μ = 4ν², the product IνKν has the
// coefficients (−1)^k (1·3···(2k−1))/(2·4···2k) · (μ−1)(μ−9)···(μ−(2k−1)²); d_k is that for
// ν = 0 minus that for ν = 1. The constant terms cancel, so the series starts at k = 1. All
// values below are exact in binary.
constexpr double kBracketSeries[] = {
    2.0,
    9.0,
    675.0 / 4,
    55125.0 / 8,
    31255875.0 / 64,
    6807529575.0 / 128,
    4218399159975.0 / 512,
    1762688220418125.0 / 1024,
};

// Every y reaches here from ComputeCurvePoints, whose parameters are checked once per curve.
void AssertBracketArgument(double y)
{
    GALAXY_ASSERT(y > 0.0 && std::isfinite(y));
}

} // namespace

double DiscBracketExact(double y)
{
    AssertBracketArgument(y);
    // The call order I0, K0, I1, K1 is kept deliberately: it is the order of the formula.
    const double i0 = alglib::besseli0(y);
    const double k0 = alglib::besselk0(y);
    const double i1 = alglib::besseli1(y);
    const double k1 = alglib::besselk1(y);
    return i0 * k0 - i1 * k1;
}

double DiscBracketAsymptotic(double y)
{
    AssertBracketArgument(y);
    const double t = 1.0 / (4.0 * y * y);
    double sum = 0.0;
    for (int k = static_cast<int>(std::size(kBracketSeries)) - 1; k >= 0; --k) {
        sum = sum * t + kBracketSeries[k];
    }
    return sum * t / (2.0 * y);
}

double DiscBracket(double y)
{
    AssertBracketArgument(y);
    return y <= kExactBracketLimit ? DiscBracketExact(y) : DiscBracketAsymptotic(y);
}

double DiscSpeed(double sigma0, double scaleMetres, double radiusMetres)
{
    GALAXY_ASSERT(sigma0 >= 0.0 && std::isfinite(sigma0));
    GALAXY_ASSERT(scaleMetres > 0.0 && std::isfinite(scaleMetres));
    GALAXY_ASSERT(radiusMetres > 0.0 && std::isfinite(radiusMetres));
    const double y = radiusMetres / (2.0 * scaleMetres);
    const double p = DiscBracket(y);
    return std::sqrt(kFourPiG * sigma0 * scaleMetres * (y * y) * p);
}

CurveParameters CurveParametersFromSliders(int densityPosition, int scalePosition)
{
    RequireWithin(densityPosition, 0, kMaxCurveDensityPosition,
                  GALAXY_TEXT_NOOP("ValueQuantity", "die Position des Dichtereglers der Kurve"));
    RequireWithin(scalePosition, 0, kMaxCurveScalePosition,
                  GALAXY_TEXT_NOOP("ValueQuantity", "die Position des Skalenlängenreglers der Kurve"));
    CurveParameters p;
    p.sigma0 = densityPosition / 100.0;
    p.scaleKpc = scalePosition / 100.0;
    p.scaleMetres = p.scaleKpc * kScaleMetresPerKpc;
    return p;
}

double CurveStepRadius(int i)
{
    return (kCurveStepParsec * i) * kMetresPerParsec;
}

bool ComputeCurveSpeeds(const CurveParameters& p, CurveSpeeds& speeds)
{
    RequireFiniteFrom(p.sigma0, 0.0,
                      GALAXY_TEXT_NOOP("ValueQuantity", "die Flächendichte Σ0 (kg/m²)"));
    RequireFinite(p.scaleMetres, GALAXY_TEXT_NOOP("ValueQuantity", "die Skalenlänge a (m)"));
    // A scale length of 0 is a slider position, not a programming error: there is no disc to
    // draw, and y = R/0 must never reach the Bessel functions.
    if (!(p.scaleMetres > 0.0)) {
        return false;
    }
    // The brackets depend on the scale length alone: a step of the density slider, and every
    // other curve drawn with the same disc, takes them from the last computation instead of
    // evaluating four Bessel functions per point again. The speed is then formed exactly as
    // DiscSpeed forms it, so the values are the same to the last bit.
    thread_local struct {
        double scaleMetres = 0.0;  // no disc: nothing kept yet
        CurveSpeeds brackets{};
    } kept;
    if (kept.scaleMetres != p.scaleMetres) {
        for (int i = 1; i <= kCurveSteps; ++i) {
            kept.brackets[static_cast<std::size_t>(i - 1)] =
                DiscBracket(CurveStepRadius(i) / (2.0 * p.scaleMetres));
        }
        kept.scaleMetres = p.scaleMetres;
    }
    for (int i = 1; i <= kCurveSteps; ++i) {
        const auto step = static_cast<std::size_t>(i - 1);
        const double y = CurveStepRadius(i) / (2.0 * p.scaleMetres);
        speeds[step] = std::sqrt(kFourPiG * p.sigma0 * p.scaleMetres * (y * y) * kept.brackets[step]);
    }
    return true;
}

void CurvePointsFromSpeeds(const CurveSpeeds& speeds, CurvePoints& points)
{
    for (int i = 1; i <= kCurveSteps; ++i) {
        const auto step = static_cast<std::size_t>(i - 1);
        points[step] = FittingCurvePixel(CurveStepRadius(i), speeds[step]);
    }
}

bool ComputeCurvePoints(const CurveParameters& p, CurvePoints& points)
{
    CurveSpeeds speeds;
    if (!ComputeCurveSpeeds(p, speeds)) return false;
    CurvePointsFromSpeeds(speeds, points);
    return true;
}

} // namespace galaxy
