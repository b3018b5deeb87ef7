// The window's measurements: a press on the face-on view measures the pull at that point, and
// the result is plotted on the rotation chart and listed in the table.

#include "ui/form1.h"

#include <QCoreApplication>

#include "measure/measurement_table.h"
#include "ui/keyboard_probe.h"

namespace galaxy {

namespace {

// The names of the steps, as the undo and redo entries of the menu show them.
struct Form1Steps {
    Q_DECLARE_TR_FUNCTIONS(Form1Steps)
};

} // namespace

void TForm1::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    if (!Now().measuring) return;
    // The step begins before the cross moves: undo puts it back where it was.
    const Step step(*this, Form1Steps::tr("Messung %1").arg(Now().log.count + 1));
    Button8->setFocus();
    // The arrow keys go on from the pressed pixel, once the view has the focus again.
    lesson_->MoveCross({X, Y, true});
    ShowProbeCross();
    MeasureAtPixel(X, Y);
}

void TForm1::MeasureAtPixel(int X, int Y)
{
    const Step step(*this, Form1Steps::tr("Messung %1").arg(Now().log.count + 1));
    MarkProbe(PaintBox1->Canvas(), X, Y);
    const ProbeState probe{ProbeXAt(X), ProbeYAt(Y), ProbeRadiusAt(X, Y), X, Y};
    lesson_->SetBox(Box::Hint, false);
    ShowWindowState();
    RecordMeasurement(galaxy::MeasureAtProbe(Model(), probe));
}

bool TForm1::PaintBox1KeyDown(int key, Qt::KeyboardModifiers shift)
{
    if (!ShownNow().keyboardProbe) return false;
    const QPoint step = KeyboardProbeStep(key, shift);
    if (!step.isNull()) {
        const QPoint to = ClampedToView(QPoint(Now().cross.x, Now().cross.y) + step);
        lesson_->MoveCross({to.x(), to.y(), false});
        ShowProbeCross();
        return true;
    }
    if (!MeasuresAtCross(key)) return false;
    // The pixel a press has just measured is not measured again: a doubled row would be all a
    // second measurement there could add.
    if (Now().cross.pressedHere) return true;
    MeasureAtPixel(Now().cross.x, Now().cross.y);
    return true;
}

void TForm1::PaintBox1FocusChange(bool)
{
    ShowProbeCross();
}

void TForm1::ShowProbeCross()
{
    ProbeCross->MoveTo(QPoint(Now().cross.x, Now().cross.y));
    const bool focused = PaintBox1->hasFocus();
    ProbeCross->setVisible(focused && ShownNow().keyboardProbe);
}

void TForm1::RecordMeasurement(const Measurement& m)
{
    // A refused measurement leaves no trace anywhere, the chart included: the lesson refuses it
    // before anything is drawn from it.
    lesson_->Record(m);
    ShowMeasurements(Now().log.count - 1);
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
