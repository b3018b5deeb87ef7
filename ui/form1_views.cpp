// The window's view handlers: the 3D view and its rotation sliders, the reset button, the
// cube check box, and the paint handler that shows either view.

#include "ui/form1.h"

#include "views/view_rendering.h"

namespace galaxy {

void TForm1::Draw3DView()
{
    ++renderCount_;
    galaxy::Draw3DView(Model, View, ScrollBar1->Position(), ScrollBar2->Position(), StarView,
                       PaintBox1->Canvas());
}

void TForm1::DrawFaceOnView()
{
    galaxy::DrawFaceOnView(Model, PaintBox1->Canvas());
}

void TForm1::PaintBox1Paint()
{
    if (Show3D) {
        PaintBox1->Canvas().Draw(0, 0, StarView);
    } else {
        DrawFaceOnView();
    }
}

void TForm1::ScrollBar1Change()
{
    Draw3DView();
}

void TForm1::ScrollBar2Change()
{
    Draw3DView();
}

void TForm1::Button3Click()
{
    ScrollBar1->SetPosition(0);
    ScrollBar2->SetPosition(0);
}

void TForm1::CheckBox2Click()
{
    if (!Show3D) return;
    View.cubeVisible = CheckBox2->isChecked() ? 1 : 0;
    Draw3DView();
}

} // namespace galaxy
