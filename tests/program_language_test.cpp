// The program's language: which one a run speaks, how its numbers are written, and that the
// translations built into the program are found and put back.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "basics/shown_text.h"
#include "ui/program_language.h"

namespace galaxy {
namespace {

// Checks two kinds of language rule: functions that choose a language or number locale from their
// arguments, and the state a ProgramLanguage object puts in force while it lives. The table tests
// pass the desktop's locale in, so the machine's own locale doesn't matter. The stored choice goes
// through a settings file in a temporary folder. The lifetime test holds objects in inner blocks
// and looks at the same texts and separators after the first block ends. Filling placeholders
// needs none of this state.
TEST(ProgramLanguage, FollowsTheDesktopUnlessChosen)
{
    struct Row {
        const char* desktop;
        std::optional<Language> commandLine;
        std::optional<Language> kept;
        Language expected;
    };
    // The command line beats the kept choice, and the kept choice beats the desktop: en_GB with
    // German on the command line and English kept runs in German. With both left at nullopt the
    // desktop decides by its language, not its territory, so de_CH gives German, while fr_FR and C
    // fall back to English.
    const std::vector<Row> rows = {
        {"de_DE", std::nullopt, std::nullopt, Language::German},
        {"de_AT", std::nullopt, std::nullopt, Language::German},
        {"de_CH", std::nullopt, std::nullopt, Language::German},
        {"en_GB", std::nullopt, std::nullopt, Language::English},
        {"en_US", std::nullopt, std::nullopt, Language::English},
        {"fr_FR", std::nullopt, std::nullopt, Language::English},
        {"C", std::nullopt, std::nullopt, Language::English},
        {"de_DE", std::nullopt, Language::English, Language::English},
        {"en_GB", std::nullopt, Language::German, Language::German},
        {"en_GB", Language::German, Language::English, Language::German},
        {"de_DE", Language::English, Language::German, Language::English},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.desktop);
        EXPECT_EQ(LanguageForRun(row.commandLine, row.kept, QLocale(QString::fromLatin1(row.desktop))),
                  row.expected);
    }
}

TEST(ProgramLanguage, NumbersFollowTheDesktopInGermanAndEnglishConventionsInEnglish)
{
    struct Row {
        Language language;
        const char* desktop;
        const char* decimalPoint;
    };
    // German takes the desktop's own decimal point, hence "," for de_DE but "." for de_CH. English
    // writes "." even on a desktop that uses a comma, such as fr_FR.
    const std::vector<Row> rows = {
        {Language::German, "de_DE", ","},   {Language::German, "de_CH", "."},
        {Language::German, "en_US", "."},   {Language::German, "C", "."},
        {Language::English, "de_DE", "."},  {Language::English, "fr_FR", "."},
        {Language::English, "en_US", "."},  {Language::English, "tr_TR", "."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.desktop);
        EXPECT_EQ(NumberLocaleFor(row.language, QLocale(QString::fromLatin1(row.desktop))).decimalPoint(),
                  QString::fromLatin1(row.decimalPoint));
    }
    // A desktop that is already English keeps its territory; de_DE is replaced by British
    // conventions.
    EXPECT_EQ(NumberLocaleFor(Language::English, QLocale(QStringLiteral("en_US"))).territory(),
              QLocale::UnitedStates);
    EXPECT_EQ(NumberLocaleFor(Language::English, QLocale(QStringLiteral("de_DE"))).territory(),
              QLocale::UnitedKingdom);
}

TEST(ProgramLanguage, TheChoiceIsKeptAndAnUnknownOneFollowsTheDesktop)
{
    QTemporaryDir folder;
    // Declared after the folder, so it is destroyed first and can still write its file there.
    QSettings settings(folder.filePath(QStringLiteral("s.conf")), QSettings::IniFormat);
    EXPECT_EQ(LoadLanguageChoice(settings), std::nullopt);
    SaveLanguageChoice(settings, Language::English);
    EXPECT_EQ(LoadLanguageChoice(settings), Language::English);
    // Pins the key and value as stored: with another spelling, choices already on disk would no
    // longer load.
    EXPECT_EQ(settings.value(QStringLiteral("Ansicht/Sprache")).toString(), QStringLiteral("en"));
    SaveLanguageChoice(settings, std::nullopt);
    EXPECT_EQ(LoadLanguageChoice(settings), std::nullopt);
    // Written out, so that a preset for all users below it does not decide again.
    EXPECT_EQ(settings.value(QStringLiteral("Ansicht/Sprache")).toString(), QStringLiteral("desktop"));
    // A stored value must be a known code as it stands; "English" is not accepted for "en".
    for (const char* unknown : {"fr", "", "English", "1"}) {
        settings.setValue(QStringLiteral("Ansicht/Sprache"), QString::fromLatin1(unknown));
        EXPECT_EQ(LoadLanguageChoice(settings), std::nullopt) << unknown;
    }
}

TEST(ProgramLanguage, PutsTheTranslationsInForceAndBack)
{
    // QCoreApplication keeps a reference to argc and uses argv throughout its life, so these
    // locals must outlive app.
    int argc = 1;
    char name[] = "program_language_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const QLocale before = QLocale();
    {
        // English on a German desktop makes the text and the decimal point both differ from the
        // state outside the block.
        const ProgramLanguage english(Language::English, QLocale(QStringLiteral("de_DE")));
        EXPECT_EQ(RunningLanguage(), Language::English);
        EXPECT_EQ(QCoreApplication::translate("MainMenu", "&Datei"), QStringLiteral("&File"));
        // Qt's own buttons, and the core's texts through its lookup.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        EXPECT_EQ(ShownText("MainMenu", "&Datei"), "&File");
        EXPECT_EQ(ShownDecimalSeparator(), '.');
        EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral("."));
    }
    // The destructor has run: the German source texts come back untranslated.
    EXPECT_EQ(RunningLanguage(), Language::German);
    EXPECT_EQ(QCoreApplication::translate("MainMenu", "&Datei"), QStringLiteral("&Datei"));
    EXPECT_EQ(ShownText("MainMenu", "&Datei"), "&Datei");
    EXPECT_EQ(ShownDecimalSeparator(), ',');
    EXPECT_EQ(QLocale(), before);
    {
        const ProgramLanguage german(Language::German, QLocale(QStringLiteral("en_US")));
        EXPECT_EQ(QCoreApplication::translate("MainMenu", "&Datei"), QStringLiteral("&Datei"));
        // Qt's source texts are English and the program's are German, so here it is Qt's button
        // that needs a translation.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral("."));
        // The core's separator goes with the language, while QLocale goes with the desktop, so the
        // two differ in this block.
        EXPECT_EQ(ShownDecimalSeparator(), ',');
    }
}

TEST(ShownText, PlaceholdersTakeTheirValuesInOrder)
{
    struct Row {
        const char* pattern;
        std::vector<std::string> values;
        const char* expected;
    };
    // The number picks the value, so a translation may reorder them: "%2, dann %1" with a and b
    // gives "b, dann a". A number without a value, %0 and a bare % stay as written, and an
    // inserted "%2" is left alone.
    const std::vector<Row> rows = {
        {"%1 von %2 Messungen", {"3", "20"}, "3 von 20 Messungen"},
        {"%2, dann %1", {"a", "b"}, "b, dann a"},
        {"%1%1", {"x"}, "xx"},
        {"100 % und %3", {"a"}, "100 % und %3"},
        {"%0 und %", {"a"}, "%0 und %"},
        {"%1", {"%2"}, "%2"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ShownTextArg(row.pattern, row.values), row.expected) << row.pattern;
    }
}

} // namespace
} // namespace galaxy
