// The least-squares fits: the disc and the halo recover the parameters of synthetic points,
// exact and with seeded noise; the disc's grid finds the deeper of two valleys that a start at
// the program's start values misses; both stay in the sliders' ranges when the truth lies
// outside; points that cannot enter a fit are left out, and too few are refused; the deviation
// reported is that of the curve at the slider positions, recomputed here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include "basics/random_stream.h"
#include "basics/run_error.h"
#include "measure/measurement_log.h"
#include "theory/curve_fit.h"

namespace galaxy {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double Relative(double got, double want) { return std::fabs(got - want) / std::fabs(want); }

// A standard normal deviate (Box–Muller) from the program's seeded stream: the same noise on
// every machine.
double Gaussian(RandomStream& random)
{
    const double u1 = 1.0 - random.NextReal();  // in (0, 1], so the logarithm stays finite
    const double u2 = random.NextReal();
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}

double DiscKmPerS(double sigma0, double scaleKpc, double radius)
{
    return DiscSpeed(sigma0, scaleKpc * kScaleMetresPerKpc, radius) / 1000.0;
}

// n points evenly from 0.5 to 40 kpc on the disc curve, each moved by noise × N(0, 1).
std::vector<FitPoint> DiscPoints(double sigma0, double scaleKpc, int n, double noise,
                                 std::uint64_t seed)
{
    RandomStream random(seed);
    std::vector<FitPoint> points;
    for (int i = 0; i < n; ++i) {
        const double radius = (0.5 + 39.5 * i / (n - 1)) * kMetresPerKpc;
        points.push_back({radius, DiscKmPerS(sigma0, scaleKpc, radius) + noise * Gaussian(random)});
    }
    return points;
}

// The RMS deviation a user sees: the points against the curve of the two slider positions, read
// as the sliders give them (Σ0 = position/100, a = position/100 kpc).
double DiscRmsAtSliders(const std::vector<FitPoint>& points, int densityPosition,
                        int scalePosition)
{
    double sum = 0.0;
    for (const FitPoint& p : points) {
        const double d =
            p.speed - DiscKmPerS(densityPosition / 100.0, scalePosition / 100.0, p.radius);
        sum += d * d;
    }
    return std::sqrt(sum / static_cast<double>(points.size()));
}

TEST(DiscFit, RecoversTheDiscOfExactPoints)
{
    struct Row {
        double sigma0, scaleKpc;
        int densityPosition, scalePosition;
    };
    // The start values, both corners of the ranges and a pair between slider steps.
    const std::vector<Row> rows = {
        {0.34, 3.0, 34, 300}, {4.0, 0.05, 400, 5}, {0.05, 6.0, 5, 600},
        {2.5, 0.5, 250, 50},  {1.07, 1.234, 107, 123},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "Σ0 " << r.sigma0 << ", a " << r.scaleKpc);
        const std::vector<FitPoint> points = DiscPoints(r.sigma0, r.scaleKpc, 60, 0.0, 1);
        const DiscFit fit = FitDisc(points);
        ASSERT_TRUE(fit.succeeded);
        // Found inside the ranges it is a minimum; on the corners it may end on the bound.
        if (r.sigma0 < kFitMaxSigma0 && r.scaleKpc < kFitMaxScaleKpc) {
            EXPECT_EQ(fit.end, FitEnd::Converged);
        }
        EXPECT_EQ(fit.usedPoints, 60);
        EXPECT_LE(Relative(fit.sigma0, r.sigma0), 1e-5);
        EXPECT_LE(Relative(fit.scaleKpc, r.scaleKpc), 1e-5);
        EXPECT_EQ(fit.densityPosition, r.densityPosition);
        EXPECT_EQ(fit.scalePosition, r.scalePosition);
        EXPECT_NEAR(fit.rmsKmPerS, DiscRmsAtSliders(points, r.densityPosition, r.scalePosition),
                    1e-9);
    }
    // Between slider steps the curve the user sees misses the exact points.
    const std::vector<FitPoint> between = DiscPoints(1.07, 1.234, 60, 0.0, 1);
    EXPECT_GT(FitDisc(between).rmsKmPerS, 0.01);
}

