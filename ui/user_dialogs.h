#pragma once
// The questions the menu commands ask the user: which file, whether to keep changes, which
// seed, and the messages they show. Each is a replaceable function, so that the window's tests
// answer them instead of a person; the defaults are Qt's dialogs in German. Their messages are
// plain text (Qt::PlainText): they quote file names and contents, which may hold markup.

#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>

class QWidget;

namespace galaxy {

enum class UnsavedChoice { Save, Discard, Cancel };

// One file type of a dialog: its German name and extension, e.g. "Galaxie-Sitzungen", "galaxie".
struct FileKind {
    QString name;
    QString extension;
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
    // "Änderungen speichern?": `unsaved` measurements (at least 1) are in no file and would be
    // lost; `fileName` is the lesson's file, empty when it has none yet.
    std::function<UnsavedChoice(QWidget* parent, const QString& fileName, int unsaved)>
        askToSaveChanges;
    // „Die letzte Stunde wurde nicht gespeichert. Wiederherstellen?“ for a lesson of `measurements`
    // measurements that a crash or a logout ended: true for "Wiederherstellen".
    std::function<bool(QWidget* parent, int measurements)> askToRecover;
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

// Qt's file dialogs, message boxes and input dialog.
UserDialogs StandardDialogs();

} // namespace galaxy
