// The figures "Hilfe → Wie das Programm misst" and the README quote for the force rule: on the
// disc of the start positions (seed 2026), the program's speed against the plain Newtonian sum
// over every star (each star's pull in the disc plane, projected onto the line to the centre,
// no star left out and no correction), computed here from the star table alone and averaged
// over a ring of 48 probes at each radius.

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <memory>

#include "basics/random_stream.h"
#include "measure/force_sum.h"
#include "model/generation.h"

namespace galaxy {
namespace {

constexpr double kG = 6.674e-11;
constexpr double kStar = 3e36;
constexpr double kCell = 3.4285185185185183e18;  // m

// v in km/s from the plain sum at the probe (qx, qz) in the mid-plane; a star at the probe's own
// place (distance 0) pulls nowhere and is skipped.
double PlainSpeed(const GalaxyModel& m, double qx, double qz)
{
    double fx = 0.0, fz = 0.0;
    for (std::int32_t i = 0; i < m.starCount; ++i) {
        const Int3 s = m.starTable[static_cast<std::size_t>(i)];
        const double dx = s.x * kCell - qx, dy = s.y * kCell, dz = s.z * kCell - qz;
        const double d2 = dx * dx + dy * dy + dz * dz;
        if (d2 == 0.0) continue;
        const double f = kG * kStar / (d2 * std::sqrt(d2));
        fx += f * dx;
        fz += f * dz;
    }
    const double r = std::hypot(qx, qz);
    const double inward = -(fx * qx + fz * qz) / r;
    return std::sqrt(r * std::max(inward, 0.0)) / 1000.0;
}

TEST(ForceRuleFigures, TheProgramsSpeedAgainstThePlainSumOnTheStartDisc)
{
    auto m = std::make_unique<GalaxyModel>();
    SetInitialDensityFromPosition(*m, 130);
    SetScaleLengthFromPosition(*m, 330);
    RandomStream rng(2026);
    GenerateGalaxy(*m, rng);
    // Averaged around a ring of probes at each radius, so that the figure is the disc's and not
    // that of the few stars next to one probe.
    struct Figure {
        double pixels;   // the ring's radius in face-on pixels
        double percent;  // the program's speed above the plain sum, as the help page says
    };
    for (const auto [pixels, percent] :
         {Figure{8.06, 11.4}, Figure{25.0, 4.3}, Figure{40.0, 2.3}, Figure{60.0, 2.6},
          Figure{80.0, 0.3}, Figure{120.0, -0.3}}) {
        double program = 0.0, plain = 0.0, radius = 0.0;
        constexpr int kProbes = 48;
        for (int k = 0; k < kProbes; ++k) {
            const double angle = 2.0 * 3.14159265358979 * k / kProbes;
            const int X = 300 + static_cast<int>(std::lround(pixels * std::cos(angle)));
            const int Y = 300 + static_cast<int>(std::lround(pixels * std::sin(angle)));
            const Measurement at = MeasureAtProbe(*m, {ProbeXAt(X), ProbeYAt(Y), ProbeRadiusAt(X, Y), X, Y});
            program += at.speed / kProbes;
            plain += PlainSpeed(*m, ProbeXAt(X), ProbeYAt(Y)) / kProbes;
            radius += at.radius / 3.08577e19 / kProbes;
        }
        std::cout << radius << " kpc: " << program << " km/s against " << plain << " km/s, "
                  << 100.0 * (program / plain - 1.0) << " %\n";
        EXPECT_NEAR(100.0 * (program / plain - 1.0), percent, 0.1) << radius << " kpc";
    }
    // The correction alone at 0.9 kpc: K = 1 + 0.35 · 1.3 · (1.16/1.37) · e^(−0.9/3.3) ≈ 1.29,
    // the speed √K ≈ 1.14 times what the stars beyond 0.444 kpc give.
    EXPECT_NEAR(DensityCorrection(1.3, 3.3, 0.9 * 3.08577e19), 1.293, 0.002);
}

} // namespace
} // namespace galaxy