TEST(DiscFit, RecoversTheDiscThroughNoise)
{
    // 500 points with a scatter of 5 km/s, like a class's log. Σ0 and a trade off against each
    // other, so Σ0 is the looser of the two; the tolerances are three standard deviations of the
    // fitted values over 20 seeds (at Σ0 = 1.5, a = 1 kpc, where they scatter most: 4 % and
    // 2.3 %). The RMS of 500 residuals of σ = 5 km/s is 5 ± 0.16.
    struct Row {
        double sigma0, scaleKpc;
        std::uint64_t seed;
    };
    for (const Row& r : {Row{0.34, 3.0, 1}, Row{1.5, 1.0, 2}, Row{0.8, 5.0, 3}}) {
        SCOPED_TRACE(testing::Message() << "Σ0 " << r.sigma0 << ", a " << r.scaleKpc);
        const std::vector<FitPoint> points = DiscPoints(r.sigma0, r.scaleKpc, 500, 5.0, r.seed);
        const DiscFit fit = FitDisc(points);
        ASSERT_TRUE(fit.succeeded);
        EXPECT_LE(Relative(fit.sigma0, r.sigma0), 0.12);
        EXPECT_LE(Relative(fit.scaleKpc, r.scaleKpc), 0.07);
        EXPECT_NEAR(fit.rmsKmPerS, 5.0, 0.5);
        EXPECT_NEAR(fit.rmsKmPerS,
                    DiscRmsAtSliders(points, fit.densityPosition, fit.scalePosition), 1e-9);
    }
}

TEST(DiscFit, GridFindsTheDeeperValleyThatTheStartValuesMiss)
{
    // A compact bright disc inside 10 kpc (Σ0 = 4 kg/m², a = 0.2 kpc) and a faint extended one
    // beyond 12 kpc (Σ0 = 0.3, a = 2): one disc curve fits either the falling inner part (a
    // near 0.3 kpc) or the outer part (a near 5 kpc). The inner valley is deeper; a search from
    // the start values Σ0 = 0.34, a = 3 kpc slides into the outer one.
    std::vector<FitPoint> points;
    for (int i = 0; i < 20; ++i) {
        const double inner = (0.5 + 9.5 * i / 19) * kMetresPerKpc;
        const double outer = (12.0 + 26.0 * i / 19) * kMetresPerKpc;
        points.push_back({inner, DiscKmPerS(4.0, 0.2, inner)});
        points.push_back({outer, DiscKmPerS(0.3, 2.0, outer)});
    }
    // The least RMS any disc reaches, from a fine scan of a with the best √Σ0 for each in closed
    // form (v = √Σ0 · g(R): linear least squares in √Σ0, clamped to 0..2).
    double leastSquareSum = HUGE_VAL;
    for (int k = 0; k <= 3000; ++k) {
        const double scaleKpc = 0.01 * std::pow(600.0, k / 3000.0);
        double gg = 0.0;
        double vg = 0.0;
        double vv = 0.0;
        for (const FitPoint& p : points) {
            const double g = DiscKmPerS(1.0, scaleKpc, p.radius);
            gg += g * g;
            vg += g * p.speed;
            vv += p.speed * p.speed;
        }
        const double s = std::clamp(vg / gg, 0.0, 2.0);
        leastSquareSum = std::min(leastSquareSum, vv - 2.0 * s * vg + s * s * gg);
    }
    const double leastRms = std::sqrt(leastSquareSum / static_cast<double>(points.size()));

    const DiscFit naive = RefineDiscFit(points, 0.34, 3.0);
    ASSERT_TRUE(naive.succeeded);
    EXPECT_GT(naive.rmsKmPerS, leastRms + 2.0);  // the trap is real
    EXPECT_GT(naive.scaleKpc, 3.0);

    const DiscFit fit = FitDisc(points);
    ASSERT_TRUE(fit.succeeded);
    EXPECT_LT(fit.scaleKpc, 1.0);
    // At the slider positions, a few hundredths above the continuous optimum.
    EXPECT_LE(fit.rmsKmPerS, leastRms + 0.05);
}

