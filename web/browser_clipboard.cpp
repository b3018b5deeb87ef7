/*
 * Tells the user when a copied picture stays inside the page. A handler on the Qt clipboard's
 * change signal looks for an image in the new content, asks the browser through a small JavaScript
 * function whether it accepts pictures, and opens the window's problem dialog when it does not.
 */
#include "web/browser_clipboard.h"

#include <emscripten.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

#include "ui/main_window.h"
#include "ui/user_dialogs.h"

// clang-format off
EM_JS(int, galaxy_clipboard_takes_pictures, (), {
    return window.isSecureContext && navigator.clipboard && typeof ClipboardItem !== 'undefined'
               ? 1 : 0;
});
// clang-format on

namespace galaxy {

namespace {

// Why no picture reached the clipboard, in the program's language.
struct BrowserClipboardText {
    Q_DECLARE_TR_FUNCTIONS(BrowserClipboardText)
};

} // namespace

void ExplainRefusedClipboard(QWidget& programWindow)
{
    auto& window = static_cast<MainWindow&>(programWindow);
    // The window is also the context object, so the connection ends with it and the captured
    // reference is not used afterwards.
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &window, [&window] {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        // Copied text passes silently; the browser is asked only once an image is there.
        if (data == nullptr || !data->hasImage() || galaxy_clipboard_takes_pictures() != 0) return;
        window.Dialogs().showProblem(
            &window, BrowserClipboardText::tr("Der Browser lässt diese Seite keine Bilder in die "
                                              "Zwischenablage kopieren: Das geht nur, wenn die "
                                              "Seite über https:// oder von diesem Rechner "
                                              "(localhost) geladen wurde. Speichern Sie das "
                                              "Diagramm stattdessen mit „Datei“ › „Diagramm "
                                              "speichern (PNG) …“."));
    });
}

} // namespace galaxy
