#include "session/program_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "session/quoted_text.h"
#include "session/regular_file.h"

namespace galaxy {

namespace {

// The phrases of settings that are not read, in the program's language.
struct ProgramSettingsText {
    Q_DECLARE_TR_FUNCTIONS(ProgramSettingsText)
};

} // namespace

QString ProgramSettingsPath(const QString& organization, const QString& application)
{
    // QSettings' own choice for its native format in the user scope, which on Unix is an INI
    // file: the generic configuration folder, the organisation's folder, the program's name
    // with ".conf". So the settings kept by earlier versions are read on.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(organization + QLatin1Char('/') + application + QStringLiteral(".conf"));
}

ProgramSettings::ProgramSettings(const QString& path, Place place)
{
    // QSettings reads the whole file at once, on the window's thread: a settings file of the
    // program's is a few lines, so anything this large is not one.
    PathFound found = ExamineWithoutOpening(path);
    if (found.kind == PathFound::Regular && QFileInfo(path).size() > kMaxSettingsFileBytes) {
        found.kind = PathFound::Other;
        found.problem = ProgramSettingsText::tr("Die Datei ist größer als %1 KiB")
                            .arg(kMaxSettingsFileBytes / 1024);
    }
    if (found.kind == PathFound::Regular || found.kind == PathFound::Absent) {
        if (place == Place::Native) {
            // QSettings' own place, with the administrator's presets below the user's
            // (/etc/xdg/galaxy-rotation/, or $XDG_CONFIG_DIRS) and the registry on Windows.
            settings_ = std::make_unique<QSettings>();
        } else {
            settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
        }
        return;
    }
    problem_ = ProgramSettingsText::tr("Die Einstellungen %1 werden nicht gelesen und nicht "
                                       "überschrieben: %2. Das Programm beginnt mit seinen "
                                       "Voreinstellungen.")
                   .arg(QuotedText(QDir::toNativeSeparators(path)), found.problem);
    scratch_ = std::make_unique<QTemporaryDir>();
    // Without a scratch folder (none writable), an empty name: QSettings then keeps the values
    // in memory and fails to write them, which is all this run needs.
    const QString scratchFile = scratch_->isValid()
                                    ? scratch_->filePath(QStringLiteral("settings.conf"))
                                    : QString();
    settings_ = std::make_unique<QSettings>(scratchFile, QSettings::IniFormat);
}

} // namespace galaxy
