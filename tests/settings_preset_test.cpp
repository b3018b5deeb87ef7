// The system-wide preset administrators write for every user of a machine: the zoom in
// galaxy-rotation/galaxy-rotation.conf below one of the XDG configuration folders (/etc/xdg
// unless XDG_CONFIG_DIRS names others), read through QSettings' system scope under the program's
// names, and overridden by the user's own file as soon as the user chooses a zoom.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ui/zoom.h"

namespace galaxy {
namespace {

void WriteFile(const QString& path, const QByteArray& text)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path())) << path.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(text), text.size());
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// As the program reads the choice: the default QSettings under the names ui/program.cpp gives.
ZoomChoice ChoiceAsTheProgramReadsIt()
{
    QSettings settings;
    return LoadZoomChoice(settings);
}

TEST(SettingsPreset, SystemFileIsReadAndTheUsersOwnChoiceOverridesIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString first = folder.filePath(QStringLiteral("xdg-first"));
    const QString second = folder.filePath(QStringLiteral("xdg-second"));
    const QString home = folder.filePath(QStringLiteral("home-config"));
    // Read once by QSettings, at its first use; so set for the whole test before it.
    qputenv("XDG_CONFIG_DIRS", (first + QLatin1Char(':') + second).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.toLocal8Bit());
    QCoreApplication::setOrganizationName(QStringLiteral("galaxy-rotation"));
    QCoreApplication::setApplicationName(QStringLiteral("galaxy-rotation"));
    const QString file = QStringLiteral("/galaxy-rotation/galaxy-rotation.conf");

    EXPECT_TRUE(ChoiceAsTheProgramReadsIt().automatic) << "no file: the automatic step";

    WriteFile(second + file, "[Ansicht]\nVergroesserung=200\n");
    ZoomChoice choice = ChoiceAsTheProgramReadsIt();
    EXPECT_FALSE(choice.automatic) << "the preset in the second XDG folder";
    EXPECT_EQ(choice.percent, 200);

    // The folders are read in the order XDG_CONFIG_DIRS names them.
    WriteFile(first + file, "[Ansicht]\nVergroesserung=150\n");
    choice = ChoiceAsTheProgramReadsIt();
    EXPECT_FALSE(choice.automatic);
    EXPECT_EQ(choice.percent, 150);

    // A user's file without the key leaves the preset in force.
    WriteFile(home + file, "[Andere]\nSchluessel=1\n");
    EXPECT_EQ(ChoiceAsTheProgramReadsIt().percent, 150);

    // The user's choice in the menu goes to the user's file and wins, "Automatisch" included;
    // the preset stays as the administrator wrote it.
    const QByteArray preset = ReadFile(first + file);
    {
        QSettings settings;
        SaveZoomChoice(settings, ZoomChoice{});
    }
    EXPECT_TRUE(ChoiceAsTheProgramReadsIt().automatic) << ReadFile(home + file).toStdString();
    {
        QSettings settings;
        SaveZoomChoice(settings, ZoomChoice{false, 300});
    }
    choice = ChoiceAsTheProgramReadsIt();
    EXPECT_FALSE(choice.automatic);
    EXPECT_EQ(choice.percent, 300);
    EXPECT_EQ(ReadFile(first + file), preset);
    EXPECT_TRUE(ReadFile(home + file).contains("Vergroesserung=300"));
}

} // namespace
} // namespace galaxy
