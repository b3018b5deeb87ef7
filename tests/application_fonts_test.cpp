// The fonts shipped beside the program where the system lacks them: when they are needed, what
// a folder of them adds, that a missing folder or a file that is no font adds nothing, and that
// the menus and dialogs take the program's font where the theme names one the system cannot show.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>

#include "assets/picture_drawing.h"
#include "ui/application_fonts.h"

namespace galaxy {
namespace {

TEST(ApplicationFonts, AreNeededWhereEitherFamilyOfTheLayoutIsMissing)
{
    const QString sans = pictures::kSansFamily;
    const QString serif = pictures::kSerifFamily;
    const struct {
        const char* what;
        QStringList installed;
        bool needed;
    } cases[] = {
        {"both installed", {QStringLiteral("Arial"), sans, serif}, false},
        {"named in other letter case", {sans.toLower(), serif.toUpper()}, false},
        {"sans missing", {QStringLiteral("Arial"), serif}, true},
        {"serif missing", {sans, QStringLiteral("Times New Roman")}, true},
        {"no fonts at all", {}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BundledFontsNeeded(c.installed), c.needed) << c.what;
    }
}

TEST(ApplicationFonts, AFolderAddsItsFontsOnceAndSkipsWhatIsNoFont)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString system = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
    for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                             "LiberationSerif-Regular.ttf"}) {
        ASSERT_TRUE(QFile::copy(system + QLatin1String(file), folder.filePath(QLatin1String(file))))
            << file;
    }
    QFile broken(folder.filePath(QStringLiteral("kaputt.ttf")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("keine Schrift");
    broken.close();

    const QStringList added = AddFontFolder(folder.path());
    EXPECT_EQ(added, (QStringList{pictures::kSansFamily, pictures::kSerifFamily}));
}

TEST(ApplicationFonts, AMissingFolderAddsNothing)
{
    EXPECT_TRUE(AddFontFolder(QString()).isEmpty());
    EXPECT_TRUE(AddBundledFontsIfMissing(QStringLiteral("/nonexistent/fonts")).isEmpty());
    EXPECT_TRUE(AddBundledFontsIfMissing(QString()).isEmpty());
}

TEST(ApplicationFonts, AFamilyIsUsableWhereItIsInstalledAndNoAliasOfTheSystems)
{
    const QStringList installed{QStringLiteral("Segoe UI"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("MS Shell Dlg 2")};
    const struct {
        const char* family;
        bool usable;
    } cases[] = {
        {"Segoe UI", true},
        {"segoe ui", true},
        {"Tahoma", false},           // Wine's dialog face, not installed
        {"MS Shell Dlg 2", false},   // listed by Windows, but an alias for another face
        {"ms shell dlg", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FamilyUsable(QString::fromLatin1(c.family), installed), c.usable) << c.family;
    }
}

// The fonts a platform theme gives some classes, as Windows' does under Wine, set by hand: one the
// system lacks, one it has, and a class left without a font of its own.
TEST(ApplicationFonts, ThemeFontsTheSystemCannotShowGiveWayToTheProgramsFont)
{
    const QFont before = QApplication::font();
    QFont program(pictures::kSansFamily);
    program.setPixelSize(11);
    QApplication::setFont(program);
    QFont missing(QStringLiteral("MS Shell Dlg 2"));
    missing.setPointSize(9);
    QFont installed(pictures::kSerifFamily);
    installed.setPointSize(10);
    QApplication::setFont(missing, "QMenu");
    QApplication::setFont(missing, "QMessageBox");
    QApplication::setFont(installed, "QListView");

    const QStringList replaced = ReplaceUnusableThemeFonts(program);
    EXPECT_EQ(replaced, (QStringList{QStringLiteral("QMenu"), QStringLiteral("QMessageBox")}));
    QMenu menu;
    QMessageBox box;
    EXPECT_EQ(menu.font().family(), program.family());
    EXPECT_EQ(menu.font().pixelSize(), 11);
    EXPECT_EQ(box.font().family(), program.family());
    EXPECT_EQ(QApplication::font("QListView"), installed) << "a face the system has is kept";
    EXPECT_TRUE(ReplaceUnusableThemeFonts(program).isEmpty()) << "nothing left to replace";
    QApplication::setFont(before);
}

// The theme gives its fonts anew on a change of theme (Windows' settings changed while the
// program runs): the program's font comes back.
TEST(ApplicationFonts, AChangeOfThemeBringsTheProgramsFontBack)
{
    const QFont before = QApplication::font();
    QFont program(pictures::kSansFamily);
    program.setPixelSize(11);
    QApplication::setFont(program);
    KeepProgramFontWhereThemeFontsUnusable(program);
    QApplication::setFont(QFont(QStringLiteral("MS Shell Dlg")), "QMenuBar");  // the theme, anew
    ASSERT_NE(QApplication::font("QMenuBar").family(), program.family());
    QMenu menu;
    QEvent change(QEvent::ThemeChange);
    QApplication::sendEvent(&menu, &change);
    EXPECT_EQ(QApplication::font("QMenuBar").family(), program.family());
    QApplication::setFont(before);
}

} // namespace
} // namespace galaxy
