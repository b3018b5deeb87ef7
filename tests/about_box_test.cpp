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

#include "ui/command_line.h"
#include "ui/main_window.h"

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

TEST(AboutBox, NamesCopyrightWarrantyAndWhereTheLicenceIs)
{
    MainWindow window(4711);
    const QString text = AboutText(window);
    for (const QString& part : {
             QStringLiteral("Galaxie-Rotation ") + ProgramVersion(),
             QStringLiteral("Copyright © 2026 die Autoren von galaxy-rotation."),
             QStringLiteral("GPL-3.0-or-later"),
             QStringLiteral("Für das Programm besteht keinerlei Gewährleistung, soweit das Gesetz "
                            "es zulässt."),
             QStringLiteral("Datei LICENSE"),
             QStringLiteral("SPARC-Datenbank"),
             QStringLiteral("Lizenz CC BY 4.0."),
             // What the force sum does and where 1 kpc comes from, said truthfully.
             QStringLiteral("weiter als 0,444 kpc"),
             QStringLiteral("0,003 % über dem der IAU 2015"),
             QStringLiteral("1,509 Millionen Sonnenmassen"),
         }) {
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
    }
}

// "Hilfe → Wie das Programm misst": a window of its own, not modal, with the rule of the force
// sum, the correction K with its formula and the figures of the start disc.
TEST(MeasuringHelp, TheHelpMenuOpensThePageWithTheForceRule)
{
    MainWindow window(4711);
    window.show();
    QAction* action = nullptr;
    for (QAction* a : window.menuBar()->actions()) {
        if (a->text() != QStringLiteral("&Hilfe")) continue;
        for (QAction* item : a->menu()->actions()) {
            if (item->text() == QStringLiteral("&Wie das Programm misst")) action = item;
        }
    }
    ASSERT_NE(action, nullptr);
    action->trigger();
    auto* page = window.findChild<QDialog*>(QStringLiteral("MeasuringHelp"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(page->isModal());
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Wie das Programm misst"));
    const QString text = page->findChild<QTextBrowser*>()->toPlainText();
    for (const QString& part : {QStringLiteral("weiter als 0,444 kpc"),
                                QStringLiteral("K = 1 + 0,35 · Σ0 · (1,16 / 1,37) · e−R/a"),
                                QStringLiteral("um 11 % schnellere Geschwindigkeiten bei 0,9 kpc"),
                                QStringLiteral("1,509 Millionen Sonnenmassen")}) {
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
    }
    // A second call brings the same page to the front.
    action->trigger();
    EXPECT_EQ(window.findChildren<QDialog*>(QStringLiteral("MeasuringHelp")).size(), 1);
}

} // namespace
} // namespace galaxy
