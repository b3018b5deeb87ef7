#pragma once
// Saving a file so that it is either wholly new or untouched: the bytes go to a temporary file
// beside it, which replaces the old one only once everything is written. A full disc, a quota or
// a crash half-way leaves the lesson or table that was there before. QtCore only.

#include <QByteArray>
#include <QString>
#include <optional>

namespace galaxy {

// Writes `bytes` as the whole content of the file at `path`. Nothing on success, otherwise the
// German message for the user naming the file (not its folder) and the reason in plain words,
// e.g. „Die Datei „x.csv“ konnte nicht gespeichert werden: keine Schreibberechtigung für den
// Ordner.“ Reasons told apart: no permission for the folder or the file, no permission for a
// folder on the way, a read-only file system, a full disc or a file too large, a folder that
// does not exist, a path through something that is not a folder, a loop of symbolic links, a
// name too long, a folder of that name; anything else with Qt's own description appended. The
// file is named as QuotedFileName names it. On failure no temporary file is left behind.
std::optional<QString> SaveAtomically(const QString& path, const QByteArray& bytes);

// Called once at the program's start, before any file is written: a write beyond the file size
// limit (RLIMIT_FSIZE, `ulimit -f`) then fails with EFBIG, which SaveAtomically reports as a
// full disc, instead of raising SIGXFSZ, whose default action ends the program with the lesson
// unsaved. Where the system has no such signal (Windows), nothing to do.
void LetWritesBeyondTheSizeLimitFail();

} // namespace galaxy
