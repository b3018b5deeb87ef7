#pragma once
// "Clipboard" copies the chart as a PNG picture where the browser lets a page write pictures to
// the clipboard: pages served over https, and localhost. Elsewhere the copy cannot leave the
// page, and the user is told so in German instead of finding an empty clipboard.

class QWidget;

namespace galaxy {

// Watches the clipboard for the program's window (a MainWindow) and tells its user.
void ExplainRefusedClipboard(QWidget& window);

} // namespace galaxy
