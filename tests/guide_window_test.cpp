// The guides: "Hilfe → Anleitung" opens a window whose contents list the guide's sections and
// shows each chosen one; the Handreichung's Markdown becomes an A4 PDF whose text reads back.
// Each guide has its English version with the same sections, formulas and sources, and an
// English run shows that one.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "report/guide_document.h"
#include "ui/form1.h"
#include "ui/handout_commands.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/program_language.h"

namespace galaxy {
namespace {

// Cuts guide Markdown into titled sections and uses that same cut as the yardstick for the
// translations and for the help window. GuideSource gives the text for a guide name and a language
// code, and GuideSections splits it. The window tests trigger the menu action and compare the
// contents list and the shown text with those sections. The last test takes the uncut source
// through GuidePdf and reads the file back with pdftotext. Where an English run is needed, a
// ProgramLanguage object is held in scope while the work is done.
TEST(GuideSections, SplitAtTheSecondLevelHeadingsKeepingTheTitle)
{
    // The text before the first "##" belongs to the first section, so the sample gives two
    // sections and not three. "Zwei" has no blank line after its heading, which must not matter.
    const std::vector<GuideSection> s =
        GuideSections(QStringLiteral("# Titel\n\nVorwort\n\n## Eins\n\nText 1\n\n## Zwei\nText 2\n"));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].title, QStringLiteral("Eins"));
    EXPECT_TRUE(s[0].markdown.contains(QStringLiteral("Vorwort")));
    EXPECT_TRUE(s[0].markdown.contains(QStringLiteral("Text 1")));
    EXPECT_FALSE(s[0].markdown.contains(QStringLiteral("Text 2")));
    EXPECT_EQ(s[1].title, QStringLiteral("Zwei"));
    // An empty guide gives no section at all, not one with an empty title.
    EXPECT_TRUE(GuideSections(QString()).empty());
}

// What a translation of a guide must keep from the German text, section by section.
QStringList FormulasAndSources(const QString& markdown)
{
    // Marks are collected in the order of the list below, not of the text, and each at most once.
    // A section naming F5 before F1 therefore still equals one naming F1 first, so a translation
    // may reorder its sentences.
    QStringList kept;
    for (const char* mark : {"v = √(R · g)", "M = v² · R / G", "Σ(r) = Σ0 · e^(−r/a)", "I0(y) K0(y) − I1(y) K1(y)",
                             "ρ(r) = ρ0 / (1 + (r/rc)²)", "Freeman 1970", "Lelli, McGaugh & Schombert 2016",
                             "AJ 152, 157", "PRL 117, 201101", "Rubin, Ford & Thonnard 1980", "van Albada et al. 1985",
                             "NGC 3198", "BM42-NDVY", "*.galaxie", "galaxy-rotation_*.deb", "F1", "F5"}) {
        if (markdown.contains(QString::fromUtf8(mark))) kept << QString::fromUtf8(mark);
    }
    return kept;
}

TEST(EnglishGuides, EachGermanGuideHasItsEnglishOneWithTheSameSectionsFormulasAndSources)
{
    for (const QString& name : {QStringLiteral("anleitung"), QStringLiteral("handreichung")}) {
        SCOPED_TRACE(name.toStdString());
        const std::vector<GuideSection> german = GuideSections(GuideSource(name, LanguageCode(Language::German)));
        const std::vector<GuideSection> english = GuideSections(GuideSource(name, LanguageCode(Language::English)));
        // Two missing guides would have equal sizes and skip the loop, so emptiness is ruled out
        // first.
        ASSERT_FALSE(german.empty());
        ASSERT_EQ(english.size(), german.size());
        for (std::size_t i = 0; i < german.size(); ++i) {
            SCOPED_TRACE(german[i].title.toStdString());
            // Catches a section left untranslated; it also means that no heading may read the same
            // in both languages.
            EXPECT_NE(english[i].title, german[i].title);
            EXPECT_EQ(FormulasAndSources(english[i].markdown), FormulasAndSources(german[i].markdown));
            // The same tables, row for row.
            EXPECT_EQ(english[i].markdown.count(QStringLiteral("\n|")), german[i].markdown.count(QStringLiteral("\n|")));
        }
    }
}

