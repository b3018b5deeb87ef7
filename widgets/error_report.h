#pragma once
// The one place where a failed event is reported to the user. Every event handler runs inside
// Guarded(): an exception ends the handler, is shown as a message box in the run's language and the program
// goes on. No exception may escape into Qt's event loop.

#include <functional>
#include <QString>

namespace galaxy {

using ErrorSink = std::function<void(const QString& message)>;

// Shows the message; by default a modal QMessageBox showing it as plain text (a message may quote
// a value from outside, see session/quoted_text.h). Tests install a recorder instead.
void ReportError(const QString& message);

// Replaces the sink and returns the previous one (an empty sink restores the message box).
ErrorSink SetErrorSink(ErrorSink sink);

// Runs one event handler. Returns false when it ended with an error, which has been reported.
//
// Handlers run each other: a slider set, a radio button selected or a button clicked by the
// program runs that control's handler inside the current one. An error in such a nested
// handler belongs to the whole user event: the nested Guarded() only keeps it, the control
// call that ran it (SetPosition, Select, Click, Repaint) throws it on with
// RethrowPendingError(), and the outermost Guarded() reports it once. So the rest of every
// handler up the chain does not run, and no exception ever passes through Qt's own code.
bool Guarded(const std::function<void()>& handler);

// Throws the error a nested handler kept, if there is one. Called by the controls right after
// they have run a handler from inside another.
void RethrowPendingError();

} // namespace galaxy
