// The reference of the start-up benchmark: an empty Qt window of the main window's size and
// place, shown maximised like it, with the same first-shown hook as ui/main.cpp.

#include <cstdio>
#include <ctime>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstShownProbe : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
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
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    QApplication app(argc, argv);
    QWidget window;
    window.setGeometry(-7, 4, 1022, 1208);
    FirstShownProbe probe;
    if (qEnvironmentVariableIntValue("GALAXY_EXIT_WHEN_SHOWN") == 1) {
        window.installEventFilter(&probe);
    }
    window.showMaximized();
    return app.exec();
}