TEST(HelpWindow, TheMenuOpensTheGuideWithItsContents)
{
    MainWindow w(2026);
    w.show();
    QApplication::processEvents();
    w.Actions().guide->trigger();
    HelpWindow* help = w.Handouts().Guide();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    QStringList titles;
    for (int i = 0; i < help->Contents().count(); ++i) titles << help->Contents().item(i)->text();
    for (const char* part : {"Die Teile des Fensters", "Messen", "Anpassen", "Eine Stunde aufbewahren",
                             "Vergleichen", "Tasten", "Rätselgalaxie"}) {
        // The list is searched for whole entries, so a title that merely contains "Messen" does
        // not count.
        EXPECT_TRUE(titles.contains(QString::fromUtf8(part))) << part;
    }
    ASSERT_TRUE(help->ShowSection(QStringLiteral("Tasten")));
    EXPECT_TRUE(help->Text().toPlainText().contains(QStringLiteral("Strg+P")));
    // This tells one section from the whole guide, as long as the word stands in some other
    // section.
    EXPECT_FALSE(help->Text().toPlainText().contains(QStringLiteral("Oberstufe")));
    EXPECT_FALSE(help->ShowSection(QStringLiteral("Gibt es nicht")));
    // Once made, the menu brings the same window back.
    w.Actions().guide->trigger();
    EXPECT_EQ(w.Handouts().Guide(), help);
}

TEST(HelpWindow, AnEnglishRunShowsTheEnglishGuide)
{
    // Declared before the window, so the language is set when the window is built and, as locals
    // go in reverse order, outlives it.
    const ProgramLanguage english(Language::English, QLocale(QStringLiteral("en_GB")));
    MainWindow w(2026);
    w.show();
    QApplication::processEvents();
    w.Actions().guide->trigger();
    HelpWindow* help = w.Handouts().Guide();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("User Guide – Galaxy Rotation"));
    const std::vector<GuideSection> sections = GuideSections(GuideSource(QStringLiteral("anleitung"), LanguageCode(Language::English)));
    // Stops here on a mismatch, because the loop indexes both lists by the same i and so checks
    // the order too.
    ASSERT_EQ(help->Contents().count(), static_cast<int>(sections.size()));
    for (int i = 0; i < help->Contents().count(); ++i) {
        EXPECT_EQ(help->Contents().item(i)->text(), sections[static_cast<std::size_t>(i)].title);
    }
    ASSERT_TRUE(help->ShowSection(QStringLiteral("Keys")));
    EXPECT_TRUE(help->Text().toPlainText().contains(QStringLiteral("Ctrl+P")));
    EXPECT_FALSE(help->ShowSection(QStringLiteral("Tasten")));
}

// The teacher's guide as the program writes it where the package's copy is missing, in each
// language: its lesson plans, answers and sources, and the footer in the guide's language.
TEST(TeacherGuide, ItsPdfReadsBackWithTheLessonPlansAndTheAnswers)
{
    // Without the tool the test is skipped, not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed";
    }
    struct Case {
        Language language;
        std::vector<const char*> parts;
    };
    // The footer is sought on page 2 without the total, so the guide may grow, but it must fill at
    // least two pages.
    const Case cases[] = {
        {Language::German, {"Stundenverlauf: 45 Minuten", "Stundenverlauf: 90 Minuten", "Fehlvorstellungen",
                            "Lösungen der Arbeitsblätter", "Lelli", "Installation", "Seite 2 von"}},
        {Language::English, {"Lesson plan: 45 minutes", "Lesson plan: 90 minutes", "misconceptions",
                             "Answers to the worksheets", "Lelli", "Installation", "R ≈ 2.2 a",
                             "Teacher's Guide · Page 2 of"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LanguageCode(c.language).toStdString());
        // Stays empty for German; for English it lasts until the end of this pass.
        std::optional<ProgramLanguage> english;
        if (c.language == Language::English) english.emplace(Language::English, QLocale(QStringLiteral("en_GB")));
        const TeacherGuide guide = TeacherGuideIn(LanguageCode(c.language));
        QTemporaryDir folder;
        const QString path = folder.filePath(guide.file);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GuidePdf(GuideSource(QStringLiteral("handreichung"), LanguageCode(c.language)), guide.title));
        // Closing flushes the buffered bytes before the other process opens the file.
        file.close();
        QProcess text;
        // The "-" sends the text to standard output instead of to a file.
        text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(60000));
        const QString read = QString::fromUtf8(text.readAllStandardOutput());
        for (const char* part : c.parts) {
            EXPECT_TRUE(read.contains(QString::fromUtf8(part))) << part;
        }
    }
}

} // namespace
} // namespace galaxy
