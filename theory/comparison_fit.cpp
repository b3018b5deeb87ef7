/*
 * Fits a dark halo either to a galaxy's observed curve or to the logged measurements, and tells
 * later whether that result still matches the current settings. The result starts as a copy of the
 * choice; the chosen branch then fills in how the fit ended and, if it succeeded, its values and
 * the moved sliders. Each branch computes the deviation twice, at the exact fit and at the rounded
 * slider steps, because the drawn curve uses the steps.
 */
#include "theory/comparison_fit.h"

#include <algorithm>
#include <cmath>

#include "basics/shown_text.h"
#include "theory/disc_curve.h"
#include "theory/galaxy_halo_fit.h"
#include "theory/log_slider.h"

namespace galaxy {

namespace {

// Too few points leaves the switch by break, so the final return serves it as well as any value
// outside the enumeration.
FitEnd EndOf(GalaxyFitStop stop)
{
    switch (stop) {
    case GalaxyFitStop::Converged: return FitEnd::Converged;
    case GalaxyFitStop::OnBound: return FitEnd::OnBound;
    case GalaxyFitStop::NoConvergence: return FitEnd::NoConvergence;
    case GalaxyFitStop::TooFewPoints: break;
    }
    return FitEnd::TooFewPoints;
}

// The halo's sliders at the fitted values.
ComparisonChoice WithHaloAt(ComparisonChoice c, double densitySolar, double coreKpc)
{
    c.halo = true;
    c.densityStep = LogSliderPosition(kGalaxyDensitySlider, densitySolar);
    c.coreStep = LogSliderPosition(kGalaxyCoreSlider, coreKpc);
    return c;
}

void FitToGalaxy(const ObservedCurve& curve, ComparisonHaloFit& result)
{
    // A reference into the result itself: it must be read before result.fitted is overwritten at
    // the end.
    const ComparisonChoice& chosen = result.fitted;
    const GalaxyHaloFit g = FitGalaxyHalo(curve, ChosenDiscUpsilon(chosen), chosen.fitUpsilon);
    result.subject = curve.name;
    result.end = EndOf(g.stop);
    result.usedPoints = g.usedPoints;
    result.upsilonFitted = g.upsilonFitted;
    // HasResult reads result.end, so the end has to be assigned before this test. On failure the
    // choice stays as the caller gave it.
    if (!result.HasResult()) return;
    result.densitySolar = g.densitySolar;
    result.coreKpc = g.coreKpc;
    result.discUpsilon = g.discUpsilon;
    result.densityBound = g.densityBound;
    result.coreBound = g.coreBound;
    result.upsilonBound = g.upsilonBound;
    result.atFit = g.reducedChiSquare;
    ComparisonChoice fitted = WithHaloAt(chosen, g.densitySolar, g.coreKpc);
    if (g.upsilonFitted) fitted.upsilonStep = DiscUpsilonStep(g.discUpsilon);
    result.fitted = fitted;
    const HaloParameters h = ChosenHalo(fitted);
    // The last argument counts the fitted parameters: density and core radius, plus the disc's
    // ratio when that was fitted too.
    result.atSliders = GalaxyReducedChiSquare(curve, h.densitySolar, h.coreKpc,
                                              ChosenDiscUpsilon(fitted), kStartBulgeUpsilon,
                                              g.upsilonFitted ? 3 : 2);
}

void FitToMeasurements(const ComparisonFitInput& input, ComparisonHaloFit& result)
{
    const CurveParameters disc =
        CurveParametersFromSliders(input.curveDensityPosition, input.curveScalePosition);
    const HaloFit fit = FitHalo(FitPointsFromLog(input.log), disc, HaloWeighting::Equal);
    result.subject = ShownText("ComparisonFit", "Modell");
    result.end = fit.end;
    result.usedPoints = fit.usedPoints;
    // A failed fit still reports its end and the points used, but leaves the sliders alone.
    if (!fit.succeeded) return;
    result.densitySolar = fit.densitySolar;
    result.coreKpc = fit.coreKpc;
    result.densityBound = fit.densityBound;
    result.coreBound = fit.coreBound;
    result.atFit = fit.deviation;
    result.fitted = WithHaloAt(result.fitted, fit.densitySolar, fit.coreKpc);
    result.atSliders = ModelHaloDeviation(input.log, input.curveDensityPosition,
                                          input.curveScalePosition, result.fitted);
}

} // namespace

ComparisonHaloFit FitComparisonHalo(const ComparisonFitInput& input, const ObservedCurve* galaxy)
{
    ComparisonHaloFit result;
    result.galaxyName = input.choice.galaxyName;
    result.fitted = input.choice;
    // The result owns a copy of the measurements, because the input merely views them. For a
    // galaxy the log plays no part in the fit and stays empty.
    if (galaxy == nullptr || input.choice.galaxyName.empty()) {
        result.log.assign(input.log.begin(), input.log.end());
    }
    result.curveDensityPosition = input.curveDensityPosition;
    result.curveScalePosition = input.curveScalePosition;
    if (galaxy != nullptr && !input.choice.galaxyName.empty()) {
        FitToGalaxy(*galaxy, result);
    } else {
        // An empty name marks a model fit, which ByErrors tests, even if the choice names a galaxy
        // whose curve was not supplied.
        result.galaxyName.clear();
        FitToMeasurements(input, result);
    }
    return result;
}

bool FitStillHolds(const ComparisonHaloFit& fit, const ComparisonFitInput& now)
{
    // Kepler's curve and the relation change nothing the fit used, but a result beside a chart
    // whose boxes changed since reads as belonging to what is shown now.
    if (!(now.choice == fit.fitted)) return false;
    if (!fit.ByErrors()) {
        // Giving both end iterators makes logs of different length unequal, so an added or removed
        // measurement also outdates the fit.
        return std::equal(now.log.begin(), now.log.end(), fit.log.begin(), fit.log.end()) &&
               now.curveDensityPosition == fit.curveDensityPosition &&
               now.curveScalePosition == fit.curveScalePosition;
    }
    return true;
}

double ModelHaloDeviation(std::span<const Measurement> log, int curveDensityPosition,
                          int curveScalePosition, const ComparisonChoice& choice)
{
    if (log.empty()) return 0.0;
    const CurveParameters disc = CurveParametersFromSliders(curveDensityPosition, curveScalePosition);
    const HaloParameters h = ChosenHalo(choice);
    double sum = 0.0;
    for (const Measurement& m : log) {
        // As on the chart, a scale length of 0 is no disc.
        const double vDisc =
            disc.scaleMetres > 0.0 ? DiscSpeed(disc.sigma0, disc.scaleMetres, m.radius) : 0.0;
        const double vHalo = HaloSpeed(h.density, h.coreMetres, m.radius);
        // Disc and halo speeds add in squares, then go from m/s to km/s: 120 and 50 km/s give 130,
        // and a measured 127 adds 9 to the sum.
        const double model = std::sqrt(vDisc * vDisc + vHalo * vHalo) / 1000.0;
        sum += (m.speed - model) * (m.speed - model);
    }
    return std::sqrt(sum / static_cast<double>(log.size()));
}

} // namespace galaxy
