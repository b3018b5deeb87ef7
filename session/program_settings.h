#pragma once
// The program's settings (the zoom chosen in the menu), kept by QSettings in an INI file of the
// user's configuration folder: $XDG_CONFIG_HOME (else ~/.config)/galaxy-rotation/
// galaxy-rotation.conf on Linux, the file QSettings would choose for the organisation and
// program name. QtCore only.
//
// QSettings reads its file the moment it is made, and a named pipe in its place would hold the
// start for ever (open() waits for a writer). So the file is looked at without opening it
// first: only a regular file (of at most kMaxSettingsFileBytes) or none at all is used.
// Anything else (a pipe, a folder, a device, a socket, a loop of links, a folder that may not be
// entered, a file far too large) is left alone, neither read nor written over: the program starts with its defaults, and what the user changes is kept in a
// scratch file for this run only.

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace galaxy {

// The largest settings file read: the program's own hold a few lines.
inline constexpr qint64 kMaxSettingsFileBytes = 64 * 1024;

// Where QSettings keeps the settings of `organization`/`application` for the user in its native
// format on Unix (an INI file ending in ".conf"); read and written as IniFormat at that path.
QString ProgramSettingsPath(const QString& organization, const QString& application);

class ProgramSettings {
public:
    // Where the settings are read when `path` may be read: the file at `path` alone, or
    // QSettings' own place for the application's organisation and name (set before), which is
    // `path` for the user (ProgramSettingsPath) with the administrator's presets below it.
    enum class Place { GivenFile, Native };

    // Looks at `path` and opens the settings as `place` says, or on a scratch file when `path`
    // is neither a regular file nor absent. Never blocks on what lies at `path`.
    explicit ProgramSettings(const QString& path, Place place = Place::GivenFile);

    QSettings& Settings() { return *settings_; }
    // Why the file at the path was left alone, in German (to tell the user), or nothing when the
    // settings are read from and written to it.
    const std::optional<QString>& Problem() const { return problem_; }

private:
    std::unique_ptr<QTemporaryDir> scratch_;
    std::unique_ptr<QSettings> settings_;
    std::optional<QString> problem_;
};

} // namespace galaxy
