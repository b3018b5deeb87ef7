// "Über Galaxie-Rotation": beside the version, the physics' sources and the observed curves'
// licence, the copyright, the GPL's absence of warranty and where the licence text is. The test
// program is not installed, so it is the LICENSE file of the sources that the box names.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextBrowser>
#include <QTimer>

#include <vector>

#include "ui/command_line.h"
#include "ui/main_window.h"
#include "ui/program_language.h"

namespace galaxy {
namespace {

// The box's text, read while it is open, then the box closed.
QString AboutText(MainWindow& window)
{
    QString text;
    bool seen = false;
    QTimer::singleShot(0, &window, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen = true;
        text = box->text();
        box->accept();
    });
    window.ShowAbout();
    EXPECT_TRUE(seen) << "no message box open";
    return text;
}

// The texts each test looks for, in each language the program speaks: the numbers with the
// decimal separator of the language.
struct Spoken {
    Language language;
    const char* desktop;
    const char* name;
    std::vector<QString> about;     // parts of the about box
    const char* helpMenu;
    const char* measuringItem;
    const char* measuringTitle;
    std::vector<QString> measuring; // parts of "Wie das Programm misst"
};

const std::vector<Spoken>& Languages()
{
    static const std::vector<Spoken> rows = {
        {Language::German, "de_DE", "German",
         {QStringLiteral("Galaxie-Rotation ") + ProgramVersion(),
          QStringLiteral("Copyright © 2026 die Autoren von galaxy-rotation."),
          QStringLiteral("GPL-3.0-or-later"),
          QStringLiteral("Für das Programm besteht keinerlei Gewährleistung, soweit das Gesetz "
                         "es zulässt."),
          QStringLiteral("Datei LICENSE"), QStringLiteral("SPARC-Datenbank"),
          QStringLiteral("Lizenz CC BY 4.0."),
          // What the force sum does and where 1 kpc comes from, said truthfully.
          QStringLiteral("weiter als 0,444 kpc"), QStringLiteral("0,003 % über dem der IAU 2015"),
          QStringLiteral("1,509 Millionen Sonnenmassen")},
         "&Hilfe", "&Wie das Programm misst", "Wie das Programm misst",
         {QStringLiteral("weiter als 0,444 kpc"),
          QStringLiteral("K = 1 + 0,35 · Σ0 · (1,16 / 1,37) · e−R/a"),
          QStringLiteral("um 11 % schnellere Geschwindigkeiten bei 0,9 kpc"),
          QStringLiteral("1,509 Millionen Sonnenmassen")}},
        {Language::English, "en_GB", "English",
         {QStringLiteral("Galaxy Rotation ") + ProgramVersion(),
          QStringLiteral("Copyright © 2026 the authors of galaxy-rotation."),
          QStringLiteral("GPL-3.0-or-later"),
          QStringLiteral("The program comes with no warranty, to the extent permitted by law."),
          QStringLiteral("file LICENSE"), QStringLiteral("SPARC database"),
          QStringLiteral("licence CC BY 4.0."), QStringLiteral("more than 0.444 kpc"),
          QStringLiteral("0.003 % above that of the IAU 2015"),
          QStringLiteral("1.509 million solar masses")},
         "&Help", "&How the Program Measures", "How the Program Measures",
         {QStringLiteral("more than 0.444 kpc"),
          QStringLiteral("K = 1 + 0.35 · Σ0 · (1.16 / 1.37) · e−R/a"),
          QStringLiteral("speeds 11 % faster at 0.9 kpc"),
          QStringLiteral("1.509 million solar masses")}},
    };
    return rows;
}

class InEachLanguage : public ::testing::TestWithParam<std::size_t> {
protected:
    const Spoken& Row() const { return Languages()[GetParam()]; }
    ProgramLanguage language_{Row().language, QLocale(QString::fromLatin1(Row().desktop))};
};

TEST_P(InEachLanguage, AboutBoxNamesCopyrightWarrantyAndWhereTheLicenceIs)
{
    MainWindow window(4711);
    const QString text = AboutText(window);
    for (const QString& part : Row().about) {
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
    }
}

// "Hilfe → Wie das Programm misst": a window of its own, not modal, with the rule of the force
// sum, the correction K with its formula and the figures of the start disc.
TEST_P(InEachLanguage, TheHelpMenuOpensThePageWithTheForceRule)
{
    MainWindow window(4711);
    window.show();
    QAction* action = nullptr;
    for (QAction* a : window.menuBar()->actions()) {
        if (a->text() != QString::fromUtf8(Row().helpMenu)) continue;
        for (QAction* item : a->menu()->actions()) {
            if (item->text() == QString::fromUtf8(Row().measuringItem)) action = item;
        }
    }
    ASSERT_NE(action, nullptr);
    action->trigger();
    auto* page = window.findChild<QDialog*>(QStringLiteral("MeasuringHelp"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(page->isModal());
    EXPECT_EQ(page->windowTitle(), QString::fromUtf8(Row().measuringTitle));
    const QString text = page->findChild<QTextBrowser*>()->toPlainText();
    for (const QString& part : Row().measuring) {
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
    }
    // A second call brings the same page to the front.
    action->trigger();
    EXPECT_EQ(window.findChildren<QDialog*>(QStringLiteral("MeasuringHelp")).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Both, InEachLanguage, ::testing::Values(0, 1),
                         [](const auto& info) { return Languages()[info.param].name; });

} // namespace
} // namespace galaxy
