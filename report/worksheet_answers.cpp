/*
 * Computes the answer key of the worksheets for one disc. WorksheetProbes fixes where to measure;
 * ComputeWorksheetAnswers measures the model there in that order, fits the disc curve through the
 * results, and then works out the masses and the halo of a fixed observed galaxy, a part that does
 * not depend on the disc. The given model is not changed: if its density settings differ from the
 * disc's, a copy is measured instead.
 */
#include "report/worksheet_answers.h"

#include <algorithm>
#include <optional>

#include <QCoreApplication>

#include "basics/physics.h"
#include "basics/rounding.h"
#include "basics/shown_text.h"
#include "model/galaxy_model.h"
#include "model/generation.h"
#include "theory/mass_model.h"
#include "theory/observed_galaxy_files.h"

namespace galaxy {

namespace {

// The centre of the view in both directions. Worksheet 1 prints it as 300 | 300 in its text, so
// the two must change together.
constexpr int kCentrePixel = 300;
// NGC 3198, the galaxy of the classic rotation-curve argument (van Albada et al. 1985).
constexpr char kDarkMatterGalaxy[] = "NGC3198";

// M = v² · R / G, with km/s and kpc first turned into m/s and metres. With the constants printed
// on worksheet 3, 100 km/s at 10 kpc gives about 2.3·10¹⁰ solar masses.
double MassInSuns(double speedKmPerS, double radiusKpc)
{
    const double v = speedKmPerS * 1000.0;
    return v * v * radiusKpc * kMetresPerKpc / kGravitationalConstant / kSolarMass;
}

} // namespace

std::vector<WorksheetProbe> WorksheetProbes()
{
    struct Direction {
        const char* name;
        int dx, dy;
    };
    // Pixel rows count downwards, so "oben" has dy = −1. The names are only marked for translation
    // here and stay German in the probes.
    static constexpr Direction kDirections[] = {
        {QT_TRANSLATE_NOOP("WorksheetDirections", "rechts"), 1, 0},
        {QT_TRANSLATE_NOOP("WorksheetDirections", "oben"), 0, -1},
        {QT_TRANSLATE_NOOP("WorksheetDirections", "links"), -1, 0},
        {QT_TRANSLATE_NOOP("WorksheetDirections", "unten"), 0, 1}};
    static constexpr double kRadii[] = {1, 2, 3, 4, 6, 8, 10, 13, 16, 20, 25};
    std::vector<WorksheetProbe> probes;
    for (std::size_t i = 0; i < std::size(kRadii); ++i) {
        // The directions take turns as the radius grows: 1 kpc right, 2 up, 3 left, 4 down, 6
        // right again, and so on to 25 kpc left.
        const Direction& d = kDirections[i % std::size(kDirections)];
        // Rounded to a whole pixel, so the distance measured there can differ a little from the
        // radius the sheet names.
        const int pixels = static_cast<int>(Nearest(kRadii[i] * kMetresPerKpc / kLatticeLength));
        probes.push_back({d.name, kRadii[i], kCentrePixel + d.dx * pixels, kCentrePixel + d.dy * pixels});
    }
    return probes;
}

WorksheetAnswers ComputeWorksheetAnswers(const GalaxyModel& shown, const DiscOrigin& disc)
{
    // A press reads the density sliders as they stand; a class that sets up the disc from the
    // sheet has them at the disc's positions, so the key is measured there.
    std::optional<GalaxyModel> reset;
    // An exact comparison is enough: a difference by mere rounding would only cost a copy of the
    // model.
    if (shown.initialDensity != InitialDensityAt(disc.densityPosition) ||
        shown.scaleLength != ScaleLengthAt(disc.scaleLengthPosition)) {
        reset.emplace(shown);
        SetInitialDensityFromPosition(*reset, disc.densityPosition);
        SetScaleLengthFromPosition(*reset, disc.scaleLengthPosition);
    }
    const GalaxyModel& model = reset ? *reset : shown;
    WorksheetAnswers a;
    a.disc = disc;
    a.sigma0 = InitialDensityAt(disc.densityPosition);
    a.scaleKpc = ScaleLengthAt(disc.scaleLengthPosition);
    std::vector<Measurement> taken;
    const std::vector<WorksheetProbe> probes = WorksheetProbes();
    for (std::size_t i = 0; i < probes.size(); ++i) {
        const WorksheetProbe& p = probes[i];
        const ProbeState probe{ProbeXAt(p.pixelX), ProbeYAt(p.pixelY), ProbeRadiusAt(p.pixelX, p.pixelY),
                               p.pixelX, p.pixelY};
        const Measurement m = MeasureAtProbe(model, probe);
        a.probes.push_back({p, m, RowTexts(static_cast<std::int32_t>(i + 1), m, ShownDecimalSeparator())});
        taken.push_back(m);
    }
    // The first of equal speeds wins. The list of radii is never empty, so the result is a valid
    // index into the probes.
    a.fastest = static_cast<std::size_t>(
        std::max_element(taken.begin(), taken.end(),
                         [](const Measurement& x, const Measurement& y) { return x.speed < y.speed; }) -
        taken.begin());
    a.fit = FitDisc(FitPointsFromLog(taken));

    const ObservedCurve& galaxy = KeptGalaxyCurve(kDarkMatterGalaxy);
    const ObservedPoint& outer = galaxy.points.back();
    GalaxyAnswer& g = a.galaxy;
    g.discUpsilon = kStartDiscUpsilon;
    g.outerRadiusKpc = outer.radiusKpc;
    g.observedKmPerS = outer.speedKmPerS;
    g.visibleKmPerS = VisibleSpeed(outer, g.discUpsilon, kStartBulgeUpsilon);
    g.dynamicMassSuns = MassInSuns(g.observedKmPerS, g.outerRadiusKpc);
    g.visibleMassSuns = MassInSuns(g.visibleKmPerS, g.outerRadiusKpc);
    // Both masses use the same radius, so only the speeds count: a visible speed of half the
    // observed one gives 1 − 0.25 = 0.75.
    g.missingFraction = 1.0 - g.visibleMassSuns / g.dynamicMassSuns;
    g.halo = FitGalaxyHalo(galaxy, g.discUpsilon, false);
    return a;
}

} // namespace galaxy
