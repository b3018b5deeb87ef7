#include "ui/window_keeper.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QToolTip>

#include <utility>

#include "ui/kept_lesson.h"
#include "ui/main_menu.h"
#include "ui/main_window.h"
#include "ui/presentation_mode.h"

namespace galaxy {

namespace {

// The context of these texts in the translation.
struct WindowKeeperText {
    Q_DECLARE_TR_FUNCTIONS(WindowKeeperText)
};

} // namespace

namespace {

// Qt's factor may change only while no window exists. The main window takes its children
// (menus, the comparison window, dialogs) with it; a tooltip shown over it is a window of its
// own that Qt deletes only at the next turn of the event loop.
void DropLeftoverWindows()
{
    QToolTip::hideText();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A dialog or a menu open runs an event loop of its own inside the window, and a dialog lives
// on the stack of a command of the window's until its loop has returned, also a moment after
// it has been closed: the window must outlive them all.
bool DialogOrMenuOpen(QWidget& window)
{
    return QApplication::activeModalWidget() != nullptr ||
           QApplication::activePopupWidget() != nullptr ||
           !window.findChildren<QDialog*>().isEmpty();
}

// The whole screen, also where no window manager makes a window full screen: it covers the
// screen by its own geometry.
void ShowFullScreen(QWidget& window)
{
    if (const QScreen* screen = window.screen(); screen != nullptr) window.setGeometry(screen->geometry());
    window.showFullScreen();
}

} // namespace

WindowKeeper::WindowKeeper(std::optional<std::uint32_t> seed, DiscHeadStart* firstDisc,
                           ZoomChoice choice, QSettings& settings,
                           std::function<void(QWidget&)> beforeShow)
    : kept_(std::make_unique<KeptLesson>()), choice_(choice), settings_(settings),
      beforeShow_(std::move(beforeShow))
{
    // Looked at a few times a second, so a change chosen while a dialog was open follows it
    // closing at once to a person, without holding any event up.
    waitingForDialogs_.setInterval(50);
    QObject::connect(&waitingForDialogs_, &QTimer::timeout, [this] {
        if (DialogOrMenuOpen(*window_)) return;
        waitingForDialogs_.stop();
        if (pendingZoom_) ChooseZoom(*std::exchange(pendingZoom_, std::nullopt));
        if (pendingPresent_) Present(*std::exchange(pendingPresent_, std::nullopt));
    });
    Adopt(new MainWindow(seed, firstDisc, kept_.get()));
}

WindowKeeper::~WindowKeeper() = default;

void WindowKeeper::Adopt(MainWindow* window)
{
    window_.reset(window);
    window_->ShowZoomChoice(choice_);
    // Queued: the window that asks must not be destroyed inside its own menu's signal.
    window_->OnZoomChosen = [this](const ZoomChoice& choice) { ChooseZoomSoon(choice); };
    window_->ShowLanguageChoice(LoadLanguageChoice(settings_));
    window_->OnLanguageChosen = [this](std::optional<Language> choice) { ChooseLanguage(choice); };
    window_->ShowPresentation(presenting_);
    window_->OnPresentationChosen = [this](bool on) {
        QTimer::singleShot(0, [this, on] { Present(on); });
    };
}

void WindowKeeper::ChooseZoomSoon(const ZoomChoice& choice)
{
    QTimer::singleShot(0, [this, choice] { ChooseZoom(choice); });
}

void WindowKeeper::ApplyChoice()
{
    const QScreen* screen = window_->screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    const ScreenRoom room = screen == nullptr ? ScreenRoom{} : RoomOf(*screen);
    const int wanted = screen == nullptr ? 100
                       : presenting_ ? PresentationPercent(ScreenPixels(*screen), window_->SizeAt100())
                                     : ZoomPercentFor(choice_, *screen, window_->SizeAt100());
    // The menu names the step "Automatisch" stands for on this screen, chosen or not.
    if (screen != nullptr) {
        window_->Actions().zoomAutomatic->setText(
            AutomaticZoomText(AutomaticZoomPercent(room, window_->SizeAt100())));
    }
    if (ZoomAppliesAtOnce()) {
        percent_ = wanted;
        ApplyZoom(percent_, room);
    } else {
#if defined(GALAXY_ZOOM_AT_NEXT_START)
        if (choice_.automatic) RememberAutomaticZoom(settings_, wanted);
#endif
        percent_ = AppliedZoomPercent();
    }
    window_->PlaceOnScreen();
}

void WindowKeeper::ChooseLanguage(std::optional<Language> choice)
{
    SaveLanguageChoice(settings_, choice);
    settings_.sync();
    if (settingsProblem_ || settings_.status() != QSettings::NoError) {
        const QString why = settingsProblem_.value_or(
            WindowKeeperText::tr("Die Einstellungen %1 lassen sich nicht schreiben.")
                .arg(QDir::toNativeSeparators(settings_.fileName())));
        window_->Dialogs().showProblem(
            window_.get(),
            WindowKeeperText::tr(
                "Die gewählte Sprache lässt sich nicht für den nächsten Start behalten. %1")
                .arg(why));
        return;
    }
    if (LanguageForRun(std::nullopt, choice, QLocale::system()) == RunningLanguage()) return;
    window_->Dialogs().showResult(window_.get(), WindowKeeperText::tr("Sprache"),
                                  WindowKeeperText::tr("Die Sprache wechselt beim nächsten Start des "
                                                 "Programms."));
}

void WindowKeeper::SettingsNotKept(const QString& why)
{
    settingsProblem_ = why;
}

void WindowKeeper::TellOnceIfNotKept()
{
    settings_.sync();
    if (!settingsProblem_ && settings_.status() != QSettings::NoError) {
        settingsProblem_ = WindowKeeperText::tr("Die Einstellungen %1 lassen sich nicht schreiben.")
                               .arg(QDir::toNativeSeparators(settings_.fileName()));
    }
    if (!settingsProblem_ || std::exchange(toldNotKept_, true)) return;
    // After the window is built anew, so that the message stands over the window on show.
    QTimer::singleShot(0, [this, why = *settingsProblem_] {
        window_->Dialogs().showProblem(
            window_.get(), WindowKeeperText::tr("Die gewählte Vergrößerung gilt nur, bis das Programm "
                                          "endet. %1")
                               .arg(why));
    });
}

void WindowKeeper::Show()
{
    ApplyChoice();
    if (beforeShow_) beforeShow_(*window_);
    window_->showMaximized();
}

void WindowKeeper::ChooseZoom(const ZoomChoice& choice)
{
    // The window must not be destroyed under a dialog's or a menu's event loop: the change
    // waits until they have closed.
    if (DialogOrMenuOpen(*window_)) {
        pendingZoom_ = choice;
        if (!waitingForDialogs_.isActive()) waitingForDialogs_.start();
        return;
    }
    choice_ = choice;
    SaveZoomChoice(settings_, choice_);
    TellOnceIfNotKept();
    if (!ZoomAppliesAtOnce()) {
        window_->ShowZoomChoice(choice_);
        window_->Dialogs().showResult(window_.get(), WindowKeeperText::tr("Vergrößerung"),
                                      WindowKeeperText::tr("Die neue Vergrößerung gilt ab dem nächsten "
                                                     "Programmstart."));
        return;
    }
    presenting_ = false;
    BuildAnew();
}

void WindowKeeper::Present(bool on)
{
    // As a zoom change: never under a dialog's or a menu's event loop.
    if (DialogOrMenuOpen(*window_)) {
        pendingPresent_ = on;
        if (!waitingForDialogs_.isActive()) waitingForDialogs_.start();
        return;
    }
    if (on == presenting_) return;
    if (on) maximizedBeforePresenting_ = window_->isMaximized();
    presenting_ = on;
    if (!ZoomAppliesAtOnce()) {
        // The factor is the one the run started with: the mode is the full screen alone.
        window_->ShowPresentation(on);
        if (on) {
            ShowFullScreen(*window_);
        } else if (maximizedBeforePresenting_) {
            window_->showMaximized();
        } else {
            window_->showNormal();
        }
        return;
    }
    BuildAnew();
}

void WindowKeeper::BuildAnew()
{
    // Leaving the full screen, the window goes back to what it was before.
    const bool maximized =
        window_->isFullScreen() ? maximizedBeforePresenting_ : window_->isMaximized();
    QWidget* focused = QApplication::focusWidget();
    const QString focusName =
        focused != nullptr && window_->isAncestorOf(focused) ? focused->objectName() : QString();
    // The factor changes only while no window is shown; the new window shows the same lesson
    // with the same disc.
    window_.reset();
    DropLeftoverWindows();
    Adopt(new MainWindow(std::nullopt, nullptr, kept_.get()));
    ApplyChoice();
    if (beforeShow_) beforeShow_(*window_);
    // Not maximised, the new window takes the layout's place, cut to the screen at its factor.
    if (presenting_) {
        ShowFullScreen(*window_);
    } else if (maximized) {
        window_->showMaximized();
    } else {
        window_->show();
    }
    // The focus on the control that had it, where that is still one to take it.
    if (!focusName.isEmpty()) {
        if (auto* again = window_->findChild<QWidget*>(focusName); again != nullptr && again->isVisible()) {
            again->setFocus();
        }
    }
}

} // namespace galaxy
