// The window's analysis: the disc curve fitted to the measurements by least squares, and the
// comparison with Kepler's curve, a real galaxy and a dark-matter halo on the fitting chart.

#include "ui/form1.h"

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

HaloFit TForm1::FitHaloToComparison()
{
    const ComparisonChoice& now = Now().comparison;
    const CurveParameters disc =
        CurveParametersFromSliders(Now().sliders.curveDensity, Now().sliders.curveScale);
    const HaloFit fit =
        now.galaxy != 0
            ? FitHalo(FitPointsFromCurve(ObservedGalaxyCurve(now.galaxy - 1)), disc,
                      HaloWeighting::ByErrors)
            : FitHalo(FitPointsFromLog(Now().log.Valid()), disc, HaloWeighting::Equal);
    lesson_->ReportHaloFit(fit);
    if (fit.succeeded) {
        ComparisonChoice choice = Now().comparison;
        choice.halo = true;
        choice.haloDensityPosition = fit.densityPosition;
        choice.haloCorePosition = fit.corePosition;
        SetComparison(choice);
    }
    return fit;
}

} // namespace galaxy
