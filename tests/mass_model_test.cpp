// The visible speed of an observed galaxy from its SPARC mass model: against values worked out by
// hand from SPARC's columns, read from the shipped files; the signed squares and the Υ scaling;
// Υ refused where no mass-to-light ratio can be.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "basics/run_error.h"
#include "theory/mass_model.h"
#include "tests/shipped_curves.h"

namespace galaxy {
namespace {

// Rows of SPARC's mass models (Lelli, McGaugh & Schombert 2016, AJ 152, 157; Rotmod_LTG,
// NGC3198_rotmod.dat, DDO154_rotmod.dat, NGC7814_rotmod.dat), the columns Vgas, Vdisk, Vbul as
// the files give them, and v_bar worked out by hand at Υ_disc = 0.5, Υ_bulge = 0.7:
//     v_bar² = |Vgas|·Vgas + 0.5·|Vdisk|·Vdisk + 0.7·|Vbul|·Vbul
// e.g. NGC 7814 at 5.03 kpc: −3.48² + 0.5·122.96² + 0.7·203.41² = −12.1104 + 7559.5808 +
// 28962.93967 = 36510.41007, v_bar = 191.0770 km/s. NGC 7814 has a bulge and, inside, gas that
// pulls outwards (Vgas < 0).
struct Row {
    const char* file;
    std::size_t index;
    double radiusKpc, gas, disc, bulge;
    double visibleSquared;  // (km/s)²
    double visible;         // km/s
};
const Row kRows[] = {
    {"NGC3198.txt", 4, 1.61, 0.15, 84.22, 0.0, 3546.5267, 59.55272},
    {"NGC3198.txt", 42, 44.08, 47.84, 61.63, 0.0, 4187.79405, 64.71317},
    {"DDO154.txt", 0, 0.49, 3.74, 12.31, 0.0, 89.75565, 9.473946},
    {"DDO154.txt", 11, 5.92, 15.64, 6.26, 0.0, 264.2034, 16.25433},
    {"NGC7814.txt", 0, 0.63, -0.69, 39.69, 345.22, 84210.96583, 290.19126},
    {"NGC7814.txt", 4, 5.03, -3.48, 122.96, 203.41, 36510.41007, 191.07697},
};

TEST(VisibleSpeed, MatchesSparcsMassModelsWorkedOutByHand)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(row.file) + " row " + std::to_string(row.index));
        const ObservedCurve curve = ShippedCurve(row.file);
        ASSERT_TRUE(curve.hasMassModel);
        ASSERT_LT(row.index, curve.points.size());
        const ObservedPoint& p = curve.points[row.index];
        EXPECT_EQ(p.radiusKpc, row.radiusKpc);
        EXPECT_EQ(p.gasKmPerS, row.gas);
        EXPECT_EQ(p.discKmPerS, row.disc);
        EXPECT_EQ(p.bulgeKmPerS, row.bulge);
        EXPECT_NEAR(VisibleSpeedSquared(p, kStartDiscUpsilon, kStartBulgeUpsilon),
                    row.visibleSquared, 1e-6);
        EXPECT_NEAR(VisibleSpeed(p, kStartDiscUpsilon, kStartBulgeUpsilon), row.visible, 1e-4);
    }
}

TEST(VisibleSpeed, KeepsTheSignOfEachComponentAndScalesItsSquareWithUpsilon)
{
    ObservedPoint p;
    p.gasKmPerS = -30.0;    // an outward pull of −900 (km/s)²
    p.discKmPerS = 40.0;    // 1600 at Υ = 1
    p.bulgeKmPerS = 20.0;   // 400 at Υ = 1
    EXPECT_DOUBLE_EQ(VisibleSpeedSquared(p, 1.0, 1.0), -900.0 + 1600.0 + 400.0);
    EXPECT_DOUBLE_EQ(VisibleSpeedSquared(p, 0.25, 0.0), -900.0 + 400.0);
    EXPECT_DOUBLE_EQ(VisibleSpeed(p, 0.25, 0.0), 0.0);  // no pull inwards: speed 0, not NaN
    EXPECT_DOUBLE_EQ(VisibleSpeed(p, 1.0, 1.0), std::sqrt(1100.0));
    p.discKmPerS = -40.0;   // a disc's own negative speed counts outward too
    EXPECT_DOUBLE_EQ(VisibleSpeedSquared(p, 1.0, 0.0), -900.0 - 1600.0);
}

TEST(VisibleSpeed, RefusesUpsilonsNoStarsCanHave)
{
    const ObservedPoint p{1.0, 50.0, 2.0, 10.0, 40.0, 0.0, 100.0, 0.0};
    EXPECT_THROW(VisibleSpeedSquared(p, -0.1, 0.7), ValueOutOfRange);
    EXPECT_THROW(VisibleSpeedSquared(p, 0.5, NAN), ValueOutOfRange);
    EXPECT_THROW(VisibleSpeed(p, INFINITY, 0.7), ValueOutOfRange);
    EXPECT_NO_THROW(VisibleSpeedSquared(p, 0.0, 0.0));
}

} // namespace
} // namespace galaxy
