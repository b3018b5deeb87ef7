// The window's fitting panel: the measured speeds replotted, the theoretical curve with its two
// sliders, and the copy of the chart to the clipboard.

#include "ui/form1.h"

namespace galaxy {

void TForm1::Button8Click() {}

void TForm1::ScrollBar6Change() {}

void TForm1::ScrollBar5Change() {}

void TForm1::Button10Click() {}

} // namespace galaxy
