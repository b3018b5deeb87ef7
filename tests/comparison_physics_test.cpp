// The curves the model disc is compared with: the pseudo-isothermal halo against its enclosed
// mass integrated numerically and against its two limits, Kepler's curve against Earth's orbit
// and its fall-off, the chart points of the halo, total and Kepler curves, and the halo sliders.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include "basics/run_error.h"
#include "theory/halo_curve.h"

namespace galaxy {
namespace {

constexpr double kEps = std::numeric_limits<double>::epsilon();
constexpr double kPi = std::numbers::pi;

double Relative(double got, double want) { return std::fabs(got - want) / std::fabs(want); }

double HaloSpeedOf(double densitySolar, double coreKpc, double radiusKpc)
{
    const HaloParameters h = HaloParametersFromValues(densitySolar, coreKpc);
    return HaloSpeed(h.density, h.coreMetres, radiusKpc * kMetresPerKpc);
}

// M(R) = ∫₀ᴿ 4πr²·ρ0 / (1 + (r/rc)²) dr by the composite Simpson rule, in u = r/rc:
// 4πρ0·rc³ ∫₀^(R/rc) u² / (1 + u²) du. With 20,000 intervals the rule's error stays below 1e-10
// relative for every row below (the integrand's fourth derivative is at most 24).
double EnclosedMassBySimpson(double density, double core, double radius)
{
    constexpr int kIntervals = 20000;
    const double end = radius / core;
    const double h = end / kIntervals;
    const auto f = [](double u) { return u * u / (1.0 + u * u); };
    double sum = f(0.0) + f(end);
    for (int i = 1; i < kIntervals; ++i) {
        sum += (i % 2 == 1 ? 4.0 : 2.0) * f(i * h);
    }
    return 4.0 * kPi * density * core * core * core * sum * h / 3.0;
}

TEST(HaloSpeed, MatchesTheEnclosedMassIntegratedNumerically)
{
    struct Row {
        double densitySolar, coreKpc, radiusKpc;
    };
    // Both ends of both sliders, the chart's first and last radius, and radii on both sides of
    // R = rc/10, where the speed switches from the series to the closed form.
    const std::vector<Row> rows = {
        {0.001, 0.5, 0.08}, {0.001, 0.5, 44.8}, {0.01, 2.0, 1.5}, {0.1, 5.0, 0.3},
        {0.1, 5.0, 0.8},    {0.3, 10.0, 10.0},  {1.0, 20.0, 0.08}, {1.0, 20.0, 44.8},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.densitySolar << " M☉/pc³, rc " << r.coreKpc
                                        << " kpc, R " << r.radiusKpc << " kpc");
        const double density = r.densitySolar * kSolarMass / std::pow(kMetresPerParsec, 3);
        const double radius = r.radiusKpc * kMetresPerKpc;
        const double mass = EnclosedMassBySimpson(density, r.coreKpc * kMetresPerKpc, radius);
        const double want = std::sqrt(kGravitationalConstant * mass / radius);
        EXPECT_LE(Relative(HaloSpeedOf(r.densitySolar, r.coreKpc, r.radiusKpc), want), 1e-9);
    }
}

TEST(HaloSpeed, RisesLikeASolidBodyInsideTheCoreAndIsFlatFarOutside)
{
    // x = R/rc. Inside: v = R·√(4πGρ0/3)·(1 − 0.3x² + O(x⁴)). Outside:
    // v = √(4πGρ0)·rc·(1 − π/(4x) + O(1/x²)). The smallest x would lose every digit to
    // cancellation in 1 − arctan(x)/x.
    const double densitySolar = 0.05;
    const double coreKpc = 3.0;
    const double fourPiGRho =
        4.0 * kPi * kGravitationalConstant * densitySolar * kSolarMass / std::pow(kMetresPerParsec, 3);
    const double core = coreKpc * kMetresPerKpc;
    for (double x : {1e-8, 1e-5, 1e-3, 0.05}) {
        SCOPED_TRACE(x);
        const double radius = x * core;
        const double want = radius * std::sqrt(fourPiGRho / 3.0) * (1.0 - 0.3 * x * x);
        EXPECT_LE(Relative(HaloSpeedOf(densitySolar, coreKpc, x * coreKpc), want),
                  x * x * x * x + 8 * kEps);
    }
    const double flat = std::sqrt(fourPiGRho) * core;
    for (double x : {1e3, 1e6, 1e9}) {
        SCOPED_TRACE(x);
        const double want = flat * (1.0 - kPi / (4.0 * x));
        EXPECT_LE(Relative(HaloSpeedOf(densitySolar, coreKpc, x * coreKpc), want),
                  1.0 / (x * x) + 8 * kEps);
    }
}

TEST(KeplerSpeed, GivesEarthsOrbitalSpeedAndFallsAsOneOverRootR)
{
    // One astronomical unit (IAU 2012: 149 597 870 700 m) around one solar mass: √(GM☉/au) with
    // the IAU's nominal GM☉ is 29.7847 km/s, Earth's mean orbital speed; the program's rounded G
    // takes 0.0007 km/s off it.
    const double au = 1.495978707e11;
    EXPECT_NEAR(KeplerSpeed(kSolarMass, au) / 1000.0, 29.7847, 0.001);
    // Four times farther out, half as fast, at any mass.
    for (double mass : {kSolarMass, 28000 * kStarMass, kStarCapacity * kStarMass}) {
        for (double radius : {au, 1.0 * kMetresPerKpc, 44.8 * kMetresPerKpc}) {
            SCOPED_TRACE(testing::Message() << mass << " kg at " << radius << " m");
            EXPECT_LE(Relative(KeplerSpeed(mass, 4.0 * radius), 0.5 * KeplerSpeed(mass, radius)),
                      4 * kEps);
        }
    }
}

// --- The chart points.

// 420 − y: the pixel height of a curve point above the speed axis.
int Height(const CurvePoint& p) { return kCurveOrigin.y - p.y; }

TEST(ComparisonCurves, ShareTheDiscCurvesColumnsAndAddInQuadrature)
{
    const CurveParameters disc = CurveParametersFromSliders(34, 300);
    const HaloParameters halo = HaloParametersFromSliders(130, 40);
    CurvePoints discPoints{};
    ASSERT_TRUE(ComputeCurvePoints(disc, discPoints));
    CurvePoints haloPoints{};
    CurvePoints totalPoints{};
    CurvePoints keplerPoints{};
    ComputeHaloCurvePoints(halo, haloPoints);
    ComputeTotalCurvePoints(disc, halo, totalPoints);
    ComputeKeplerCurvePoints(28000, keplerPoints);
    for (std::size_t i = 0; i < discPoints.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(haloPoints[i].x, discPoints[i].x);
        ASSERT_EQ(totalPoints[i].x, discPoints[i].x);
        ASSERT_EQ(keplerPoints[i].x, discPoints[i].x);
        // Each height is rounded by up to half a pixel: the total's by 0.5, the length of the
        // rounded pair (disc, halo) by up to √(0.5² + 0.5²).
        const double sum = std::hypot(Height(discPoints[i]), Height(haloPoints[i]));
        ASSERT_LE(std::fabs(Height(totalPoints[i]) - sum), 0.5 + std::sqrt(0.5));
    }
    // The halo matters here: far out it carries most of the total.
    EXPECT_GT(Height(haloPoints.back()), Height(discPoints.back()));

    // Scale position 0 is no disc: the total is the halo alone, pixel for pixel.
    CurvePoints withoutDisc{};
    ComputeTotalCurvePoints(CurveParametersFromSliders(34, 0), halo, withoutDisc);
    for (std::size_t i = 0; i < withoutDisc.size(); ++i) {
        ASSERT_EQ(withoutDisc[i].x, haloPoints[i].x) << i;
        ASSERT_EQ(withoutDisc[i].y, haloPoints[i].y) << i;
    }
}

TEST(ComparisonCurves, KeplerPointsFallAsOneOverRootRAndStayWithinIntegers)
{
    CurvePoints points{};
    ComputeKeplerCurvePoints(kStarCapacity, points);
    // 320,000 stars at 80 pc: v = 5 094 504.47 m/s, 11 207.91 pixels above the axis (mpmath at
    // 40 digits); far above the chart, where the drawing clips it. At 44.8 kpc: 473.62 pixels.
    EXPECT_EQ(points.front().y, kCurveOrigin.y - 11208);
    EXPECT_EQ(points.back().y, kCurveOrigin.y - 474);
    // Step 4i lies four times as far out as step i: half the height, give or take the rounding.
    for (std::size_t i = 1; 4 * i <= points.size(); ++i) {
        ASSERT_LE(std::fabs(Height(points[4 * i - 1]) - 0.5 * Height(points[i - 1])), 1.0) << i;
    }
    // Without stars there is no pull: the curve lies on the axis.
    ComputeKeplerCurvePoints(0, points);
    for (const CurvePoint& p : points) {
        ASSERT_EQ(p.y, kCurveOrigin.y);
    }
}

// --- The halo sliders.

TEST(HaloSliders, TheFirstFormatsPositionsGiveTheirValues)
{
    struct End {
        int densityPosition, corePosition;
        double densitySolar, coreKpc;
    };
    for (const End e : {End{0, 5, 0.001, 0.5}, End{100, 34, 0.01, 3.4}, End{200, 100, 0.1, 10.0},
                        End{300, 200, 1.0, 20.0}}) {
        const HaloParameters h = HaloParametersFromSliders(e.densityPosition, e.corePosition);
        EXPECT_DOUBLE_EQ(h.densitySolar, e.densitySolar);
        EXPECT_DOUBLE_EQ(h.coreKpc, e.coreKpc);
        EXPECT_DOUBLE_EQ(h.density, e.densitySolar * kSolarMassPerCubicParsec);
        EXPECT_DOUBLE_EQ(h.coreMetres, e.coreKpc * kMetresPerKpc);
    }
    // One M☉/pc³ is the textbooks' 6.77e-23 g/cm³.
    EXPECT_NEAR(kSolarMassPerCubicParsec, 6.77e-20, 0.005e-20);
}

TEST(ComparisonCurves, RefuseWhatNoControlCanSet)
{
    CurvePoints points{};
    points[0] = CurvePoint{-7, -7};
    HaloParameters noCore = HaloParametersFromSliders(100, 20);
    noCore.coreMetres = 0.0;
    const std::vector<std::function<void()>> refused = {
        [] { HaloParametersFromSliders(-1, 5); },
        [] { HaloParametersFromSliders(301, 5); },
        [] { HaloParametersFromSliders(0, 4); },
        [] { HaloParametersFromSliders(0, 201); },
        [&] { ComputeHaloCurvePoints(noCore, points); },
        [&] { ComputeTotalCurvePoints(CurveParametersFromSliders(34, 300), noCore, points); },
        [&] { ComputeKeplerCurvePoints(-1, points); },
        [&] { ComputeKeplerCurvePoints(kStarCapacity + 1, points); },
    };
    for (std::size_t i = 0; i < refused.size(); ++i) {
        EXPECT_THROW(refused[i](), ValueOutOfRange) << "case " << i;
    }
    EXPECT_EQ(points[0].x, -7);
    EXPECT_EQ(points[0].y, -7);
}

} // namespace
} // namespace galaxy
