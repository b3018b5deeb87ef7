// The window's analysis: the disc curve fitted to the measurements by least squares, and the
// comparison with Kepler's curve, a real galaxy with its visible mass and a dark-matter halo on
// the fitting chart, whose choice and last halo fit the lesson keeps.

#include "ui/form1.h"

#include "theory/comparison_choice.h"
#include "theory/comparison_fit.h"
#include "theory/observed_galaxy_files.h"

namespace galaxy {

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

ComparisonFitInput TForm1::HaloFitInput() const
{
    return {Comparison(), Measurements().Valid(), Now().sliders.curveDensity,
            Now().sliders.curveScale};
}

ComparisonHaloFit TForm1::FitHaloToComparison()
{
    const ComparisonFitInput input = HaloFitInput();
    const ObservedCurve* galaxy =
        input.choice.galaxyName.empty() ? nullptr : &KeptGalaxyCurve(input.choice.galaxyName);
    const ComparisonHaloFit fit = FitComparisonHalo(input, galaxy);
    if (fit.HasResult()) SetComparison(fit.fitted);
    ReportHaloFit(fit);
    return fit;
}

} // namespace galaxy
