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
// Ordner.“ Reasons told apart: no permission for the folder or the file, a read-only disc, a
// full disc or a file too large, a folder that does not exist, a folder of that name; anything
// else with Qt's own description appended. On failure no temporary file is left behind.
std::optional<QString> SaveAtomically(const QString& path, const QByteArray& bytes);

} // namespace galaxy