TEST(DiscFit, StaysInTheSliderRangesWhenTheTruthLiesOutside)
{
    struct Row {
        double sigma0, scaleKpc;
        double fittedSigma0, fittedScaleKpc;  // NaN: anywhere in range
    };
    const std::vector<Row> rows = {
        {6.0, 3.0, kFitMaxSigma0, kNaN},
        {1.0, 10.0, kNaN, kFitMaxScaleKpc},
        {4.0, 0.003, kNaN, kFitMinScaleKpc},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "Σ0 " << r.sigma0 << ", a " << r.scaleKpc);
        const DiscFit fit = FitDisc(DiscPoints(r.sigma0, r.scaleKpc, 40, 0.0, 1));
        ASSERT_TRUE(fit.succeeded);
        EXPECT_GE(fit.sigma0, 0.0);
        EXPECT_LE(fit.sigma0, kFitMaxSigma0);
        EXPECT_GE(fit.scaleKpc, kFitMinScaleKpc);
        EXPECT_LE(fit.scaleKpc, kFitMaxScaleKpc);
        if (!std::isnan(r.fittedSigma0)) {
            EXPECT_EQ(fit.sigma0, r.fittedSigma0);
        }
        if (!std::isnan(r.fittedScaleKpc)) {
            EXPECT_EQ(fit.scaleKpc, r.fittedScaleKpc);
        }
        // A result on a bound says so, with the bound it ended on.
        EXPECT_EQ(fit.end, FitEnd::OnBound);
        const auto side = [](double value, double lowest, double highest) {
            return value == lowest ? FitBound::AtLowest
                   : value == highest ? FitBound::AtHighest
                                      : FitBound::Inside;
        };
        if (!std::isnan(r.fittedSigma0)) {
            EXPECT_EQ(fit.sigma0Bound, side(r.fittedSigma0, 0.0, kFitMaxSigma0));
        }
        if (!std::isnan(r.fittedScaleKpc)) {
            EXPECT_EQ(fit.scaleBound, side(r.fittedScaleKpc, kFitMinScaleKpc, kFitMaxScaleKpc));
        }
        EXPECT_GE(fit.densityPosition, 0);
        EXPECT_LE(fit.densityPosition, kMaxCurveDensityPosition);
        EXPECT_GE(fit.scalePosition, 1);
        EXPECT_LE(fit.scalePosition, kMaxCurveScalePosition);
    }
}

TEST(DiscFit, LeavesOutUnusablePointsAndRefusesFewerThanTwo)
{
    // Through the log, as the window hands its measurements over.
    MeasurementLog log;
    for (const FitPoint& p : DiscPoints(0.34, 3.0, 2, 0.0, 1)) {
        log.Append(Measurement{p.radius, 1e-10, p.speed, 0, 0});
    }
    const std::vector<FitPoint> good = FitPointsFromLog(log.Valid());
    ASSERT_EQ(good.size(), 2u);
    EXPECT_EQ(good[1].radius, log.entries[1].radius);
    EXPECT_EQ(good[1].speed, log.entries[1].speed);
    EXPECT_EQ(good[1].error, 0.0);

    const double inf = HUGE_VAL;
    const std::vector<FitPoint> unusable = {
        {0.0, 100.0}, {-1e19, 100.0}, {kNaN, 100.0}, {inf, 100.0}, {1e20, kNaN}, {1e20, -inf},
    };
    struct Row {
        std::vector<FitPoint> points;
        int used;
        bool succeeds;
    };
    std::vector<FitPoint> oneGood = unusable;
    oneGood.push_back(good[0]);
    std::vector<FitPoint> twoGood = oneGood;
    twoGood.push_back(good[1]);
    const std::vector<Row> rows = {
        {{}, 0, false}, {{good[0]}, 1, false}, {oneGood, 1, false}, {twoGood, 2, true},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const DiscFit fit = FitDisc(rows[i].points);
        EXPECT_EQ(fit.usedPoints, rows[i].used);
        EXPECT_EQ(fit.succeeded, rows[i].succeeds);
        if (!rows[i].succeeds) {
            EXPECT_EQ(fit.end, FitEnd::TooFewPoints);
        }
        if (fit.succeeded) {
            EXPECT_NEAR(fit.rmsKmPerS,
                        DiscRmsAtSliders(good, fit.densityPosition, fit.scalePosition), 1e-9);
        }
    }
}

