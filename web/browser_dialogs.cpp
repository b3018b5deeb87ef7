#include "web/browser_dialogs.h"

#include <emscripten.h>

#include <cstdlib>
#include <optional>

#include <QByteArray>
#include <QString>

#include "model/disc_seed.h"
#include "ui/main_window.h"
#include "ui/user_dialogs.h"
#include "widgets/error_report.h"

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

namespace {

void Alert(const QString& text)
{
    galaxy_alert(text.toUtf8().constData());
}

bool Confirm(const QString& text)
{
    return galaxy_confirm(text.toUtf8().constData()) != 0;
}

// The browser's dialogs have the buttons "OK" and "Abbrechen" in the browser's language: the
// text says what each one does.
UnsavedChoice AskToSaveChanges(QWidget*, const QString& fileName, int unsaved)
{
    const QString question = UnsavedMeasurementsQuestion(fileName, unsaved);
    if (Confirm(question + QStringLiteral("\n\nOK: speichern (als Download)\nAbbrechen: nicht "
                                          "speichern"))) {
        return UnsavedChoice::Save;
    }
    return Confirm(QStringLiteral("Die Messungen verwerfen?\n\nOK: verwerfen\nAbbrechen: zurück "
                                  "zum Programm"))
               ? UnsavedChoice::Discard
               : UnsavedChoice::Cancel;
}

bool AskToRecover(QWidget*, int measurements)
{
    const QString lost =
        measurements == 1
            ? QStringLiteral("Das Programm wurde beendet, ohne dass 1 Messung gespeichert war.")
            : QStringLiteral("Das Programm wurde beendet, ohne dass %1 Messungen gespeichert "
                             "waren.")
                  .arg(measurements);
    return Confirm(QStringLiteral("Die letzte Stunde wurde nicht gespeichert. "
                                  "Wiederherstellen?\n\n%1\n\nOK: wiederherstellen\n"
                                  "Abbrechen: verwerfen")
                       .arg(lost));
}

std::optional<std::uint32_t> AskForSeed(QWidget* parent, std::uint32_t current)
{
    const QString question =
        QStringLiteral("Startwert der Galaxie (0 bis %1).\nDer gleiche Startwert ergibt bei "
                       "gleicher Anfangsdichte und Skalenlänge auf jedem Rechner dieselbe "
                       "Galaxie.")
            .arg(kLargestDiscSeed);
    for (;;) {
        char* answer = galaxy_prompt(question.toUtf8().constData(),
                                     QByteArray::number(current).constData());
        if (answer == nullptr) return std::nullopt;
        const QString text = QString::fromUtf8(answer).trimmed();
        std::free(answer);
        bool ok = false;
        const qulonglong seed = text.toULongLong(&ok);
        if (ok && seed <= kLargestDiscSeed) return static_cast<std::uint32_t>(seed);
        Alert(QStringLiteral("„%1“ ist kein Startwert: erlaubt sind die ganzen Zahlen von 0 bis "
                             "%2.")
                  .arg(text)
                  .arg(kLargestDiscSeed));
        static_cast<void>(parent);
    }
}

} // namespace

void UseBrowserDialogs(QWidget& programWindow)
{
    UserDialogs& dialogs = static_cast<MainWindow&>(programWindow).Dialogs();
    dialogs.askToSaveChanges = AskToSaveChanges;
    dialogs.askToRecover = AskToRecover;
    dialogs.askForSeed = AskForSeed;
    dialogs.showProblem = [](QWidget*, const QString& message) { Alert(message); };
    dialogs.showResult = [](QWidget*, const QString& title, const QString& message) {
        Alert(title + QStringLiteral("\n\n") + message);
    };
    // An event that ended with an error (a press on the centre, a value out of range) says why
    // in the browser's dialog too; Qt's message box would wait in a nested event loop.
    SetErrorSink([](const QString& message) { Alert(message); });
}

} // namespace galaxy
