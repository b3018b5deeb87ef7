// The comparison's numbers without a window: the choice's sliders and its session fields, the
// points of the acceleration chart and of the mass chart, and where they land.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "basics/physics.h"
#include "basics/run_error.h"
#include "theory/comparison_charts.h"
#include "theory/comparison_choice.h"
#include "theory/enclosed_mass.h"
#include "theory/mass_model.h"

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
    // The log's order does not matter: sorted by radius, with v²R/G.
    const Measurement log[] = {{6.0 * kLatticeLength, 0.0, 100.0, 0, 0},
                                    {2.0 * kLatticeLength, 0.0, 50.0, 0, 0}};
    const std::vector<MassPoint> masses = ModelMasses(log, profile);
    ASSERT_EQ(masses.size(), 2u);
    EXPECT_LT(masses[0].radiusKpc, masses[1].radiusKpc);
    EXPECT_DOUBLE_EQ(masses[1].dynamical, DynamicalMass(100e3, 6.0 * kLatticeLength));
    EXPECT_DOUBLE_EQ(masses[0].visible, ModelVisibleMass(stars, count, 2.0 * kLatticeLength));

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

} // namespace
} // namespace galaxy