// --- The halo.

double TotalKmPerS(const CurveParameters& disc, const HaloParameters& halo, double radius)
{
    const double vDisc =
        disc.scaleMetres > 0.0 ? DiscSpeed(disc.sigma0, disc.scaleMetres, radius) / 1000.0 : 0.0;
    const double vHalo = HaloSpeed(halo.density, halo.coreMetres, radius) / 1000.0;
    return std::sqrt(vDisc * vDisc + vHalo * vHalo);
}

// 40 points from 1 to 40 kpc on the total curve, with errors of 2 to 10 km/s (as published for a
// nearby spiral such as NGC 3198), each moved by its error × N(0, 1) when noisy.
std::vector<FitPoint> HaloPoints(const CurveParameters& disc, double densitySolar, double coreKpc,
                                 bool noisy, std::uint64_t seed)
{
    RandomStream random(seed);
    const HaloParameters halo = HaloParametersFromValues(densitySolar, coreKpc);
    std::vector<FitPoint> points;
    for (int i = 1; i <= 40; ++i) {
        const double radius = i * kMetresPerKpc;
        const double error = 2.0 + 8.0 * random.NextReal();
        const double noise = noisy ? error * Gaussian(random) : 0.0;
        points.push_back({radius, TotalKmPerS(disc, halo, radius) + noise, error});
    }
    return points;
}

// The deviation of the points from the total curve at the fitted values: the reduced χ² when
// weighing by errors, else the RMS in km/s.
double HaloDeviationAtFit(const std::vector<FitPoint>& points, const CurveParameters& disc,
                          const HaloFit& fit)
{
    const HaloParameters shown = HaloParametersFromValues(fit.densitySolar, fit.coreKpc);
    double sum = 0.0;
    for (const FitPoint& p : points) {
        const double d = p.speed - TotalKmPerS(disc, shown, p.radius);
        sum += fit.weighting == HaloWeighting::ByErrors ? (d / p.error) * (d / p.error) : d * d;
    }
    const double n = static_cast<double>(points.size());
    return fit.weighting == HaloWeighting::ByErrors ? sum / (n - 2.0) : std::sqrt(sum / n);
}

TEST(HaloFit, RecoversTheHaloOfExactPoints)
{
    struct Row {
        double densitySolar, coreKpc;
        HaloWeighting weighting;
        int discScalePosition;  // 0: no disc
    };
    const std::vector<Row> rows = {
        {0.02, 4.0, HaloWeighting::ByErrors, 300},
        {0.3, 1.2, HaloWeighting::Equal, 300},
        {0.005, 15.0, HaloWeighting::ByErrors, 300},
        {0.1, 2.0, HaloWeighting::Equal, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "ρ0 " << r.densitySolar << ", rc " << r.coreKpc);
        const CurveParameters disc = CurveParametersFromSliders(34, r.discScalePosition);
        const std::vector<FitPoint> points = HaloPoints(disc, r.densitySolar, r.coreKpc, false, 1);
        const HaloFit fit = FitHalo(points, disc, r.weighting);
        ASSERT_TRUE(fit.succeeded);
        EXPECT_EQ(fit.end, FitEnd::Converged);
        EXPECT_EQ(fit.usedPoints, 40);
        EXPECT_EQ(fit.weighting, r.weighting);
        EXPECT_LE(Relative(fit.densitySolar, r.densitySolar), 1e-4);
        EXPECT_LE(Relative(fit.coreKpc, r.coreKpc), 1e-4);
        // Exact points: the curve at the fitted values goes through them.
        EXPECT_NEAR(fit.deviation, 0.0, 1e-6);
        EXPECT_NEAR(fit.deviation, HaloDeviationAtFit(points, disc, fit), 1e-9);
    }
}

