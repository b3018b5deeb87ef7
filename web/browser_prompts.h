#pragma once
// The browser's own three dialogs: a message, a yes-or-no question and a question with a typed
// answer. Each waits for the user without a nested event loop of Qt's, which Qt for WebAssembly
// cannot give, and a screen reader reads them, unlike anything drawn on the canvas. The buttons
// are the browser's, in the browser's language.

#include <optional>

#include <QString>

namespace galaxy {

void BrowserAlert(const QString& text);

// True for "OK".
bool BrowserConfirm(const QString& text);

// What was typed (starting from `value`), or none when the user cancelled.
std::optional<QString> BrowserPrompt(const QString& text, const QString& value);

} // namespace galaxy
