// The window's measurements: a press on the face-on view measures the pull at that point, and
// the result is plotted on the rotation chart and listed in the table.

#include "ui/form1.h"

#include "measure/measurement_table.h"
#include "ui/keyboard_probe.h"
#include "widgets/user_locale.h"

namespace galaxy {

void TForm1::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    if (Show3D) return;
    Button8->setFocus();
    // The arrow keys go on from the pressed pixel, once the view has the focus again.
    ProbeCross->MoveTo(QPoint(X, Y));
    ProbeCross->MarkPressedHere();
    MeasureAtPixel(X, Y);
}

void TForm1::MeasureAtPixel(int X, int Y)
{
    MarkProbe(PaintBox1->Canvas(), X, Y);
    Probe.radius = ProbeRadiusAt(X, Y);
    HintShown = false;
    ShowWindowState();
    Probe.x = ProbeXAt(X);
    Probe.y = ProbeYAt(Y);
    Probe.pixelX = X;
    Probe.pixelY = Y;
    MeasureAtProbe();
}

bool TForm1::PaintBox1KeyDown(int key, Qt::KeyboardModifiers shift)
{
    if (!ShownNow().keyboardProbe) return false;
    const QPoint step = KeyboardProbeStep(key, shift);
    if (!step.isNull()) {
        ProbeCross->MoveTo(ClampedToView(ProbeCross->At() + step));
        return true;
    }
    if (!MeasuresAtCross(key)) return false;
    // The pixel a press has just measured is not measured again: a doubled row would be all a
    // second measurement there could add.
    if (ProbeCross->PressedHere()) return true;
    MeasureAtPixel(ProbeCross->At().x(), ProbeCross->At().y());
    return true;
}

void TForm1::PaintBox1FocusChange(bool)
{
    ShowProbeCross();
}

void TForm1::ShowProbeCross()
{
    const bool focused = PaintBox1->hasFocus();
    ProbeCross->setVisible(focused && ShownNow().keyboardProbe);
}

void TForm1::MeasureAtProbe()
{
    const Measurement m = galaxy::MeasureAtProbe(Model, Probe);
    Probe.acceleration = m.acceleration;
    RecordMeasurement(m);
}

void TForm1::RecordMeasurement(const Measurement& m)
{
    // A refused measurement must leave no trace anywhere, the chart included.
    if (Measurements.Full()) throw MeasurementLogFull();
    DrawChartDot(PaintBox4->Canvas(), RotationChartPoint(m.radius, m.speed));
    Measurements.Append({m.radius, m.acceleration, m.speed, Probe.pixelX, Probe.pixelY});
    WriteMeasurementRow(*StringGrid1, Measurements.count,
                        RowTexts(Measurements.count, m, UserDecimalSeparator()));
    ++measurementsTaken_;
    NotifyStateChange();
}

void TForm1::ClearMeasurementTable()
{
    galaxy::ClearMeasurementTable(*StringGrid1);
}

void TForm1::StringGrid1DrawCell(int, int)
{
    StringGrid1->ClearSelection();
}

} // namespace galaxy
