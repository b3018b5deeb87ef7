/*
 * Carries text between Qt and the browser's dialogs as UTF-8, through small JavaScript functions
 * that return only once the user has answered.
 */
#include "web/browser_prompts.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(void, galaxy_alert, (const char* text), { window.alert(UTF8ToString(text)); });
EM_JS(int, galaxy_confirm, (const char* text), { return window.confirm(UTF8ToString(text)) ? 1 : 0; });
// The answer as UTF-8 in memory the caller frees, or null when the user cancelled.
EM_JS(char*, galaxy_prompt, (const char* text, const char* value), {
    const answer = window.prompt(UTF8ToString(text), UTF8ToString(value));
    if (answer === null) return 0;
    const size = lengthBytesUTF8(answer) + 1;
    const memory = _malloc(size);
    stringToUTF8(answer, memory, size);
    return memory;
});
// clang-format on

namespace galaxy {

void BrowserAlert(const QString& text)
{
    // The temporary from toUtf8 lives until the call returns, which is long enough because the
    // script copies the text first.
    galaxy_alert(text.toUtf8().constData());
}

bool BrowserConfirm(const QString& text)
{
    return galaxy_confirm(text.toUtf8().constData()) != 0;
}

std::optional<QString> BrowserPrompt(const QString& text, const QString& value)
{
    char* answer = galaxy_prompt(text.toUtf8().constData(), value.toUtf8().constData());
    // Null means cancelled; an empty answer arrives as a block holding just the terminator.
    if (answer == nullptr) return std::nullopt;
    // fromUtf8 copies the bytes, so the block allocated by the script can be freed right after.
    const QString typed = QString::fromUtf8(answer);
    std::free(answer);
    return typed;
}

} // namespace galaxy
