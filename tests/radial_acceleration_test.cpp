// The radial acceleration relation against values worked out by hand at g_bar = g†/100, g† and
// 100·g†, its two limits, a galaxy's point, and what it refuses.

#include <gtest/gtest.h>

#include <cmath>

#include "basics/physics.h"
#include "basics/run_error.h"
#include "theory/radial_acceleration.h"

namespace galaxy {
namespace {

// g_obs = g_bar / (1 − exp(−√(g_bar/g†))), g† = 1.20e-10 m/s² (McGaugh, Lelli & Schombert 2016):
//   g_bar = 1.2e-12: √ = 0.1, 1 − e^−0.1 = 0.09516258, g_obs = 1.2609998e-11
//   g_bar = 1.2e-10: √ = 1,   1 − e^−1   = 0.63212056, g_obs = 1.8983721e-10
//   g_bar = 1.2e-8:  √ = 10,  1 − e^−10  = 0.99995460, g_obs = 1.2000545e-8
TEST(RadialAcceleration, MatchesHandValuesAtAHundredthOfTheScaleTheScaleAndAHundredTimesIt)
{
    struct Case {
        double visible, observed;
    };
    const Case cases[] = {{1.2e-12, 1.2609998e-11}, {1.2e-10, 1.8983721e-10}, {1.2e-8, 1.2000545e-8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visible);
        EXPECT_NEAR(ObservedAcceleration(c.visible) / c.observed, 1.0, 1e-7);
    }
}

TEST(RadialAcceleration, TendsToNewtonAboveTheScaleAndToTheGeometricMeanFarBelow)
{
    const double high = 1e4 * kAccelerationScale;
    EXPECT_NEAR(ObservedAcceleration(high) / high, 1.0, 1e-12);
    // Far below: g_obs → √(g_bar·g†) (1 + x/2 + ...), x = √(g_bar/g†) = 1e-5 here; expm1 keeps
    // the digits a plain 1 − exp would lose.
    const double low = 1e-10 * kAccelerationScale;
    EXPECT_NEAR(ObservedAcceleration(low) / std::sqrt(low * kAccelerationScale), 1.0 + 0.5e-5, 1e-9);
    EXPECT_EQ(ObservedAcceleration(0.0), 0.0);
}

TEST(RadialAcceleration, GivesTheSpeedOfAGalaxysPointFromItsVisibleSpeed)
{
    // v_bar = 100 km/s at R = 10 kpc: g_bar = 1e10 / 3.08577e20 = 3.24068e-11 m/s².
    ObservedPoint p;
    p.radiusKpc = 10.0;
    p.discKmPerS = 100.0;  // alone, at Υ = 1
    const double radius = 10.0 * kMetresPerKpc;
    const double visible = 1e10 / radius;
    const double expected =
        std::sqrt(visible / (1.0 - std::exp(-std::sqrt(visible / 1.2e-10))) * radius) / 1000.0;
    EXPECT_NEAR(RelationSpeedAt(p, 1.0, 0.0), expected, 1e-9);
    EXPECT_GT(RelationSpeedAt(p, 1.0, 0.0), 100.0);   // the relation always adds
    p.gasKmPerS = -200.0;                              // more outward pull than the disc pulls in
    EXPECT_EQ(RelationSpeedAt(p, 1.0, 0.0), 0.0);
}

TEST(RadialAcceleration, RefusesNegativeOrNonFiniteAccelerationsAndRadii)
{
    EXPECT_THROW(ObservedAcceleration(-1e-12), ValueOutOfRange);
    EXPECT_THROW(ObservedAcceleration(NAN), ValueOutOfRange);
    EXPECT_THROW(ObservedAcceleration(INFINITY), ValueOutOfRange);
    EXPECT_THROW(RelationSpeed(1e-10, 0.0), ValueOutOfRange);
    EXPECT_THROW(RelationSpeed(1e-10, -kMetresPerKpc), ValueOutOfRange);
}

} // namespace
} // namespace galaxy
