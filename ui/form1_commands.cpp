// The window's start-up, its two modes and its commands: creation and first activation, the
// regenerate and clear commands, the mode switches and the info boxes.

#include "ui/form1.h"

#include "model/generation.h"
#include "theory/fitting_panel.h"
#include "views/view_rendering.h"

namespace galaxy {

void TForm1::FormCreate()
{
    CreateFittingBitmaps(*Image5, ChartTemplate, ClipboardImage);
    StarView.SetSize(PaintBox1->width(), PaintBox1->height());
    BlankStarView(StarView);
    SetScaleLengthFromPosition(Model, ScrollBar4->Position());
    ShowScaleLength();
    SetInitialDensityFromPosition(Model, ScrollBar3->Position());
    Show3D = true;
    View.cubeVisible = 1;
    View.viewZoom = 1;
    Random = seed_ ? RandomStream(*seed_) : RandomStream::SeededFromClock();
    Button1Click();
    RadioButton1Click();
}

void TForm1::FormActivate()
{
    ScrollBar1->setVisible(false);
    ScrollBar2->setVisible(false);
    RefreshDensityPreview();
    ScrollBar3->SetPosition(130);
    Button9->setFocus();
}

void TForm1::Button1Click()
{
    RadioButton1->Select();
    RefreshDensityPreview();
    GenerateGalaxy(Model, Random);
    ShowModelSummary();
    Draw3DView();
}

void TForm1::RadioButton1Click()
{
    Shape7->move(Shape7->x(), 16);
    Memo1->setVisible(false);
    Show3D = true;
    Panel1->setVisible(false);
    Panel4->setVisible(false);
    ScrollBar1->setVisible(true);
    Button7->setVisible(false);
    ScrollBar2->setVisible(true);
    Button3->setVisible(true);
    RefreshDensityPreview();
    Draw3DView();
    Panel6->setVisible(false);
}

void TForm1::RadioButton2Click() {}

void TForm1::Button7Click() {}

void TForm1::Button6Click()
{
    ScrollBar1->setVisible(false);
    ScrollBar2->setVisible(false);
    Panel2->setVisible(true);
}

void TForm1::Button9Click()
{
    Panel2->setVisible(false);
    if (RadioButton2->isChecked()) {
        ScrollBar1->setVisible(false);
        ScrollBar2->setVisible(false);
    }
    if (RadioButton1->isChecked()) {
        ScrollBar1->setVisible(true);
        ScrollBar2->setVisible(true);
    }
    DrawTheoreticalCurve();
    Button1->setFocus();
}

void TForm1::Button4Click() {}

void TForm1::Button5Click() {}

void TForm1::Button2Click()
{
    close();
}

} // namespace galaxy
