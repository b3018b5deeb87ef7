// The window's fitting panel: the measured speeds replotted, the theoretical curve with its two
// sliders, and the copy of the chart to the clipboard.

#include "ui/form1.h"

#include "theory/comparison_overlays.h"
#include "theory/fitting_panel.h"
#include "theory/observed_galaxy_files.h"

namespace galaxy {

void TForm1::DrawTheoreticalCurve()
{
    const DrawnDiscCurve drawn = DrawDiscCurve(ScrollBar6->Position(), ScrollBar5->Position(), *PaintBox5);
    Edit7->setText(drawn.density);
    Edit5->setText(drawn.scale);
    // A choice read from a session file carries only its session fields.
    const ComparisonChoice shown = Reconciled(Comparison);
    const ObservedCurve* galaxy =
        shown.galaxyName.empty() ? nullptr : &KeptGalaxyCurve(shown.galaxyName);
    DrawComparisonOverlays({shown, drawn.speeds ? &*drawn.speeds : nullptr, Model.starCount,
                            Measurements.count > 0, Measurements.Valid(), galaxy},
                           PaintBox5->Canvas());
}

void TForm1::RestoreChartPicture()
{
    RestoreChart(ChartTemplate, *Image5);
}

void TForm1::Button8Click()
{
    FittingPanelOpen = true;
    ShowWindowState();
    PlotMeasurementDots(Measurements, Image5->Canvas());
    // Its repaint of the chart area brings the new dots to the screen before the curve.
    DrawTheoreticalCurve();
}

// Every position a dragged thumb passes redraws the curve: the hand fit needs it to follow.
void TForm1::ScrollBar6Change() { DrawTheoreticalCurve(); }

void TForm1::ScrollBar5Change() { DrawTheoreticalCurve(); }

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
