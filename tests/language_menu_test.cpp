// "Ansicht → Sprache": a language picked from the menu is kept for the next start, the menu shows
// what is kept, and the window says that the change waits for the next start only when that
// start will speak other than this run; settings that cannot be written are said to be so.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "ui/main_menu.h"
#include "ui/main_window.h"
#include "ui/program_language.h"
#include "ui/window_keeper.h"

namespace galaxy {
namespace {

// Triggers the language entries in the menu of a real window, with the settings in a temporary
// folder, and checks the entry's mark, the choice kept and what the user is told. Listen diverts
// the window's dialogs into a Told, so a message is recorded instead of waiting for a click; it
// has to be called before the first trigger. EntryFor finds the menu entry for a choice, where no
// choice stands for the desktop's language.
struct Told {
    QStringList results;
    QStringList problems;
};

// The callbacks hold told by reference, so it must be alive whenever an entry is triggered.
void Listen(MainWindow& window, Told& told)
{
    window.Dialogs().showResult = [&told](QWidget*, const QString&, const QString& m) {
        told.results << m;
    };
    window.Dialogs().showProblem = [&told](QWidget*, const QString& m) { told.problems << m; };
}

QAction* EntryFor(const MenuActions& a, std::optional<Language> choice)
{
    if (!choice) return a.languageDesktop;
    // Whatever is not German ends at the English entry; a third language would need its own branch
    // here.
    return *choice == Language::German ? a.languageGerman : a.languageEnglish;
}

TEST(LanguageMenu, APickIsKeptAndSaidWhenTheNextStartSpeaksOtherwise)
{
    // Folder, settings and keeper are declared in this order so that they are destroyed in
    // reverse, the folder last.
    QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("settings.conf")), QSettings::IniFormat);
    WindowKeeper keeper(4711, nullptr, ZoomChoice{false, 100}, settings);
    keeper.Show();
    Told told;
    Listen(keeper.Window(), told);
    const MenuActions& a = keeper.Window().Actions();
    EXPECT_TRUE(a.languageDesktop->isChecked()) << "nothing chosen yet";
    EXPECT_EQ(a.languageGerman->text(), QStringLiteral("Deutsch"));
    EXPECT_EQ(a.languageEnglish->text(), QStringLiteral("English"));

    // This run speaks German (no other language is in force in the test).
    for (const std::optional<Language> choice :
         {std::optional<Language>(Language::English), std::optional<Language>(Language::German),
          std::optional<Language>(), std::optional<Language>(Language::English)}) {
        const qsizetype before = told.results.size();
        EntryFor(a, choice)->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(EntryFor(a, choice)->isChecked());
        // QSettings objects on one file within a process see each other's changes at once, so no
        // sync is needed before reading.
        QSettings reread(settings.fileName(), QSettings::IniFormat);
        EXPECT_EQ(LoadLanguageChoice(reread), choice);
        // With nothing chosen the result depends on the machine's locale, so the expectation is
        // computed rather than written down.
        const bool changes = LanguageForRun(std::nullopt, choice, QLocale::system()) != Language::German;
        // The messages pile up over the loop: the first pick, English, takes the count from 0 to
        // 1, and German leaves it at 1.
        ASSERT_EQ(told.results.size(), before + (changes ? 1 : 0));
        if (changes) {
            EXPECT_EQ(told.results.constLast(),
                      QStringLiteral("Die Sprache wechselt beim nächsten Start des Programms."));
        }
    }
    EXPECT_TRUE(told.problems.isEmpty()) << told.problems.join('\n').toStdString();
}

TEST(LanguageMenu, TheKeptChoiceIsShownInTheMenuOfTheNextRun)
{
    QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("settings.conf")), QSettings::IniFormat);
    // Saved before the keeper exists, so the check mark can only come from the settings.
    SaveLanguageChoice(settings, Language::English);
    WindowKeeper keeper(4711, nullptr, ZoomChoice{false, 100}, settings);
    keeper.Show();
    EXPECT_TRUE(keeper.Window().Actions().languageEnglish->isChecked());
    EXPECT_FALSE(keeper.Window().Actions().languageDesktop->isChecked());
}

TEST(LanguageMenu, SettingsThatCannotBeWrittenAreSaidToBeSo)
{
    QTemporaryDir folder;
    // A plain file stands where the settings path needs a folder, so the write fails whatever
    // rights the user has.
    QFile blocker(folder.filePath(QStringLiteral("kein-ordner")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettings settings(folder.filePath(QStringLiteral("kein-ordner/settings.conf")), QSettings::IniFormat);
    WindowKeeper keeper(4711, nullptr, ZoomChoice{false, 100}, settings);
    keeper.Show();
    Told told;
    Listen(keeper.Window(), told);
    keeper.Window().Actions().languageEnglish->trigger();
    QApplication::processEvents();
    ASSERT_EQ(told.problems.size(), 1);
    EXPECT_TRUE(told.problems[0].startsWith(
        QStringLiteral("Die gewählte Sprache lässt sich nicht für den nächsten Start behalten.")))
        << told.problems[0].toStdString();
    // A choice that was not kept must not be announced as a change at the next start.
    EXPECT_TRUE(told.results.isEmpty());
}

} // namespace
} // namespace galaxy
