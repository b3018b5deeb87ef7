// The window's start-up, its two modes and its commands: creation and first activation, the
// regenerate and clear commands, the mode switches and the info boxes.

#include "ui/form1.h"

#include <QCoreApplication>

#include "measure/measurement_table.h"
#include "model/generation.h"
#include "theory/fitting_panel.h"
#include "views/view_rendering.h"

namespace galaxy {

namespace {

// The names of the steps, as the undo and redo entries of the menu show them.
struct Form1Steps {
    Q_DECLARE_TR_FUNCTIONS(Form1Steps)
};

} // namespace

void TForm1::FormCreate()
{
    CreateFittingBitmaps(*Image5, ChartTemplate, ClipboardImage);
    StarView.SetSize(PaintBox1->width(), PaintBox1->height());
    BlankStarView(StarView);
    SetScaleLengthFromPosition(Model(), Now().sliders.scaleLength);
    ShowScaleLength();
    SetMeasurementColumnWidths(*StringGrid1);
    // Qt paints every widget double-buffered already: nothing to switch on against flicker.
    SetInitialDensityFromPosition(Model(), Now().sliders.density);
    WriteMeasurementHeadings(*StringGrid1);
    lesson_->EnterThreeD();
    lesson_->ShowCube(true);
    View.cubeVisible = 1;
    View.viewZoom = 1;
    // A given first seed fixes the whole run, so that a test sees the same discs every time.
    lesson_->StartSeeds(nextSeed_ ? RandomStream(*nextSeed_) : RandomStream::SeededFromClock());
    Button1Click();
    RadioButton1Click();
}

void TForm1::FormActivate()
{
    lesson_->SetBox(Box::MainInfo, true);
    ShowWindowState();
    RefreshDensityPreview();
    ScrollBar3->SetPosition(kSliderStart.density);
    Button9->setFocus();
}

void TForm1::Button1Click()
{
    const Step step(*this, Form1Steps::tr("Galaxie neu berechnen"));
    RadioButton1->Select();
    ClearMeasurementTable();
    RefreshDensityPreview();
    GenerateDisc();
    ShowModelSummary();
    Draw3DView();
}

void TForm1::RegenerateWithSeed(std::uint32_t seed)
{
    nextSeed_ = seed;
    Button1Click();
}

void TForm1::RadioButton1Click()
{
    const Step step(*this, Form1Steps::tr("3D-Darstellung"));
    Shape7->move(Shape7->x(), kHighlightTop3D);
    RestoreChartPicture();
    ClearMeasurementTable();
    lesson_->EnterThreeD();
    ShowWindowState();
    RefreshDensityPreview();
    Draw3DView();
}

void TForm1::RadioButton2Click()
{
    const Step step(*this, Form1Steps::tr("Messmodus"));
    Shape7->move(Shape7->x(), kHighlightTopMeasuring);
    Button7Click();  // still in the 3D mode: it ends by putting the 3D picture back
    ClearMeasurementTable();
    lesson_->EnterMeasuring();
    ShowWindowState();
    PaintBox1->Repaint();
}

void TForm1::Button7Click()
{
    const Step step(*this, Form1Steps::tr("Tabelle löschen"));
    RestoreChartPicture();
    ClearMeasurementTable();
    lesson_->Clear();
    ShowWindowState();
    if (!Now().measuring) {
        PaintBox1->Canvas().Draw(0, 0, StarView);
        return;
    }
    PaintBox1->Repaint();  // the face-on view without the probe marks
    PaintBox4->Repaint();  // the chart without its dots
    DrawFaceOnView();
}

void TForm1::ContinueMeasuring()
{
    if (!Now().fittingPanelOpen) return;
    const Step step(*this, Form1Steps::tr("Weiter messen"));
    lesson_->ContinueMeasuring();
    ShowWindowState();
    // Where a press on the view leaves the focus.
    Button8->setFocus();
}

void TForm1::Button6Click()
{
    lesson_->SetBox(Box::MainInfo, true);
    ShowWindowState();
    Panel2->setVisible(true);
}

void TForm1::Button9Click()
{
    Panel2->setVisible(false);
    lesson_->SetBox(Box::MainInfo, false);
    ShowWindowState();
    DrawTheoreticalCurve();
    Button1->setFocus();
}

void TForm1::Button4Click()
{
    lesson_->SetBox(Box::DensityInfo, true);
    Panel10->setVisible(true);
    Button5->setFocus();
}

void TForm1::Button5Click()
{
    lesson_->SetBox(Box::DensityInfo, false);
    Panel10->setVisible(false);
}

void TForm1::ShowWindowState()
{
    const ShownControls shown = ShownNow();
    ScrollBar1->setVisible(shown.rotationSliders);
    ScrollBar2->setVisible(shown.rotationSliders);
    Button3->setVisible(shown.resetButton);
    Panel1->setVisible(shown.table);
    Button7->setVisible(shown.table);
    Panel6->setVisible(shown.rotationChart);
    Memo1->setVisible(shown.hint);
    Panel4->setVisible(shown.fittingPanel);
    // Tab reaches the view for measuring by keys; a press gives the focus to "Kurvenanpassung".
    PaintBox1->setFocusPolicy(shown.keyboardProbe ? Qt::TabFocus : Qt::NoFocus);
    ShowProbeCross();
    NotifyStateChange();
}

void TForm1::NotifyStateChange()
{
    // A step tells the menu once, at its end, what it changed.
    if (stepDepth_ > 0) {
        stateChangePending_ = true;
        return;
    }
    if (OnStateChange) OnStateChange();
}

void TForm1::Button2Click()
{
    // The top-level window, which is the form itself only when a test shows it alone.
    window()->close();
}

} // namespace galaxy
