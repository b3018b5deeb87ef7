#pragma once
// Files the browser's way. A page cannot read or write the user's folders: a session is opened
// through the browser's file picker, and what the desktop saves into a chosen file (the session,
// the CSV, the chart's PNG) becomes a download of the very same bytes.

class QWidget;

namespace galaxy {

// Replaces the file questions of the program's window (a MainWindow) with the browser's picker
// and downloads.
void UseBrowserFiles(QWidget& window);

} // namespace galaxy
