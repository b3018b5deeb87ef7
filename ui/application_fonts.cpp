#include "ui/application_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

#include "assets/picture_drawing.h"

namespace galaxy {

QString BundledFontFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fonts"));
}

bool BundledFontsNeeded(const QStringList& installedFamilies)
{
    return !installedFamilies.contains(pictures::kSansFamily, Qt::CaseInsensitive) ||
           !installedFamilies.contains(pictures::kSerifFamily, Qt::CaseInsensitive);
}

QStringList AddFontFolder(const QString& folder)
{
    QStringList added;
    if (folder.isEmpty()) return added;
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
        if (id < 0) continue;
        for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
            if (!added.contains(family)) added << family;
        }
    }
    return added;
}

QStringList AddBundledFontsIfMissing(const QString& folder)
{
    // The folder is looked for first: asking the font database for its families would load the
    // system's font configuration on the start's critical path, for nothing where there is none.
    if (folder.isEmpty() || !QDir(folder).exists()) return {};
    if (!BundledFontsNeeded(QFontDatabase::families())) return {};
    return AddFontFolder(folder);
}

} // namespace galaxy
