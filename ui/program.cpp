#include "ui/program.h"

#include <QApplication>
#include <QMessageBox>

#include "model/disc_head_start.h"
#include "ui/form1.h"
#include "ui/main_window.h"
#include "widgets/controls.h"
#include "widgets/font_warm_up.h"
#include "widgets/visual_style.h"

namespace galaxy {

int RunProgram(int argc, char* argv[], const std::function<void(QWidget& window)>& beforeShow)
{
    // The layout is in pixels and is never scaled, whatever the screen's resolution.
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    FontConfigurationWarmUp fonts;
    // The start disc is generated while Qt starts and the window is built; its stream is
    // seeded from the clock, as the window's own would be.
    DiscHeadStart firstDisc(kDensityStartPosition, kScaleLengthStartPosition,
                            RandomStream::SeededFromClock());
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    QApplication::setFont(WindowFont());
    if (!ApplyVisualStyle(app)) {
        QMessageBox::critical(nullptr, QStringLiteral("Fehler"),
                              QStringLiteral("Der visuelle Stil „Aqua Light Slate“ konnte nicht "
                                             "geladen werden. Das Programm verwendet die "
                                             "Standarddarstellung."));
    }
    MainWindow window(std::nullopt, &firstDisc);
    if (beforeShow) beforeShow(window);
    window.showMaximized();
    return app.exec();
}

} // namespace galaxy
