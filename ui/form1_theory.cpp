// The window's fitting panel: the measured speeds replotted, the theoretical curve with its two
// sliders, and the copy of the chart to the clipboard.

#include "ui/form1.h"

#include <utility>

#include <QScopeGuard>

#include "report/fitting_curves.h"
#include "theory/fitting_panel.h"

namespace galaxy {

void TForm1::DrawTheoreticalCurve()
{
    const bool nested = std::exchange(drawingCurve_, true);
    const auto done = qScopeGuard([this, nested] { drawingCurve_ = nested; });
    const DrawnFittingCurves drawn = DrawFittingCurves(Now(), Model().starCount, *PaintBox5);
    Edit7->setText(drawn.disc.density);
    Edit5->setText(drawn.disc.scale);
    lesson_->ShowCurve();
    chartLegend_ = drawn.legend;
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
