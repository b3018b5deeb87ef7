#pragma once
// The questions the menu commands ask the user: which file, whether to keep changes, which
// seed, and the messages they show. Each is a replaceable function, so that the window's tests
// answer them instead of a person; the defaults are Qt's dialogs in the run's language. Their messages are
// plain text (Qt::PlainText): they quote file names and contents, which may hold markup.

#include <functional>
#include <optional>
#include <vector>

#include <QDateTime>

#include <QByteArray>
#include <QString>

class QWidget;

namespace galaxy {

enum class UnsavedChoice { Save, SaveAs, Discard, Cancel };

// One file type of a dialog: its name in the run's language and its extension, e.g.
// "Galaxie-Sitzungen", "galaxie".
struct FileKind {
    QString name;
    QString extension;
};

// A lesson offered back after a crash.
struct LessonOffered {
    QDateTime written;
    int unsaved = 0;  // measurements in no file
};
struct RecoveryChoice {
    std::optional<std::size_t> restore;  // the index of the lesson restored
    bool keepOthers = true;              // the others wait for the next start; else they go
};

struct UserDialogs {
    // The file to open, or an empty text when the user cancelled. `folder` is where to start.
    std::function<QString(QWidget* parent, const QString& title, const QString& folder,
                          const FileKind& kind)>
        chooseFileToOpen;
    // The file to write to, starting with `suggested` (a whole path); the kind's extension is
    // added when the name has none. An existing file is only chosen after the user agreed to
    // replace it. Empty when cancelled.
    std::function<QString(QWidget* parent, const QString& title, const QString& suggested,
                          const FileKind& kind)>
        chooseFileToSave;
    // "Änderungen speichern?": `unsaved` measurements are in no file and would be lost (0: other
    // changes only); `fileName` is the lesson's file, empty when it has none yet.
    std::function<UnsavedChoice(QWidget* parent, const QString& fileName, int unsaved)>
        askToSaveChanges;
    // Saving would replace `inFile` measurements of the file `fileName` by the lesson's `now`:
    // "Speichern unter …" (the default, which keeps the file), "Speichern", when the lesson is
    // being left "Verwerfen", and "Abbrechen".
    std::function<UnsavedChoice(QWidget* parent, const QString& fileName, int inFile, int now,
                                bool leaving)>
        askToReplaceMeasurements;
    // „Die letzte Stunde wurde nicht gespeichert. Wiederherstellen?“ for the lessons that
    // crashes or logouts ended, newest first, each with when it was last written and how many
    // of its measurements are in no file: which one to restore, if any, and whether the others
    // wait for the next start or go.
    std::function<RecoveryChoice(QWidget* parent, const std::vector<LessonOffered>& lessons)>
        askToRecover;
    // A new seed, starting from `current`; nothing when cancelled.
    std::function<std::optional<std::uint32_t>(QWidget* parent, std::uint32_t current)> askForSeed;
    // A failure the user must read.
    std::function<void(QWidget* parent, const QString& message)> showProblem;
    // A result the user reads, e.g. of a fit.
    std::function<void(QWidget* parent, const QString& title, const QString& message)> showResult;
    // A file the user chose has just been written with these bytes. Empty on the desktop, where
    // the file is where they chose it; a browser hands it over as a download.
    std::function<void(const QString& path, const QByteArray& bytes)> handOver;
};

// The question's text: how many measurements would be lost, and where they would be saved.
QString UnsavedMeasurementsQuestion(const QString& fileName, int unsaved);
// „In „stunde1.galaxie“ stehen 20 Messungen; gespeichert würden die 3 jetzigen.“
QString ReplacedMeasurementsQuestion(const QString& fileName, int inFile, int now);

// Qt's file dialogs, message boxes and input dialog.
UserDialogs StandardDialogs();

} // namespace galaxy
