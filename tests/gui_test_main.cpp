// Entry of the window tests: one QApplication for the whole program, in the program's own
// look and fonts, and error reports recorded instead of shown.

#include <gtest/gtest.h>

#include <QApplication>

#include "widgets/controls.h"
#include "widgets/visual_style.h"
#include "ui/form1.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    galaxy::InstallFontSubstitutes();
    QApplication::setFont(galaxy::WindowFont());
    galaxy::ApplyVisualStyle(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