TEST(HaloFit, ReducedChiSquareIsNearOneForNoiseOfTheStatedErrors)
{
    // With 38 degrees of freedom the reduced χ² scatters by √(2/38) = 0.23 around 1: the range
    // below is three of those. ρ0 and rc trade off along the flat part of the curve; their
    // tolerances are about three standard deviations of the fitted values over 10 seeds (9 %
    // and 5 % at ρ0 = 0.1 M☉/pc³, rc = 1.5 kpc, where they scatter most).
    const CurveParameters disc = CurveParametersFromSliders(34, 300);
    struct Row {
        double densitySolar, coreKpc;
        std::uint64_t seed;
    };
    for (const Row& r : {Row{0.02, 4.0, 1}, Row{0.1, 1.5, 2}, Row{0.005, 10.0, 3}}) {
        SCOPED_TRACE(testing::Message() << "ρ0 " << r.densitySolar << ", rc " << r.coreKpc);
        const std::vector<FitPoint> points =
            HaloPoints(disc, r.densitySolar, r.coreKpc, true, r.seed);
        const HaloFit fit = FitHalo(points, disc, HaloWeighting::ByErrors);
        ASSERT_TRUE(fit.succeeded);
        EXPECT_LE(Relative(fit.densitySolar, r.densitySolar), 0.25);
        EXPECT_LE(Relative(fit.coreKpc, r.coreKpc), 0.15);
        EXPECT_GT(fit.deviation, 1.0 - 0.7);
        EXPECT_LT(fit.deviation, 1.0 + 0.7);
        EXPECT_NEAR(fit.deviation, HaloDeviationAtFit(points, disc, fit), 1e-9);
    }
}

TEST(HaloFit, StaysInTheSliderRangesWhenTheTruthLiesOutside)
{
    struct Row {
        double densitySolar, coreKpc;
        double fittedDensity, fittedCoreKpc;  // NaN: anywhere in range
    };
    const std::vector<Row> rows = {
        {3.0, 4.0, kMaxHaloDensity, kNaN},
        {0.0001, 4.0, kMinHaloDensity, kNaN},
        {0.1, 40.0, kNaN, kMaxHaloCoreKpc},
        {0.1, 0.1, kNaN, kMinHaloCoreKpc},
    };
    const CurveParameters disc = CurveParametersFromSliders(34, 300);
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "ρ0 " << r.densitySolar << ", rc " << r.coreKpc);
        const HaloFit fit = FitHalo(HaloPoints(disc, r.densitySolar, r.coreKpc, false, 1), disc,
                                    HaloWeighting::ByErrors);
        ASSERT_TRUE(fit.succeeded);
        EXPECT_GE(fit.densitySolar, kMinHaloDensity);
        EXPECT_LE(fit.densitySolar, kMaxHaloDensity);
        EXPECT_GE(fit.coreKpc, kMinHaloCoreKpc);
        EXPECT_LE(fit.coreKpc, kMaxHaloCoreKpc);
        if (!std::isnan(r.fittedDensity)) {
            EXPECT_EQ(fit.densitySolar, r.fittedDensity);
        }
        if (!std::isnan(r.fittedCoreKpc)) {
            EXPECT_EQ(fit.coreKpc, r.fittedCoreKpc);
        }
        EXPECT_EQ(fit.end, FitEnd::OnBound);
        if (!std::isnan(r.fittedDensity)) {
            EXPECT_EQ(fit.densityBound, r.fittedDensity == kMinHaloDensity ? FitBound::AtLowest
                                                                           : FitBound::AtHighest);
        }
        if (!std::isnan(r.fittedCoreKpc)) {
            EXPECT_EQ(fit.coreBound, r.fittedCoreKpc == kMinHaloCoreKpc ? FitBound::AtLowest
                                                                        : FitBound::AtHighest);
        }
    }
}

