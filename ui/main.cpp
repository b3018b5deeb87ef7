// Program entry: the look, the window, the event loop. Nothing is read or saved.

#include <QApplication>
#include <QMessageBox>

#include "widgets/controls.h"
#include "widgets/first_shown_probe.h"
#include "widgets/font_warm_up.h"
#include "widgets/visual_style.h"
#include "ui/form1.h"
#include "ui/main_window.h"

int main(int argc, char* argv[])
{
    // The layout is in pixels and is never scaled, whatever the screen's resolution.
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    galaxy::FontConfigurationWarmUp fonts;
    // The start disc is generated while Qt starts and the window is built; its stream is
    // seeded from the clock, as the window's own would be.
    galaxy::DiscHeadStart firstDisc(galaxy::kDensityStartPosition,
                                    galaxy::kScaleLengthStartPosition,
                                    galaxy::RandomStream::SeededFromClock());
    QApplication app(argc, argv);
    galaxy::InstallFontSubstitutes();
    QApplication::setFont(galaxy::WindowFont());
    if (!galaxy::ApplyVisualStyle(app)) {
        QMessageBox::critical(nullptr, QStringLiteral("Fehler"),
                              QStringLiteral("Der visuelle Stil „Aqua Light Slate“ konnte nicht "
                                             "geladen werden. Das Programm verwendet die "
                                             "Standarddarstellung."));
    }
    galaxy::MainWindow window(std::nullopt, &firstDisc);
    galaxy::FirstShownProbe probe;
    galaxy::WatchFirstShown(window, probe);
    window.showMaximized();
    return app.exec();
}
