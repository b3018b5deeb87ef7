#pragma once
// The program's one main window across zoom changes: it shows the window at the step the user
// chose (or the automatic one for the screen), and when the user picks another step it keeps
// the choice, builds the window anew at the new factor on the same lesson (ui/kept_lesson.h)
// and shows it where the old one was, as it was.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QString>
#include <QTimer>

#include "ui/program_language.h"
#include "ui/zoom.h"

class QSettings;
class QWidget;

namespace galaxy {

class DiscHeadStart;
class MainWindow;
struct KeptLesson;

class WindowKeeper {
public:
    // `choice` is in force for this run; `settings` keeps what the user picks from the menu.
    // `beforeShow` sees each window just before it is first shown.
    WindowKeeper(std::optional<std::uint32_t> seed, DiscHeadStart* firstDisc, ZoomChoice choice,
                 QSettings& settings, std::function<void(QWidget&)> beforeShow = {});
    ~WindowKeeper();

    MainWindow& Window() { return *window_; }
    KeptLesson& Kept() { return *kept_; }
    int ZoomPercent() const { return percent_; }
    // The settings are read from and written to a scratch file (why: a sentence in the run's
    // language): a zoom chosen holds for this run only, which the first choice then says.
    void SettingsNotKept(const QString& why);
    // Shows the first window, maximised, at the step in force.
    void Show();
    // As a pick from the "Vergrößerung" menu: kept, and in force at once (also ending the
    // presentation mode), or while a dialog or a menu is open, as soon as it has closed.
    void ChooseZoom(const ZoomChoice& choice);
    // The same from inside an event of the window (its menu, a key, the projector mode), which
    // must not destroy the window under it: at the next turn of the event loop.
    void ChooseZoomSoon(const ZoomChoice& choice);
    // As a pick from "Ansicht → Sprache": kept for the next start, which a message says when it
    // will speak other than this run.
    void ChooseLanguage(std::optional<Language> choice);
    // "Präsentation (Vollbild)" (ui/presentation_mode.h): on, the window full screen at the
    // largest factor that fits; off, back at the zoom chosen and as the window was before.
    void Present(bool on);
    bool Presenting() const { return presenting_; }

private:
    void Adopt(MainWindow* window);
    void ApplyChoice();
    // The window built anew on the same lesson at the factor in force for the mode, shown as
    // the mode or the window before asks, with the focus on the control that had it.
    void BuildAnew();

    std::unique_ptr<KeptLesson> kept_;  // before the window, which refers to it
    std::unique_ptr<MainWindow> window_;
    ZoomChoice choice_;
    int percent_ = 100;
    bool presenting_ = false;
    bool maximizedBeforePresenting_ = true;
    QSettings& settings_;
    std::function<void(QWidget&)> beforeShow_;
    // Says once that a choice holds for this run only, when the settings cannot be kept.
    void TellOnceIfNotKept();

    std::optional<ZoomChoice> pendingZoom_;  // chosen while a dialog was open
    std::optional<bool> pendingPresent_;     // likewise
    std::optional<QString> settingsProblem_;
    bool toldNotKept_ = false;
    QTimer waitingForDialogs_;
};

} // namespace galaxy
