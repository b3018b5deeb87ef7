// Every halo fit of the catalogue is the best one within its ranges: for each of the 175 SPARC
// galaxies the fit with Υ_disc held at 0.5 and the fit with Υ_disc free, against the independent
// dense-grid search of tests/own_halo_search.h; and the two galaxies whose best Υ_disc lies on the
// lowest value the slider allows end there, saying so.

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>

#include "theory/comparison_choice.h"
#include "theory/galaxy_halo_fit.h"
#include "tests/own_halo_search.h"
#include "tests/shipped_curves.h"

namespace galaxy {
namespace {

// How far a fitted parameter may lie from the independent search's: 1 % of ρ0 and rc, 0.01 in
// Υ_disc (1 % of its range's upper end, where a relative figure near 0.1 would be too strict
// for a valley that flat); and χ²_red within 1e-4.
constexpr double kRelative = 0.01;
constexpr double kUpsilon = 0.01;
constexpr double kChi = 1e-4;

struct Worst {
    double parameter = 0.0;
    double chi = 0.0;
    std::string parameterAt, chiAt;
    void Note(double p, double c, const std::string& where)
    {
        if (p > parameter) parameter = p, parameterAt = where;
        if (c > chi) chi = c, chiAt = where;
    }
};

void ExpectAgrees(const std::string& name, const ObservedCurve& curve, const GalaxyHaloFit& fit,
                  const own::Best& own, int free, Worst& worst)
{
    SCOPED_TRACE(name);
    ASSERT_TRUE(fit.HasResult());
    const double n = static_cast<double>(curve.points.size());
    const double ownReduced = own.chi / (n - free);
    const double density = fit.densitySolar / std::pow(10.0, own.c[0]) - 1.0;
    const double core = fit.coreKpc / std::pow(10.0, own.c[1]) - 1.0;
    const double upsilon = fit.discUpsilon - own.c[2];
    EXPECT_NEAR(fit.reducedChiSquare, ownReduced, kChi);
    // The program may find a lower χ² than the simplex; then its values are the better ones.
    if (fit.reducedChiSquare > ownReduced - kChi) {
        EXPECT_NEAR(density, 0.0, kRelative) << "ρ0 " << fit.densitySolar;
        EXPECT_NEAR(core, 0.0, kRelative) << "rc " << fit.coreKpc;
        EXPECT_NEAR(upsilon, 0.0, kUpsilon) << "Υ " << fit.discUpsilon;
    }
    worst.Note(std::max({std::fabs(density), std::fabs(core), std::fabs(upsilon)}),
               std::fabs(fit.reducedChiSquare - ownReduced), name);
}

TEST(GalaxyHaloFitCatalogue, EveryFitHeldOrFreeIsTheBestWithinItsRanges)
{
    Worst held;
    Worst free;
    int galaxies = 0;
    for (const std::string_view sparc : SparcGalaxyNames()) {
        const std::string name(sparc);
        const ObservedCurve curve = ShippedCurve(name + ".txt");
        ASSERT_TRUE(curve.hasMassModel) << name;
        ++galaxies;
        ExpectAgrees(name + " Υ fest", curve, FitGalaxyHalo(curve, 0.5, false),
                     own::OwnFit(curve, 0.5), 2, held);
        ExpectAgrees(name + " Υ frei", curve, FitGalaxyHalo(curve, 0.5, true),
                     own::OwnFitWithUpsilon(curve), 3, free);
    }
    EXPECT_EQ(galaxies, 175);
    for (const auto& [label, w] : {std::pair{"Υ fest", held}, std::pair{"Υ frei", free}}) {
        std::cout << label << ": largest parameter difference " << w.parameter << " ("
                  << w.parameterAt << "), largest χ²_red difference " << w.chi << " (" << w.chiAt
                  << ")\n";
    }
}

TEST(GalaxyHaloFitCatalogue, Ngc300AndUgca442EndOnTheLowestUpsilonAndNameTheBound)
{
    for (const char* name : {"NGC0300", "UGCA442"}) {
        SCOPED_TRACE(name);
        const GalaxyHaloFit fit = FitGalaxyHalo(ShippedCurve(std::string(name) + ".txt"), 0.5, true);
        EXPECT_EQ(fit.stop, GalaxyFitStop::OnBound);
        EXPECT_EQ(fit.upsilonBound, FitBound::AtLowest);
        EXPECT_EQ(fit.densityBound, FitBound::Inside);
        EXPECT_EQ(fit.coreBound, FitBound::Inside);
        EXPECT_NEAR(fit.discUpsilon, kMinDiscUpsilon, 1e-9);
        // Υ free never fits worse than Υ held at a value inside its range.
        for (const double upsilon : {0.1, 0.5, 1.0}) {
            const GalaxyHaloFit held =
                FitGalaxyHalo(ShippedCurve(std::string(name) + ".txt"), upsilon, false);
            const double n = fit.usedPoints;
            EXPECT_LE(fit.reducedChiSquare * (n - 3), held.reducedChiSquare * (n - 2) * (1 + 1e-9))
                << upsilon;
        }
    }
}

} // namespace
} // namespace galaxy
