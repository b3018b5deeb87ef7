// The window's view handlers: the 3D view and its rotation sliders, the reset button, the
// cube check box, and the paint handler that shows either view.

#include "ui/form1.h"

#include "views/view_rendering.h"

namespace galaxy {

void TForm1::Draw3DView()
{
    ++renderCount_;
    // The view's CubeVisible is the lesson's: the check box changes it only in the 3D mode.
    View.cubeVisible = Now().cubeShown ? 1 : 0;
    galaxy::Draw3DView(Model(), View, Now().sliders.rotationVertical,
                       Now().sliders.rotationHorizontal, StarView, PaintBox1->Canvas());
}

void TForm1::DrawFaceOnView()
{
    galaxy::DrawFaceOnView(Model(), PaintBox1->Canvas());
}

void TForm1::PaintBox1Paint()
{
    if (Now().measuring) {
        DrawFaceOnView();
        DrawMeasurementMarks();
    } else {
        PaintBox1->Canvas().Draw(0, 0, StarView);
    }
}

void TForm1::ScrollBar1Change()
{
    lesson_->MoveSlider(Slider::RotationVertical, ScrollBar1->Position());
    Draw3DView();
}

void TForm1::ScrollBar2Change()
{
    lesson_->MoveSlider(Slider::RotationHorizontal, ScrollBar2->Position());
    Draw3DView();
}

void TForm1::Button3Click()
{
    ScrollBar1->SetPosition(0);
    ScrollBar2->SetPosition(0);
}

void TForm1::CheckBox2Click()
{
    lesson_->CheckCube(CheckBox2->isChecked());
    if (Now().measuring) return;
    lesson_->ShowCube(Now().cubeChecked);
    Draw3DView();
}

} // namespace galaxy
