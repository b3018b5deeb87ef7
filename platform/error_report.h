#pragma once
// The one place where a failed event is reported to the user. Every event handler runs inside
// Guarded(): an exception ends the handler, is shown as a German message box and the program
// goes on. No exception may escape into Qt's event loop.

#include <functional>
#include <QString>

namespace galaxy {

using ErrorSink = std::function<void(const QString& message)>;

// Shows the message; by default a modal QMessageBox. Tests install a recorder instead.
void ReportError(const QString& message);

// Replaces the sink and returns the previous one (an empty sink restores the message box).
ErrorSink SetErrorSink(ErrorSink sink);

// Runs one event handler. Returns false when it ended with an error, which has been reported.
bool Guarded(const std::function<void()>& handler);

} // namespace galaxy
