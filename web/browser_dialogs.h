#pragma once
// The window's questions and messages as the browser's own dialogs (confirm, alert, prompt):
// they wait for the user without a nested event loop, which Qt for WebAssembly cannot give
// here, and a screen reader reads them, unlike anything drawn on the canvas.

class QWidget;

namespace galaxy {

// Replaces the questions and messages of the program's window (a MainWindow), and the report
// of an event that ended with an error.
void UseBrowserDialogs(QWidget& window);

} // namespace galaxy
