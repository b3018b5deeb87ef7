// The window's analysis: the disc curve fitted to the measurements by least squares, and the
// comparison with Kepler's curve, a real galaxy with its visible mass and a dark-matter halo on
// the fitting chart.

#include "ui/form1.h"

#include <cmath>

#include "theory/comparison_choice.h"
#include "theory/observed_galaxy_files.h"
#include "ui/comparison_fits.h"

namespace galaxy {

namespace {

// The halo's sliders, and Υ_disc's, at the fitted values.
ComparisonChoice WithFittedHalo(ComparisonChoice c, double densitySolar, double coreKpc)
{
    c.halo = true;
    c.densityStep = LogSliderPosition(kGalaxyDensitySlider, densitySolar);
    c.coreStep = LogSliderPosition(kGalaxyCoreSlider, coreKpc);
    return c;
}

} // namespace

DiscFit TForm1::FitCurveToMeasurements()
{
    const DiscFit fit = FitDisc(FitPointsFromLog(Now().log.Valid()));
    lesson_->ReportDiscFit(fit);
    if (!fit.succeeded) return fit;
    if (!Now().fittingPanelOpen) Button8Click();
    ScrollBar6->SetPosition(fit.densityPosition);
    ScrollBar5->SetPosition(fit.scalePosition);
    return fit;
}

void TForm1::SetComparison(const ComparisonChoice& choice)
{
    lesson_->SetComparison(choice);
    if (Now().fittingPanelOpen) DrawTheoreticalCurve();
    NotifyStateChange();
}

void TForm1::ShowComparisonBox(bool shown)
{
    lesson_->SetBox(Box::Comparison, shown);
}

void TForm1::ReportHaloFit(const ComparisonHaloFit& fit)
{
    lesson_->ReportHaloFit(fit);
}

// With a galaxy chosen this is the halo on the galaxy's own visible mass (FitComparisonHalo),
// reported in HaloFit's terms: the reduced χ² at the sliders as the deviation.
HaloFit TForm1::FitHaloToComparison()
{
    const ComparisonChoice chosen = Now().comparison;
    if (!chosen.galaxyName.empty()) {
        const ComparisonHaloFit f = FitComparisonHalo(*this);
        HaloFit fit;
        fit.succeeded = f.galaxy.HasResult();
        fit.end = f.galaxy.stop == GalaxyFitStop::Converged     ? FitEnd::Converged
                  : f.galaxy.stop == GalaxyFitStop::OnBound      ? FitEnd::OnBound
                  : f.galaxy.stop == GalaxyFitStop::NoConvergence ? FitEnd::NoConvergence
                                                                  : FitEnd::TooFewPoints;
        fit.usedPoints = f.galaxy.usedPoints;
        fit.weighting = HaloWeighting::ByErrors;
        if (fit.succeeded) {
            fit.densitySolar = f.galaxy.densitySolar;
            fit.coreKpc = f.galaxy.coreKpc;
            // HaloFit's positions are those of the linear halo sliders of before.
            const HaloParameters shown = ChosenHalo(Now().comparison);
            fit.densityPosition = HaloDensityPosition(shown.densitySolar);
            fit.corePosition = HaloCorePosition(shown.coreKpc);
            fit.deviation = f.atSliders;
        }
        return fit;
    }
    const CurveParameters disc =
        CurveParametersFromSliders(Now().sliders.curveDensity, Now().sliders.curveScale);
    const HaloFit fit = FitHalo(FitPointsFromLog(Now().log.Valid()), disc, HaloWeighting::Equal);
    if (fit.succeeded) SetComparison(WithFittedHalo(chosen, fit.densitySolar, fit.coreKpc));
    return fit;
}

ComparisonHaloFit FitComparisonHalo(TForm1& form)
{
    ComparisonHaloFit result;
    const ComparisonChoice chosen = form.Comparison();
    if (chosen.galaxyName.empty()) {
        result.model = form.FitHaloToComparison();
        if (result.model.succeeded) result.atSliders = ModelHaloDeviation(form);
        form.ReportHaloFit(result);
        return result;
    }
    result.toGalaxy = true;
    const ObservedCurve& curve = KeptGalaxyCurve(chosen.galaxyName);
    result.galaxy = FitGalaxyHalo(curve, ChosenDiscUpsilon(chosen), chosen.fitUpsilon);
    if (!result.galaxy.HasResult()) {
        form.ReportHaloFit(result);
        return result;
    }
    ComparisonChoice fitted =
        WithFittedHalo(chosen, result.galaxy.densitySolar, result.galaxy.coreKpc);
    if (result.galaxy.upsilonFitted) fitted.upsilonStep = DiscUpsilonStep(result.galaxy.discUpsilon);
    form.SetComparison(fitted);
    const HaloParameters h = ChosenHalo(fitted);
    result.atSliders = GalaxyReducedChiSquare(curve, h.densitySolar, h.coreKpc,
                                              ChosenDiscUpsilon(fitted), kStartBulgeUpsilon,
                                              result.galaxy.upsilonFitted ? 3 : 2);
    form.ReportHaloFit(result);
    return result;
}

double ModelHaloDeviation(const TForm1& form)
{
    const auto log = form.Measurements().Valid();
    if (log.empty()) return 0.0;
    const CurveParameters disc =
        CurveParametersFromSliders(form.Now().sliders.curveDensity, form.Now().sliders.curveScale);
    const HaloParameters h = ChosenHalo(form.Comparison());
    double sum = 0.0;
    for (const Measurement& m : log) {
        // As on the chart, a scale length of 0 is no disc.
        const double vDisc =
            disc.scaleMetres > 0.0 ? DiscSpeed(disc.sigma0, disc.scaleMetres, m.radius) : 0.0;
        const double vHalo = HaloSpeed(h.density, h.coreMetres, m.radius);
        const double model = std::sqrt(vDisc * vDisc + vHalo * vHalo) / 1000.0;
        sum += (m.speed - model) * (m.speed - model);
    }
    return std::sqrt(sum / static_cast<double>(log.size()));
}

} // namespace galaxy
