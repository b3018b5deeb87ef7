#pragma once
// The start-up benchmark's probe (bench/startup.sh), header-only so that the timed copy of the
// program (bench/timed_program.cpp) and the empty reference window (bench/empty_window.cpp) are
// timed by the very same code.
//
// With GALAXY_LAUNCH_NS set to the wall-clock time in nanoseconds just before the launch, a
// watching probe prints "first-shown-ms <ms>" to stderr once the window's first paint has
// reached the screen, and quits.

#include <charconv>
#include <cstdio>
#include <chrono>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace galaxy {

class FirstShownProbe : public QObject {
public:
    // The first paint of `window` or of any control in it: a window covered by opaque controls
    // gets no paint event of its own.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (event->type() == QEvent::Paint && !seen_ && widget != nullptr &&
            widget->window() == window_) {
            seen_ = true;
            // Queued: it runs once the whole window has been painted and flushed.
            QTimer::singleShot(0, [] {
                // The system clock counts from the Unix epoch, as `date +%s%N` does.
                const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count();
                const long long elapsed = now - qgetenv("GALAXY_LAUNCH_NS").toLongLong();
                // Read by a script: always a decimal point, whatever the user's locale.
                char ms[32];
                const auto written = std::to_chars(ms, ms + sizeof ms, elapsed / 1e6,
                                                   std::chars_format::fixed, 1);
                std::fprintf(stderr, "first-shown-ms %.*s\n", static_cast<int>(written.ptr - ms), ms);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

    void Watch(const QWidget& window)
    {
        window_ = &window;
        QCoreApplication::instance()->installEventFilter(this);
    }

private:
    const QWidget* window_ = nullptr;
    bool seen_ = false;
};

} // namespace galaxy
