#pragma once
// The whole program from its first line to the end of its event loop: the program's main() is
// this alone; the start-up benchmark's copy of the program passes a hook that watches the
// window for its first paint.

#include <functional>

class QWidget;

namespace galaxy {

// Runs the program; `beforeShow`, when given, sees the window just before it is first shown.
int RunProgram(int argc, char* argv[], const std::function<void(QWidget& window)>& beforeShow = {});

} // namespace galaxy
