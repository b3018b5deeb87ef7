// The comparison's numbers without a window: the choice's sliders and its session fields, the
// points of the acceleration chart and of the mass chart, and where they land.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "basics/physics.h"
#include "basics/run_error.h"
#include "theory/comparison_charts.h"
#include "theory/comparison_choice.h"
#include "theory/disc_curve.h"
#include "theory/enclosed_mass.h"
#include "theory/fitting_chart.h"
#include "theory/mass_model.h"
#include "measure/force_sum.h"
#include "model/generation.h"
#include "basics/random_stream.h"
#include "tests/shipped_curves.h"

namespace galaxy {
namespace {

// Four points of a made-up galaxy with a mass model; the third has a gas pulling outwards more
// than its stars pull in, so that v_bar² < 0 there.
ObservedCurve SmallGalaxy()
{
    const std::string text =
        "galaxy: Test\n"
        "distance_mpc: 10\n"
        "1.0 50.0 5.0 10.0 60.0 0.0 100.0 0.0\n"
        "2.0 80.0 4.0 20.0 70.0 10.0 50.0 5.0\n"
        "3.0 90.0 4.0 -40.0 10.0 0.0 20.0 0.0\n"
        "4.0 100.0 3.0 30.0 60.0 0.0 10.0 0.0\n";
    auto parsed = ParseObservedCurve(text);
    return std::get<ObservedCurve>(parsed);
}

TEST(ComparisonChoiceSliders, UpsilonStepsAndTheHaloStartWhereTheyShould)
{
    EXPECT_DOUBLE_EQ(DiscUpsilonAt(0), kMinDiscUpsilon);
    EXPECT_DOUBLE_EQ(DiscUpsilonAt(kUpsilonSteps), kMaxDiscUpsilon);
    EXPECT_DOUBLE_EQ(DiscUpsilonAt(kUpsilonStartStep), kStartDiscUpsilon);
    for (int step = 0; step <= kUpsilonSteps; ++step) EXPECT_EQ(DiscUpsilonStep(DiscUpsilonAt(step)), step);
    EXPECT_EQ(DiscUpsilonStep(-3.0), 0);
    EXPECT_EQ(DiscUpsilonStep(99.0), kUpsilonSteps);
    EXPECT_THROW(DiscUpsilonAt(kUpsilonSteps + 1), ValueOutOfRange);
    EXPECT_THROW(DiscUpsilonStep(std::nan("")), ValueOutOfRange);

    const HaloParameters start = ChosenHalo(ComparisonChoice{});
    EXPECT_NEAR(start.densitySolar, 0.01, 1e-12);
    EXPECT_NEAR(start.coreKpc, 5.0, 0.01);
}

// The fitting chart keeps its own scale for everything that fits it and grows, axis by axis,
// only as far as a galaxy needs, up to 112 kpc and 411 km/s; its origins never move.
TEST(FittingChartScale, GrowsEachAxisOnlyAsFarAsTheGalaxyNeeds)
{
    struct Case {
        double radiusKpc, speedKmPerS;
        FittingScale expected;
    };
    const double nan = std::nan("");
    const std::vector<Case> cases{
        {0.0, 0.0, kFittingChartScale},
        {44.88, 186.8, kFittingChartScale},  // 30 + 12.5·44.88 = 591, 419 − 2.2·186.8 = 8.04
        {nan, -5.0, kFittingChartScale},
        {44.9, 100.0, {10.0, kFittingPixelsPerKmPerS}},
        {20.0, 187.0, {kFittingPixelsPerKpc, 1.6}},
        {62.39, 318.0, {8.0, 1.25}},
        {62.39, 334.0, {8.0, 1.0}},          // UGC 2953 with its highest error bar
        {80.0, 328.0, {7.0, 1.25}},
        {108.31, 396.7, {5.0, 1.0}},         // UGC 9133's radius, UGC 2487's speed
        {200.0, 500.0, {5.0, 1.0}},          // beyond the largest: cut off
    };
    for (const Case& c : cases) {
        const FittingScale s = FittingScaleFor(c.radiusKpc, c.speedKmPerS);
        EXPECT_EQ(s, c.expected) << c.radiusKpc << " kpc, " << c.speedKmPerS << " km/s";
        if (s.pixelsPerKpc * c.radiusKpc <= kFittingLastColumn - kDotOrigin.x + 1e-9) {
            EXPECT_LE(FittingDotPixel(c.radiusKpc * kMetresPerKpc, 0.0, s).x, kFittingLastColumn);
        }
        EXPECT_EQ(FittingDotPixel(0.0, 0.0, s).x, kDotOrigin.x);
        EXPECT_EQ(FittingDotPixel(0.0, 0.0, s).y, kDotOrigin.y);
        EXPECT_EQ(FittingCurvePixel(0.0, 0.0, s).x, kCurveOrigin.x);
    }
    // The chart's own scale, given or not, is the same arithmetic to the pixel.
    for (const double r : {1e19, 3.3e20, 1.38e21}) {
        for (const double v : {0.5, 99.5, 186.0}) {
            EXPECT_EQ(FittingDotPixel(r, v, kFittingChartScale).x, FittingDotPixel(r, v).x);
            EXPECT_EQ(FittingCurvePixel(r, v * 1000, kFittingChartScale).y,
                      FittingCurvePixel(r, v * 1000).y);
        }
    }
    // A grown chart's curves reach its right edge in steps of 160 pc, on the disc curve's radii.
    const std::vector<double> radii = GrownCurveRadii({7.0, 1.25});
    ASSERT_FALSE(radii.empty());
    ASSERT_GT(radii.size(), std::size_t{kCurveSteps / 2});
    for (int i = 2; i <= kCurveSteps; i += 2) {
        ASSERT_EQ(radii[static_cast<std::size_t>(i / 2 - 1)], CurveStepRadius(i)) << i;
    }
    EXPECT_GT(FittingCurvePixel(radii.back(), 0.0, {7.0, 1.25}).x, 592);
    EXPECT_LE(FittingCurvePixel(radii.back(), 0.0, {7.0, 1.25}).x, 599);
}

TEST(AccelerationChart, PointsFollowTheirFormulasAndLandOnTheLogAxes)
{
    const ObservedCurve curve = SmallGalaxy();
    const std::vector<AccelerationPoint> points = GalaxyAccelerations(curve, 0.5, 0.7);
    ASSERT_EQ(points.size(), 3u) << "the point with v_bar² < 0 has no logarithm";
    const ObservedPoint& second = curve.points[1];
    const double radius = 2.0 * kMetresPerKpc;
    const double visible = (20.0 * 20.0 + 0.5 * 70.0 * 70.0 + 0.7 * 10.0 * 10.0) * 1e6 / radius;
    EXPECT_NEAR(points[1].visible / visible, 1.0, 1e-12);
    EXPECT_NEAR(points[1].observed / (second.speedKmPerS * second.speedKmPerS * 1e6 / radius), 1.0, 1e-12);

    // The model's measurements: one acceleration, both g_bar and g_obs; none of 0.
    const Measurement log[] = {{1e20, 2e-10, 141.0, 0, 0}, {2e20, 0.0, 0.0, 0, 0}};
    const std::vector<AccelerationPoint> model = ModelAccelerations(log);
    ASSERT_EQ(model.size(), 1u);
    EXPECT_EQ(model[0].visible, 2e-10);
    EXPECT_EQ(model[0].observed, 2e-10);

    const ChartPixel low = AccelerationPixel(kLowestAcceleration, kLowestAcceleration);
    const ChartPixel high = AccelerationPixel(kHighestAcceleration, kHighestAcceleration);
    EXPECT_EQ(low.x, kPlotLeft);
    EXPECT_EQ(low.y, kPlotBottom - 1);
    EXPECT_EQ(high.x, kPlotRight - 1);
    EXPECT_EQ(high.y, kPlotTop);
    const ChartPixel middle = AccelerationPixel(1e-10, 1e-10);
    EXPECT_NEAR(middle.x, (low.x + high.x) / 2.0, 0.5);
    EXPECT_NEAR(middle.y, (low.y + high.y) / 2.0, 0.5);
    EXPECT_THROW(AccelerationPixel(0.0, 1e-10), ValueOutOfRange);
}

TEST(MassChart, TheSortedProfileCountsTheStarsAsTheDirectCountAndTheAxesRoundUp)
{
    // Stars on and around the circle of radius 5 lattice units, at every height.
    std::vector<Int3> stars;
    for (int x = -7; x <= 7; ++x) {
        for (int z = -7; z <= 7; ++z) stars.push_back({x, (x * z) % 5, z});
    }
    const auto count = static_cast<std::int32_t>(stars.size()) - 10;  // the last ten left out
    const ModelMassProfile profile(stars, count);
    for (const double lattice : {0.0, 1.0, 4.99, 5.0, 5.01, 7.0, 9.9, 20.0}) {
        const double radius = lattice * kLatticeLength;
        EXPECT_EQ(profile.StarsInside(radius), ModelStarsInside(stars, count, radius)) << lattice;
        EXPECT_DOUBLE_EQ(profile.VisibleMass(radius), ModelVisibleMass(stars, count, radius));
    }
    // The log's order does not matter: sorted by radius, with v²R/G, and the stars inside R.
    const Measurement log[] = {{6.0 * kLatticeLength, 0.0, 100.0, 0, 0},
                                    {2.0 * kLatticeLength, 0.0, 50.0, 0, 0}};
    const std::vector<MassPoint> masses = ModelMasses(log, profile);
    ASSERT_EQ(masses.size(), 2u);
    EXPECT_LT(masses[0].radiusKpc, masses[1].radiusKpc);
    EXPECT_DOUBLE_EQ(masses[1].dynamical, DynamicalMass(100e3, 6.0 * kLatticeLength));
    EXPECT_DOUBLE_EQ(masses[0].starsInside, ModelVisibleMass(stars, count, 2.0 * kLatticeLength));
    EXPECT_EQ(masses[1].visible, masses[1].dynamical) << "the same estimator on the same speed";

    const std::vector<MassPoint> galaxy = GalaxyMasses(SmallGalaxy(), 0.5, 0.7);
    ASSERT_EQ(galaxy.size(), 4u);
    EXPECT_EQ(galaxy[2].visible, 0.0) << "no visible mass where v_bar² < 0";

    const struct {
        double value, rounded;
    } nice[] = {{0.3, 0.5}, {1.0, 1.0}, {1.01, 2.0}, {2.0, 2.0}, {4.2, 5.0}, {7.0, 10.0}, {43.0, 50.0}, {0.012, 0.02}};
    for (const auto& n : nice) EXPECT_DOUBLE_EQ(RoundUpNicely(n.value), n.rounded) << n.value;
    const MassAxes axes = MassAxesFor(galaxy);
    EXPECT_EQ(axes.maxRadiusKpc, 5.0);
    const ChartPixel corner = MassPixel(axes, axes.maxRadiusKpc, axes.maxMass);
    EXPECT_EQ(corner.x, kPlotRight - 1);
    EXPECT_EQ(corner.y, kPlotTop);
}

// --- Like with like: where the mass chart shades missing mass.

// An ideal thin exponential disc, its speeds from the analytic curve (Freeman 1970) at radii
// from 0.2 to 6 scale lengths: nothing but its own mass, so nothing may be missing. Its v²R/G
// lies above the mass inside the cylinder of radius R, M(<R) = 2πΣ0a²(1 − (1 + x)e^(−x)),
// x = R/a, by the factors the chart's note states: 1.30 at 2, 1.35 at 3, 1.25 at 5 scale lengths.
TEST(MassChart, AnIdealFreemanDiscMissesNoMassAndLiesAboveItsCylinder)
{
    const double sigma0 = 1.3;                 // kg/m²
    const double a = 3.3 * kMetresPerKpc;
    std::vector<Measurement> log;
    for (double x = 0.2; x <= 6.0; x += 0.2) {
        const double r = x * a;
        log.push_back({r, 0.0, DiscSpeed(sigma0, a, r) / 1000.0, 0, 0});
    }
    const std::vector<MassPoint> masses = ModelMasses(log, ModelMassProfile{});
    ASSERT_EQ(masses.size(), log.size());
    for (const MassPoint& p : masses) {
        EXPECT_FALSE(MassIsMissing(p)) << p.radiusKpc << " kpc";
        EXPECT_EQ(p.visible, p.dynamical);
    }
    const auto ratio = [&](double x) {
        const double r = x * a;
        const double v = DiscSpeed(sigma0, a, r);
        const double cylinder = 2.0 * std::numbers::pi * sigma0 * a * a * (1.0 - (1.0 + x) * std::exp(-x));
        return v * v * r / kGravitationalConstant / cylinder;
    };
    EXPECT_NEAR(ratio(2.0), 1.30, 0.01);
    EXPECT_NEAR(ratio(3.0), 1.35, 0.01);
    EXPECT_NEAR(ratio(5.0), 1.25, 0.01);
}

// A disc generated at the start positions (seed 2026), measured by the force sum from 1 to
// 12 kpc: no halo, so no shaded gap; its stars inside R are counted beside the two curves.
TEST(MassChart, AGeneratedDiscWithoutAHaloMissesNoMass)
{
    auto m = std::make_unique<GalaxyModel>();
    SetInitialDensityFromPosition(*m, 130);
    SetScaleLengthFromPosition(*m, 330);
    RandomStream rng(2026);
    GenerateGalaxy(*m, rng);
    std::vector<Measurement> log;
    for (int pixels = 9; pixels <= 108; pixels += 9) {
        const int X = 300 + pixels;
        log.push_back(MeasureAtProbe(*m, {ProbeXAt(X), ProbeYAt(300), ProbeRadiusAt(X, 300), X, 300}));
    }
    const ModelMassProfile profile({m->starTable.data(), m->starTable.size()}, m->starCount);
    const std::vector<MassPoint> masses = ModelMasses(log, profile);
    ASSERT_EQ(masses.size(), 12u);
    for (const MassPoint& p : masses) {
        EXPECT_FALSE(MassIsMissing(p)) << p.radiusKpc << " kpc";
        EXPECT_DOUBLE_EQ(p.starsInside, profile.VisibleMass(p.radiusKpc * kMetresPerKpc));
    }
    // Outside the centre the disc's v²R/G lies above its stars inside the cylinder, as above.
    EXPECT_GT(masses.back().dynamical, 1.05 * masses.back().starsInside);
}

// NGC 3198 misses mass beyond its errors over its outer part, its centre none; a point whose
// excess lies within its error is not shaded.
TEST(MassChart, Ngc3198MissesMassOutsideAndAnExcessWithinTheErrorIsNoGap)
{
    const std::vector<MassPoint> masses = GalaxyMasses(ShippedCurve("NGC3198.txt"), 0.5, 0.7);
    ASSERT_FALSE(masses.empty());
    int missing = 0;
    for (const MassPoint& p : masses) {
        EXPECT_GT(p.dynamicalError, 0.0);
        EXPECT_LT(p.starsInside, 0.0);
        if (p.radiusKpc > 10.0) {
            EXPECT_TRUE(MassIsMissing(p)) << p.radiusKpc << " kpc";
        }
        missing += MassIsMissing(p) ? 1 : 0;
    }
    EXPECT_GT(missing, static_cast<int>(masses.size()) / 2);
    // 2·v·δv·R/G: at 100 km/s ± 5 km/s and 1 kpc.
    const std::vector<MassPoint> small = GalaxyMasses(SmallGalaxy(), 0.5, 0.7);
    const double expected = 2.0 * 50.0 * 5.0 * 1e6 * kMetresPerKpc / kGravitationalConstant /
                            kTenBillionSolarMasses;
    EXPECT_NEAR(small[0].dynamicalError / expected, 1.0, 1e-6);
    for (const auto& [dynamical, visible, error, shaded] :
         {std::tuple{1.0, 0.5, 0.4, true}, std::tuple{1.0, 0.5, 0.5, false},
          std::tuple{1.0, 0.7, 0.4, false}, std::tuple{0.5, 1.0, 0.0, false}}) {
        EXPECT_EQ(MassIsMissing({1.0, dynamical, error, visible, -1.0}), shaded)
            << dynamical << " " << visible << " " << error;
    }
}

} // namespace
} // namespace galaxy
