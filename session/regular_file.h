#pragma once
// Opening a file from anywhere for reading without ever blocking, and the reason in German when
// it cannot be: a file the user picks or names on the command line may be a named pipe (whose
// open() waits for a writer), a device, a socket or a folder, may lie behind a folder the user
// may not enter, a loop of symbolic links or a name too long. Only regular files are read;
// everything else is refused before any read, and each failure says what errno says. QtCore
// only; the checks use POSIX where there is POSIX.

#include <QFile>
#include <QString>

#include <memory>
#include <variant>

namespace galaxy {

// The open file (read-only), or the reason as a German phrase without the file's name, e.g.
// "Das ist eine benannte Pipe (FIFO), keine Datei" or "keine Berechtigung, einen Ordner auf dem
// Weg zur Datei zu öffnen". The kind is checked with stat() before the open, and again with
// fstat() on what was opened (O_NONBLOCK, so that a pipe put there in between cannot block
// either). The file stays non-blocking: a read of a file that the system calls regular but that
// waits for data (/proc/kmsg) fails at once instead of holding the window. Symbolic links are
// followed.
std::variant<std::unique_ptr<QFile>, QString> OpenRegularFile(const QString& path);

// What stat() finds at `path` (after symbolic links), without opening it: a regular file,
// nothing (ENOENT: no such file, though its folder may be there), or something else, with the
// German phrase why it cannot be read as a file (its kind, or PathErrorPhrase of stat's errno).
struct PathFound {
    enum Kind { Regular, Absent, Other };
    Kind kind = Other;
    QString problem;  // for Other
};
PathFound ExamineWithoutOpening(const QString& path);

// As ExamineWithoutOpening, and a regular file larger than `maxBytes` is refused too ("Die
// Datei ist größer als …"); so is one that reports no size (the files of /proc), as nothing
// tells how much reading it would take.
PathFound ExamineForReading(const QString& path, qint64 maxBytes);

// The German phrase for what errno `cause` of a call on a path says: no such file, no permission
// (`onFile`: for the file itself, else for a folder on the way), a loop of symbolic links, a name
// too long, a part of the path that is not a folder, a read-only file system. Anything else: the
// system's own description.
QString PathErrorPhrase(int cause, bool onFile = false);

} // namespace galaxy
