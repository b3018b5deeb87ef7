// The guides: "Hilfe → Anleitung" opens a window whose contents list the guide's sections and
// shows each chosen one; the Handreichung's Markdown becomes an A4 PDF whose text reads back.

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

namespace galaxy {
namespace {

TEST(GuideSections, SplitAtTheSecondLevelHeadingsKeepingTheTitle)
{
    const std::vector<GuideSection> s =
        GuideSections(QStringLiteral("# Titel\n\nVorwort\n\n## Eins\n\nText 1\n\n## Zwei\nText 2\n"));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].title, QStringLiteral("Eins"));
    EXPECT_TRUE(s[0].markdown.contains(QStringLiteral("Vorwort")));
    EXPECT_TRUE(s[0].markdown.contains(QStringLiteral("Text 1")));
    EXPECT_FALSE(s[0].markdown.contains(QStringLiteral("Text 2")));
    EXPECT_EQ(s[1].title, QStringLiteral("Zwei"));
    EXPECT_TRUE(GuideSections(QString()).empty());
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
        EXPECT_TRUE(titles.contains(QString::fromUtf8(part))) << part;
    }
    ASSERT_TRUE(help->ShowSection(QStringLiteral("Tasten")));
    EXPECT_TRUE(help->Text().toPlainText().contains(QStringLiteral("Strg+P")));
    EXPECT_FALSE(help->Text().toPlainText().contains(QStringLiteral("Oberstufe")));
    EXPECT_FALSE(help->ShowSection(QStringLiteral("Gibt es nicht")));
    // Once made, the menu brings the same window back.
    w.Actions().guide->trigger();
    EXPECT_EQ(w.Handouts().Guide(), help);
}

TEST(TeacherGuide, ItsPdfReadsBackWithTheLessonPlansAndTheAnswers)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed";
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("h.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GuidePdf(GuideSource(QStringLiteral("handreichung")), kTeacherGuideTitle));
    file.close();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString read = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* part : {"Stundenverlauf: 45 Minuten", "Stundenverlauf: 90 Minuten", "Fehlvorstellungen",
                             "Lösungen der Arbeitsblätter", "Lelli", "Installation", "Seite 2 von"}) {
        EXPECT_TRUE(read.contains(QString::fromUtf8(part))) << part;
    }
}

} // namespace
} // namespace galaxy
