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
#include "tests/own_halo_search.h"
#include "tests/shipped_curves.h"

namespace galaxy {
namespace {

using own::Best;
using own::OwnFit;
using own::OwnHaloSquared;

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
        const double ownDensity = std::pow(10.0, own.c[0]);
        const double ownCore = std::pow(10.0, own.c[1]);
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
