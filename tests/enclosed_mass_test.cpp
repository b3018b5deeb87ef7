// The mass inside a radius: the model's stars counted against a direct count over a star table,
// the dynamical mass against a known case, a galaxy's visible mass from its mass model, and the
// unit.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "basics/physics.h"
#include "basics/random_stream.h"
#include "basics/run_error.h"
#include "theory/enclosed_mass.h"

namespace galaxy {
namespace {

// Stars scattered over the lattice as the generation places them (x, z in −270..270, y in
// −20..20), checked against a count written out plainly: the distance from the axis in metres,
// compared with R.
TEST(EnclosedMass, ModelStarsInsideAgreeWithADirectCountOverAStarTable)
{
    RandomStream random(4711);
    std::vector<Int3> stars(20000);
    for (Int3& s : stars) {
        s.x = static_cast<std::int32_t>(random.NextReal() * 541) - 270;
        s.y = static_cast<std::int32_t>(random.NextReal() * 41) - 20;
        s.z = static_cast<std::int32_t>(random.NextReal() * 541) - 270;
    }
    const std::int32_t used = 15000;  // the rest of the table is no part of the disc
    for (const double kpc : {0.0, 0.5, 3.0, 10.0, 20.0, 30.0, 45.0}) {
        SCOPED_TRACE(kpc);
        const double radius = kpc * kMetresPerKpc;
        std::int32_t direct = 0;
        for (std::int32_t i = 0; i < used; ++i) {
            const Int3& s = stars[static_cast<std::size_t>(i)];
            if (std::hypot(s.x * kLatticeLength, s.z * kLatticeLength) <= radius * (1 + 1e-12)) {
                ++direct;
            }
        }
        EXPECT_EQ(ModelStarsInside(stars, used, radius), direct);
        EXPECT_DOUBLE_EQ(ModelVisibleMass(stars, used, radius),
                         direct * kStarMass / (1e10 * kSolarMass));
    }
}

TEST(EnclosedMass, CountsByTheDistanceFromTheAxisWhateverTheHeight)
{
    // 1 kpc is 9.000 lattice units (3.08577e19 / 3.4285185e18 = 9.0003): (9, 0) is inside, (9, 1)
    // at √82 = 9.06 is not; the heights make no difference.
    const std::vector<Int3> stars{{0, 0, 0}, {9, 20, 0}, {0, -20, -9}, {9, 0, 1}, {-6, 5, 6}};
    EXPECT_EQ(ModelStarsInside(stars, 5, kMetresPerKpc), 4);
    EXPECT_EQ(ModelStarsInside(stars, 5, 0.0), 1);  // the star at the centre
    EXPECT_EQ(ModelStarsInside(stars, 0, kMetresPerKpc), 0);
    EXPECT_THROW(ModelStarsInside(stars, 6, kMetresPerKpc), ValueOutOfRange);
    EXPECT_THROW(ModelStarsInside(stars, -1, kMetresPerKpc), ValueOutOfRange);
    EXPECT_THROW(ModelStarsInside(stars, 5, -1.0), ValueOutOfRange);
}

TEST(EnclosedMass, DynamicalMassIsVSquaredRByGInTenBillionSuns)
{
    // The Milky Way at the Sun: 230 km/s at 8.2 kpc needs 10.09e10 M☉ by v²R/G:
    // 230000² · 8.2 · 3.08577e19 / 6.674e-11 / 1.98841e40 = 10.08651.
    EXPECT_NEAR(DynamicalMass(230000.0, 8.2 * kMetresPerKpc), 10.08651, 1e-5);
    // A model star's mass in the unit: 3e36 / 1.98841e40.
    EXPECT_DOUBLE_EQ(kStarMass / kTenBillionSolarMasses, 3e36 / 1.98841e40);
    EXPECT_THROW(DynamicalMass(1000.0, 0.0), ValueOutOfRange);
    EXPECT_THROW(DynamicalMass(NAN, kMetresPerKpc), ValueOutOfRange);
}

TEST(EnclosedMass, AGalaxysVisibleMassIsItsVisibleSpeedsDynamicalMass)
{
    ObservedPoint p;
    p.radiusKpc = 6.43;      // NGC 3198's row at 6.43 kpc: Vgas 10.61, Vdisk 141.85
    p.gasKmPerS = 10.61;
    p.discKmPerS = 141.85;
    const double squared = 10.61 * 10.61 + 0.5 * 141.85 * 141.85;  // (km/s)²
    EXPECT_NEAR(GalaxyVisibleMass(p, 0.5, 0.7),
                squared * 1e6 * 6.43 * kMetresPerKpc / kGravitationalConstant / 1.98841e40, 1e-12);
    p.gasKmPerS = -200.0;    // no pull inwards: no visible mass inside
    EXPECT_EQ(GalaxyVisibleMass(p, 0.5, 0.7), 0.0);
}

} // namespace
} // namespace galaxy
