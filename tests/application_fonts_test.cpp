// The fonts shipped beside the program where the system lacks them: when they are needed, what
// a folder of them adds, and that a missing folder or a file that is no font adds nothing.

#include <gtest/gtest.h>

#include <QFile>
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

} // namespace
} // namespace galaxy
