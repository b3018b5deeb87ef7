#include "ui/application_fonts.h"

#include <optional>

#include <QApplication>
#include <QDir>
#include <QEvent>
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

const QStringList& ThemedWidgetClasses()
{
    static const QStringList classes{
        QStringLiteral("QMenu"),         QStringLiteral("QMenuBar"),
        QStringLiteral("QMenuItem"),     QStringLiteral("QMessageBox"),
        QStringLiteral("QLabel"),        QStringLiteral("QTipLabel"),
        QStringLiteral("QStatusBar"),    QStringLiteral("QPushButton"),
        QStringLiteral("QCheckBox"),     QStringLiteral("QRadioButton"),
        QStringLiteral("QToolButton"),   QStringLiteral("QAbstractItemView"),
        QStringLiteral("QListView"),     QStringLiteral("QHeaderView"),
        QStringLiteral("QComboMenuItem"), QStringLiteral("QComboLineEdit"),
        QStringLiteral("QDockWidgetTitle"), QStringLiteral("QMdiSubWindowTitleBar"),
        QStringLiteral("QSmallFont"),    QStringLiteral("QMiniFont"),
    };
    return classes;
}

bool FamilyUsable(const QString& family, const QStringList& installedFamilies)
{
    for (const char* alias : {"MS Shell Dlg", "MS Shell Dlg 2"}) {
        if (family.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0) return false;
    }
    return !family.isEmpty() && installedFamilies.contains(family, Qt::CaseInsensitive);
}

QStringList ReplaceUnusableThemeFonts(const QFont& programFont)
{
    QStringList replaced;
    std::optional<QStringList> installedFamilies;
    for (const QString& name : ThemedWidgetClasses()) {
        const QByteArray className = name.toLatin1();
        const QFont themed = QApplication::font(className.constData());
        // A class without a font of its own answers with the application's, already the program's.
        if (themed == QApplication::font()) continue;
        if (!installedFamilies) installedFamilies = QFontDatabase::families();
        if (FamilyUsable(themed.family(), *installedFamilies)) continue;
        QApplication::setFont(programFont, className.constData());
        replaced << name;
    }
    return replaced;
}

namespace {

// Qt gives the themed classes the theme's fonts anew whenever the platform reports a change of
// theme (a Windows user changing the display settings while the program runs), before it tells
// the windows with ThemeChange: then the program's font comes back where the theme's cannot be
// shown.
class ThemeFontWatch : public QObject {
public:
    ThemeFontWatch(const QFont& programFont, QObject* parent) : QObject(parent), font_(programFont) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ThemeChange && !replacing_) {
            replacing_ = true;
            ReplaceUnusableThemeFonts(font_);
            replacing_ = false;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QFont font_;
    bool replacing_ = false;
};

} // namespace

void KeepProgramFontWhereThemeFontsUnusable(const QFont& programFont)
{
    ReplaceUnusableThemeFonts(programFont);
    qApp->installEventFilter(new ThemeFontWatch(programFont, qApp));
}

} // namespace galaxy
