#include "web/browser_dialogs.h"

#include <optional>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QString>

#include "model/disc_seed.h"
#include "ui/main_window.h"
#include "ui/user_dialogs.h"
#include "web/browser_prompts.h"
#include "widgets/error_report.h"

namespace galaxy {

namespace {

// The browser's questions, in the program's language.
struct BrowserDialogsText {
    Q_DECLARE_TR_FUNCTIONS(BrowserDialogsText)
};

void Alert(const QString& text) { BrowserAlert(text); }

bool Confirm(const QString& text) { return BrowserConfirm(text); }

// The browser's dialogs have the buttons "OK" and "Abbrechen" in the browser's language: the
// text says what each one does.
UnsavedChoice AskToSaveChanges(QWidget*, const QString& fileName, int unsaved)
{
    const QString question = UnsavedMeasurementsQuestion(fileName, unsaved);
    if (Confirm(BrowserDialogsText::tr("%1\n\nOK: speichern (als Download)\nAbbrechen: nicht "
                                       "speichern")
                    .arg(question))) {
        return UnsavedChoice::Save;
    }
    return Confirm(BrowserDialogsText::tr("Die Messungen verwerfen?\n\nOK: verwerfen\nAbbrechen: "
                                          "zurück zum Programm"))
               ? UnsavedChoice::Discard
               : UnsavedChoice::Cancel;
}

// The lessons offered one after the other, newest first: the first accepted is restored, and
// the rest stay for the next start unless the user lets them go.
RecoveryChoice AskToRecover(QWidget*, const std::vector<LessonOffered>& lessons)
{
    RecoveryChoice choice;
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        const int unsaved = lessons[i].unsaved;
        const QString lost =
            unsaved == 1
                ? BrowserDialogsText::tr("Das Programm wurde beendet, ohne dass 1 Messung "
                                         "gespeichert war.")
                : BrowserDialogsText::tr("Das Programm wurde beendet, ohne dass %1 Messungen "
                                         "gespeichert waren.")
                      .arg(unsaved);
        const QString when =
            lessons[i].written.toString(BrowserDialogsText::tr("dd.MM.yyyy HH:mm"));
        if (Confirm(BrowserDialogsText::tr("Die letzte Stunde wurde nicht gespeichert. "
                                           "Wiederherstellen?\n\n%1 (zuletzt gesichert "
                                           "%2)\n\nOK: wiederherstellen\nAbbrechen: nicht diese")
                        .arg(lost, when))) {
            choice.restore = i;
            break;
        }
    }
    if (lessons.size() > 1) {
        choice.keepOthers = Confirm(
            BrowserDialogsText::tr("Die übrigen nicht gespeicherten Stunden für den nächsten "
                                   "Start aufheben?\n\nOK: aufheben\nAbbrechen: verwerfen"));
    } else if (!choice.restore) {
        choice.keepOthers = false;
    }
    return choice;
}

// "Speichern unter …", the safe choice, is what OK does; the file is replaced only after a
// second, explicit question.
UnsavedChoice AskToReplaceMeasurements(QWidget*, const QString& fileName, int inFile, int now,
                                       bool leaving)
{
    const QString question = ReplacedMeasurementsQuestion(fileName, inFile, now);
    if (Confirm(BrowserDialogsText::tr("%1\n\nOK: unter neuem Namen speichern (als "
                                       "Download)\nAbbrechen: weitere Wahl")
                    .arg(question))) {
        return UnsavedChoice::SaveAs;
    }
    // In one call: a file's name may hold a "%2" of its own.
    if (Confirm(BrowserDialogsText::tr("%1 wirklich durch die %2 jetzigen Messungen "
                                       "ersetzen?\n\nOK: ersetzen\nAbbrechen: nicht ersetzen")
                    .arg(fileName, QString::number(now)))) {
        return UnsavedChoice::Save;
    }
    if (leaving && Confirm(BrowserDialogsText::tr("Die Messungen verwerfen?\n\nOK: verwerfen\n"
                                                  "Abbrechen: zurück zum Programm"))) {
        return UnsavedChoice::Discard;
    }
    return UnsavedChoice::Cancel;
}

std::optional<std::uint32_t> AskForSeed(QWidget* parent, std::uint32_t current)
{
    const QString question =
        BrowserDialogsText::tr("Startwert der Galaxie (0 bis %1).\nDer gleiche Startwert ergibt "
                               "bei gleicher Anfangsdichte und Skalenlänge auf jedem Rechner "
                               "dieselbe Galaxie.")
            .arg(kLargestDiscSeed);
    for (;;) {
        const std::optional<QString> answer = BrowserPrompt(question, QString::number(current));
        if (!answer) return std::nullopt;
        const QString text = answer->trimmed();
        bool ok = false;
        const qulonglong seed = text.toULongLong(&ok);
        if (ok && seed <= kLargestDiscSeed) return static_cast<std::uint32_t>(seed);
        // In one call: what was typed may hold a "%2" of its own.
        Alert(BrowserDialogsText::tr("„%1“ ist kein Startwert: erlaubt sind die ganzen Zahlen "
                                     "von 0 bis %2.")
                  .arg(text, QString::number(kLargestDiscSeed)));
        static_cast<void>(parent);
    }
}

} // namespace

void UseBrowserDialogs(QWidget& programWindow)
{
    UserDialogs& dialogs = static_cast<MainWindow&>(programWindow).Dialogs();
    dialogs.askToSaveChanges = AskToSaveChanges;
    dialogs.askToRecover = AskToRecover;
    dialogs.askToReplaceMeasurements = AskToReplaceMeasurements;
    dialogs.askForSeed = AskForSeed;
    dialogs.showProblem = [](QWidget*, const QString& message) { Alert(message); };
    dialogs.showResult = [](QWidget*, const QString& title, const QString& message) {
        Alert(title + QStringLiteral("\n\n") + message);
    };
    // An event that ended with an error (a press on the centre, a value out of range) says why
    // in the browser's dialog too; Qt's message box would wait in a nested event loop.
    SetErrorSink([](const QString& message) { Alert(message); });
    // A page has no printer: the Messprotokoll is a PDF download there (README "Im Browser").
    const MenuActions& actions = static_cast<MainWindow&>(programWindow).Actions();
    if (actions.printReport != nullptr) actions.printReport->setVisible(false);
}

} // namespace galaxy
