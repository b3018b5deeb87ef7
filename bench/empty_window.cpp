// The reference of the start-up benchmark: an empty Qt window of the main window's size and
// place, shown maximised like it, with the same first-shown hook as ui/main.cpp.

#include <QApplication>
#include <QWidget>

#include "widgets/first_shown_probe.h"

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    QApplication app(argc, argv);
    QWidget window;
    window.setGeometry(-7, 4, 1022, 1208);
    galaxy::FirstShownProbe probe;
    galaxy::WatchFirstShown(window, probe);
    window.showMaximized();
    return app.exec();
}
