// The reference of the start-up benchmark: an empty Qt window of the main window's size and
// place, shown maximised like it, watched by the same probe as the timed program.

#include <QApplication>
#include <QWidget>

#include "bench/first_shown_probe.h"

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    QApplication app(argc, argv);
    QWidget window;
    window.setGeometry(-7, 4, 1022, 1208);
    galaxy::FirstShownProbe probe;
    probe.Watch(window);
    window.showMaximized();
    return app.exec();
}
