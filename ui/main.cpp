// Program entry: the look, the window, the event loop. Nothing is read or saved.

#include <cstdio>
#include <ctime>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

#include "platform/controls.h"
#include "platform/visual_style.h"
#include "ui/form1.h"

namespace {

// The start-up benchmark (bench/startup.sh) sets GALAXY_EXIT_WHEN_SHOWN=1 and GALAXY_LAUNCH_NS,
// the wall-clock time in nanoseconds just before it started the program. After the window's
// first paint has reached the screen the program prints how long that took and quits.
// bench/empty_window.cpp carries the same hook, so both are timed alike.
class FirstShownProbe : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued: it runs once the whole window has been painted and flushed.
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                const long long launched = qgetenv("GALAXY_LAUNCH_NS").toLongLong();
                const long long elapsed = now.tv_sec * 1'000'000'000LL + now.tv_nsec - launched;
                std::fprintf(stderr, "first-shown-ms %.1f\n", elapsed / 1e6);
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    // The layout is in pixels and is never scaled, whatever the screen's resolution.
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    QApplication app(argc, argv);
    galaxy::InstallFontSubstitutes();
    if (!galaxy::ApplyVisualStyle(app)) {
        QMessageBox::critical(nullptr, QStringLiteral("Fehler"),
                              QStringLiteral("Der visuelle Stil „Aqua Light Slate“ konnte nicht "
                                             "geladen werden. Das Programm verwendet die "
                                             "Standarddarstellung."));
    }
    galaxy::TForm1 form;
    FirstShownProbe probe;
    if (qEnvironmentVariableIntValue("GALAXY_EXIT_WHEN_SHOWN") == 1) {
        form.installEventFilter(&probe);
    }
    form.showMaximized();
    return app.exec();
}
