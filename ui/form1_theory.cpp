// The window's fitting panel: the measured speeds replotted, the theoretical curve with its two
// sliders, and the copy of the chart to the clipboard.

#include "ui/form1.h"

#include <utility>

#include <QScopeGuard>

#include "theory/comparison_overlays.h"
#include "theory/fitting_panel.h"
#include "theory/observed_galaxy_files.h"

namespace galaxy {

// A chosen galaxy too large for the chart grows its axes: the whole chart is then drawn on the
// curve's surface at that scale, over the chart picture. Otherwise the picture with its dots
// stays the chart, and the surface holds the curves alone.
void TForm1::DrawTheoreticalCurve()
{
    const bool nested = std::exchange(drawingCurve_, true);
    const auto done = qScopeGuard([this, nested] { drawingCurve_ = nested; });
    const ComparisonChoice& shown = Now().comparison;
    const ObservedCurve* galaxy =
        shown.galaxyName.empty() ? nullptr : &KeptGalaxyCurve(shown.galaxyName);
    const FittingScale scale = ChartScaleFor(galaxy);
    const int density = Now().sliders.curveDensity;
    const int curveScale = Now().sliders.curveScale;
    const DrawnDiscCurve drawn =
        scale == kFittingChartScale
            ? DrawDiscCurve(density, curveScale, *PaintBox5)
            : DrawGrownFittingChart(scale, Now().log.Valid(), density, curveScale, *PaintBox5);
    Edit7->setText(drawn.density);
    Edit5->setText(drawn.scale);
    lesson_->ShowCurve();
    ComparisonScene scene{Now().comparison, drawn.speeds ? &*drawn.speeds : nullptr,
                          Model().starCount, Now().log.count > 0, Now().log.Valid(), galaxy};
    scene.scale = scale;
    chartLegend_ = DrawComparisonOverlays(scene, PaintBox5->Canvas());
}

void TForm1::RestoreChartPicture()
{
    RestoreChart(ChartTemplate, *Image5);
}

void TForm1::Button8Click()
{
    lesson_->SetBox(Box::FittingPanel, true);
    ShowWindowState();
    PlotMeasurementDots(Now().log, Image5->Canvas());
    // Its repaint of the chart area brings the new dots to the screen before the curve.
    DrawTheoreticalCurve();
}

// Every position a dragged thumb passes redraws the curve: the hand fit needs it to follow.
void TForm1::ScrollBar6Change()
{
    lesson_->MoveSlider(Slider::CurveDensity, ScrollBar6->Position());
    DrawTheoreticalCurve();
}

void TForm1::ScrollBar5Change()
{
    lesson_->MoveSlider(Slider::CurveScale, ScrollBar5->Position());
    DrawTheoreticalCurve();
}

const QImage& TForm1::ChartPicture()
{
    TakeChartPicture(*PaintBox1, ClipboardImage);
    return ClipboardImage.Image();
}

void TForm1::Button10Click()
{
    CopyChartToClipboard(*PaintBox1, ClipboardImage);
}

} // namespace galaxy
