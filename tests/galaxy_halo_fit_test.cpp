// The halo fitted on a galaxy's own visible mass: on NGC 3198, NGC 2403 and DDO 154 against a
// least-squares search written independently here (its own halo formula, a fine grid and a
// Nelder–Mead simplex); a synthetic galaxy given back with its Υ; the stops for too few points
// and for a parameter on its bound; χ² at given values.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iostream>
#include <numbers>
#include <sstream>
#include <string>
#include <variant>

#include "basics/run_error.h"
#include "theory/galaxy_halo_fit.h"
#include "tests/shipped_curves.h"

namespace galaxy {
namespace {

// --- The independent search. Its own constants and halo, from the formulas, not the program's
// code: v_h² = 4πG·ρ0·rc²·(1 − (rc/R)·arctan(R/rc)) (Begeman, Broeils & Sanders 1991).

constexpr double kG = 6.674e-11;
constexpr double kSun = 1.98841e30;        // kg
constexpr double kParsec = 3.08577e16;     // m
constexpr double kKpc = 3.08577e19;        // m

double OwnHaloSquared(double densitySolar, double coreKpc, double radiusKpc)
{
    const double rho = densitySolar * kSun / (kParsec * kParsec * kParsec);
    const double rc = coreKpc * kKpc;
    const double r = radiusKpc * kKpc;
    const double v2 = 4.0 * std::numbers::pi * kG * rho * rc * rc * (1.0 - rc / r * std::atan(r / rc));
    return v2 / 1e6;  // (km/s)²
}

double OwnChiSquare(const ObservedCurve& curve, double lgDensity, double lgCore, double upsilon)
{
    double sum = 0.0;
    for (const ObservedPoint& p : curve.points) {
        const double visible = std::fabs(p.gasKmPerS) * p.gasKmPerS +
                               upsilon * std::fabs(p.discKmPerS) * p.discKmPerS +
                               0.7 * std::fabs(p.bulgeKmPerS) * p.bulgeKmPerS;
        const double model = std::sqrt(std::max(
            0.0, visible + OwnHaloSquared(std::pow(10.0, lgDensity), std::pow(10.0, lgCore),
                                          p.radiusKpc)));
        const double d = (p.speedKmPerS - model) / p.errorKmPerS;
        sum += d * d;
    }
    return sum;
}

struct Best {
    double lgDensity, lgCore, chi;
};

// A grid of 121 × 121 over lg ρ0 ∈ [−3, 0] and lg rc ∈ [−1, lg 50], then Nelder–Mead from its best
// point, kept inside the box by clamping, until the simplex is smaller than 1e-10.
Best OwnFit(const ObservedCurve& curve, double upsilon)
{
    const double lo[2] = {-3.0, -1.0};
    const double hi[2] = {0.0, std::log10(50.0)};
    const auto cost = [&](std::array<double, 2> c) {
        return OwnChiSquare(curve, std::clamp(c[0], lo[0], hi[0]), std::clamp(c[1], lo[1], hi[1]),
                            upsilon);
    };
    std::array<double, 2> start{};
    double best = HUGE_VAL;
    for (int i = 0; i <= 120; ++i) {
        for (int j = 0; j <= 120; ++j) {
            const std::array<double, 2> c{lo[0] + (hi[0] - lo[0]) * i / 120.0,
                                          lo[1] + (hi[1] - lo[1]) * j / 120.0};
            const double chi = cost(c);
            if (chi < best) {
                best = chi;
                start = c;
            }
        }
    }
    std::array<std::array<double, 2>, 3> s{start, start, start};
    s[1][0] += 0.02;
    s[2][1] += 0.02;
    std::array<double, 3> f{cost(s[0]), cost(s[1]), cost(s[2])};
    for (int iteration = 0; iteration < 20000; ++iteration) {
        std::array<int, 3> order{0, 1, 2};
        std::sort(order.begin(), order.end(), [&](int a, int b) { return f[a] < f[b]; });
        const auto& b = s[order[0]];
        const auto& m = s[order[1]];
        const int w = order[2];
        const double size = std::max(std::hypot(s[w][0] - b[0], s[w][1] - b[1]),
                                     std::hypot(m[0] - b[0], m[1] - b[1]));
        if (size < 1e-10) {
            break;
        }
        const std::array<double, 2> centre{(b[0] + m[0]) / 2, (b[1] + m[1]) / 2};
        const auto along = [&](double t) {
            return std::array<double, 2>{centre[0] + t * (s[w][0] - centre[0]),
                                         centre[1] + t * (s[w][1] - centre[1])};
        };
        const auto reflected = along(-1.0);
        const double fr = cost(reflected);
        if (fr < f[order[0]]) {
            const auto expanded = along(-2.0);
            const double fe = cost(expanded);
            s[w] = fe < fr ? expanded : reflected;
            f[w] = std::min(fe, fr);
        } else if (fr < f[order[1]]) {
            s[w] = reflected;
            f[w] = fr;
        } else {
            const auto contracted = along(0.5);
            const double fc = cost(contracted);
            if (fc < f[w]) {
                s[w] = contracted;
                f[w] = fc;
            } else {  // shrink towards the best
                for (int k : {order[1], order[2]}) {
                    s[k] = {(s[k][0] + b[0]) / 2, (s[k][1] + b[1]) / 2};
                    f[k] = cost(s[k]);
                }
            }
        }
    }
    const int at = static_cast<int>(std::min_element(f.begin(), f.end()) - f.begin());
    return {std::clamp(s[at][0], lo[0], hi[0]), std::clamp(s[at][1], lo[1], hi[1]), f[at]};
}

TEST(GalaxyHaloFit, AgreesWithAnIndependentSearchOnThreeGalaxiesWithinOnePercent)
{
    for (const char* file : {"NGC3198.txt", "NGC2403.txt", "DDO154.txt"}) {
        SCOPED_TRACE(file);
        const ObservedCurve curve = ShippedCurve(file);
        ASSERT_TRUE(curve.hasMassModel);
        const GalaxyHaloFit fit = FitGalaxyHalo(curve, 0.5, false);
        ASSERT_EQ(fit.stop, GalaxyFitStop::Converged);
        EXPECT_EQ(fit.usedPoints, static_cast<int>(curve.points.size()));
        EXPECT_EQ(fit.discUpsilon, 0.5);
        const Best own = OwnFit(curve, 0.5);
        const double ownDensity = std::pow(10.0, own.lgDensity);
        const double ownCore = std::pow(10.0, own.lgCore);
        EXPECT_NEAR(fit.densitySolar / ownDensity, 1.0, 0.01);
        EXPECT_NEAR(fit.coreKpc / ownCore, 1.0, 0.01);
        const double n = static_cast<double>(curve.points.size());
        EXPECT_NEAR(fit.reducedChiSquare, own.chi / (n - 2), 1e-6 * own.chi / (n - 2));
        std::cout << curve.name << " at Υ_disc = 0.5: ρ0 = " << fit.densitySolar
                  << " M☉/pc³, rc = " << fit.coreKpc << " kpc, χ²_red = " << fit.reducedChiSquare
                  << " (independent: ρ0 = " << ownDensity << ", rc = " << ownCore << ")\n";
    }
}

// NGC 3198 is the classic case for a halo (Begeman 1989): with its own disc at Υ = 0.5 a core of
// a few kpc fits its 43 points to within their errors.
TEST(GalaxyHaloFit, GivesNgc3198ACoreOfAFewKpcAndAGoodFit)
{
    const GalaxyHaloFit fit = FitGalaxyHalo(ShippedCurve("NGC3198.txt"), 0.5, false);
    ASSERT_EQ(fit.stop, GalaxyFitStop::Converged);
    EXPECT_GT(fit.coreKpc, 1.0);
    EXPECT_LT(fit.coreKpc, 10.0);
    EXPECT_LT(fit.reducedChiSquare, 2.0);
}

// A galaxy made up here: disc, gas and bulge columns and a halo of ρ0 = 0.03 M☉/pc³, rc = 4 kpc
// at Υ_disc = 0.8; the speeds exactly the model's. The fit with Υ free must give all three back.
ObservedCurve MadeUpGalaxy(double densitySolar, double coreKpc, double upsilon, int points)
{
    ObservedCurve curve;
    curve.name = "Testgalaxie";
    curve.distanceMpc = 10.0;
    curve.hasMassModel = true;
    for (int i = 1; i <= points; ++i) {
        ObservedPoint p;
        p.radiusKpc = 0.7 * i;
        p.gasKmPerS = 30.0 * (1.0 - std::exp(-p.radiusKpc / 6.0)) - (i == 1 ? 8.0 : 0.0);
        p.discKmPerS = 150.0 * p.radiusKpc / 3.0 * std::exp(-p.radiusKpc / 6.0);
        p.bulgeKmPerS = 60.0 / std::sqrt(1.0 + p.radiusKpc);
        const double visible = std::fabs(p.gasKmPerS) * p.gasKmPerS +
                               upsilon * p.discKmPerS * p.discKmPerS +
                               0.7 * p.bulgeKmPerS * p.bulgeKmPerS;
        p.speedKmPerS =
            std::sqrt(std::max(0.0, visible + OwnHaloSquared(densitySolar, coreKpc, p.radiusKpc)));
        p.errorKmPerS = 2.0 + 0.1 * i;
        curve.points.push_back(p);
    }
    return curve;
}

TEST(GalaxyHaloFit, GivesBackTheHaloAndUpsilonOfAMadeUpGalaxy)
{
    const ObservedCurve curve = MadeUpGalaxy(0.03, 4.0, 0.8, 30);
    for (const double start : {0.5, 0.1, 1.5}) {
        SCOPED_TRACE(start);
        const GalaxyHaloFit fit = FitGalaxyHalo(curve, start, true);
        ASSERT_EQ(fit.stop, GalaxyFitStop::Converged);
        EXPECT_TRUE(fit.upsilonFitted);
        EXPECT_NEAR(fit.densitySolar / 0.03, 1.0, 1e-4);
        EXPECT_NEAR(fit.coreKpc / 4.0, 1.0, 1e-4);
        EXPECT_NEAR(fit.discUpsilon, 0.8, 1e-4);
        EXPECT_NEAR(fit.reducedChiSquare, 0.0, 1e-8);
    }
    // With Υ held at a wrong value the halo makes up for it as far as it can, and χ² shows it.
    const GalaxyHaloFit held = FitGalaxyHalo(curve, 0.3, false);
    ASSERT_TRUE(held.HasResult());
    EXPECT_EQ(held.discUpsilon, 0.3);
    EXPECT_GT(held.reducedChiSquare, 0.1);
}

TEST(GalaxyHaloFit, StopsWithTooFewPointsOrOnABound)
{
    // k fitted parameters need k + 1 points.
    EXPECT_EQ(FitGalaxyHalo(MadeUpGalaxy(0.03, 4.0, 0.8, 2), 0.5, false).stop,
              GalaxyFitStop::TooFewPoints);
    EXPECT_EQ(FitGalaxyHalo(MadeUpGalaxy(0.03, 4.0, 0.8, 3), 0.5, true).stop,
              GalaxyFitStop::TooFewPoints);
    EXPECT_TRUE(FitGalaxyHalo(MadeUpGalaxy(0.03, 4.0, 0.8, 3), 0.8, false).HasResult());
    EXPECT_EQ(FitGalaxyHalo(ObservedCurve{}, 0.5, false).stop, GalaxyFitStop::TooFewPoints);

    // A halo denser than the range allows: the fit ends on ρ0's upper bound and says so.
    const GalaxyHaloFit dense = FitGalaxyHalo(MadeUpGalaxy(4.0, 1.0, 0.5, 20), 0.5, false);
    EXPECT_EQ(dense.stop, GalaxyFitStop::OnBound);
    EXPECT_NEAR(dense.densitySolar, kMaxHaloDensity, 1e-9);
}

TEST(GalaxyHaloFit, ChiSquareAtGivenValuesIsTheFitsAtItsOwnAndNoLessOnTheSliders)
{
    const ObservedCurve curve = ShippedCurve("NGC2403.txt");
    const GalaxyHaloFit fit = FitGalaxyHalo(curve, 0.5, false);
    ASSERT_EQ(fit.stop, GalaxyFitStop::Converged);
    EXPECT_NEAR(GalaxyReducedChiSquare(curve, fit.densitySolar, fit.coreKpc, 0.5, 0.7, 2),
                fit.reducedChiSquare, 1e-12 * fit.reducedChiSquare);
    // The fitted values rounded onto the sliders: within 1 % of the fit and no better than it.
    const double density =
        LogSliderValue(kGalaxyDensitySlider, LogSliderPosition(kGalaxyDensitySlider, fit.densitySolar));
    const double core =
        LogSliderValue(kGalaxyCoreSlider, LogSliderPosition(kGalaxyCoreSlider, fit.coreKpc));
    EXPECT_NEAR(density / fit.densitySolar, 1.0, 0.01);
    EXPECT_NEAR(core / fit.coreKpc, 1.0, 0.01);
    EXPECT_GE(GalaxyReducedChiSquare(curve, density, core, 0.5, 0.7, 2),
              fit.reducedChiSquare * (1 - 1e-9));
    // With no parameter fitted the same χ² is divided by N instead of N − 2.
    const double n = static_cast<double>(curve.points.size());
    EXPECT_NEAR(GalaxyReducedChiSquare(curve, fit.densitySolar, fit.coreKpc, 0.5, 0.7, 0),
                fit.reducedChiSquare * (n - 2) / n, 1e-9);
    EXPECT_THROW(GalaxyReducedChiSquare(curve, -0.1, 1.0, 0.5, 0.7, 2), ValueOutOfRange);
    EXPECT_THROW(GalaxyReducedChiSquare(curve, 0.1, 0.0, 0.5, 0.7, 2), ValueOutOfRange);
    EXPECT_THROW(GalaxyReducedChiSquare(curve, 0.1, 1.0, 0.5, 0.7, static_cast<int>(n)),
                 ValueOutOfRange);
    EXPECT_THROW(FitGalaxyHalo(curve, NAN, true), ValueOutOfRange);
}

} // namespace
} // namespace galaxy