TEST(HaloFit, LeavesOutUnusablePointsAndRefusesTooFew)
{
    const CurveParameters disc = CurveParametersFromSliders(34, 300);
    const std::vector<FitPoint> all = HaloPoints(disc, 0.02, 4.0, false, 1);
    const std::vector<FitPoint> three(all.begin(), all.begin() + 3);
    const std::vector<FitPoint> two(all.begin(), all.begin() + 2);
    // Errors that cannot weigh a point: left out when weighing, used when not.
    std::vector<FitPoint> withoutErrors = three;
    withoutErrors.push_back({5.0 * kMetresPerKpc, 120.0, 0.0});
    withoutErrors.push_back({6.0 * kMetresPerKpc, 125.0, kNaN});
    withoutErrors.push_back({7.0 * kMetresPerKpc, 130.0, -3.0});
    withoutErrors.push_back({0.0, 130.0, 3.0});  // the centre: never

    struct Row {
        std::vector<FitPoint> points;
        HaloWeighting weighting;
        int used;
        bool succeeds;
    };
    const std::vector<Row> rows = {
        {withoutErrors, HaloWeighting::ByErrors, 3, true},
        {withoutErrors, HaloWeighting::Equal, 6, true},
        {two, HaloWeighting::ByErrors, 2, false},  // no degree of freedom left for χ²
        {two, HaloWeighting::Equal, 2, true},
        {{all[0]}, HaloWeighting::Equal, 1, false},
        {{}, HaloWeighting::ByErrors, 0, false},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const HaloFit fit = FitHalo(rows[i].points, disc, rows[i].weighting);
        EXPECT_EQ(fit.usedPoints, rows[i].used);
        EXPECT_EQ(fit.succeeded, rows[i].succeeds);
        if (!rows[i].succeeds) {
            EXPECT_EQ(fit.end, FitEnd::TooFewPoints);
        }
    }
    // A disc no slider can set is the caller's mistake, not the data's.
    CurveParameters broken = disc;
    broken.sigma0 = kNaN;
    EXPECT_THROW(FitHalo(all, broken, HaloWeighting::Equal), ValueOutOfRange);
}

// Points far from any curve of the ranges, where the search crawls along a flat valley until
// its iteration limit: no result, and the reason is not "too few points".
TEST(FitEnd, ASearchThatDoesNotConvergeGivesNoResultAndSaysSo)
{
    const std::vector<FitPoint> disc = {{9.7723722095581515e+20, 0.19498445997580455},
                                        {4.5708818961487516e+21, 0.0075857757502918359}};
    const DiscFit discFit = RefineDiscFit(disc, 2.52, 1.88);
    EXPECT_EQ(discFit.end, FitEnd::NoConvergence);
    EXPECT_FALSE(discFit.succeeded);
    EXPECT_EQ(discFit.usedPoints, 2);

    const std::vector<FitPoint> halo = {
        {2.951209226666378e+19, 3311.3112148259079, 35},
        {1.4791083881682131e+20, 0.0064565422903465558, 85},
        {9.1201083935591157e+20, 1202.2644346174131, 49},
        {1.0715193052376092e+20, 3.8018939632056128, 15},
        {5.6234132519034905e+19, 0.061659500186148221, 74},
    };
    const HaloFit haloFit = FitHalo(halo, CurveParametersFromSliders(34, 300), HaloWeighting::Equal);
    EXPECT_EQ(haloFit.end, FitEnd::NoConvergence);
    EXPECT_FALSE(haloFit.succeeded);
    EXPECT_EQ(haloFit.usedPoints, 5);
}

} // namespace
} // namespace galaxy
