// "Über Galaxie-Rotation": beside the version, the physics' sources and the observed curves'
// licence, the copyright, the GPL's absence of warranty and where the licence text is. The test
// program is not installed, so it is the LICENSE file of the sources that the box names.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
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
         }) {
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
    }
}

} // namespace
} // namespace galaxy
