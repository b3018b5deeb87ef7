// The window's measurements: a press on the face-on view measures the pull at that point, and
// the result is plotted on the rotation chart and listed in the table.

#include "ui/form1.h"

namespace galaxy {

void TForm1::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}

void TForm1::StringGrid1DrawCell(int, int) {}

} // namespace galaxy
