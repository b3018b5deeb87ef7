#pragma once
// The questions of the Messprotokoll, the worksheets and the Rätselgalaxie the browser's way:
// the report's header, the riddle's steps, its disc, its code and the estimate are asked with
// the browser's own prompt and confirm, which wait for the user without the nested event loop
// of a Qt dialog (exec()), which would stop the page. Printing stays on the desktop; what the
// desktop writes into a chosen folder becomes downloads.

class QWidget;

namespace galaxy {

// Replaces the handout questions of the program's window (a MainWindow).
void UseBrowserHandouts(QWidget& window);

} // namespace galaxy
