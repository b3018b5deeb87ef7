#include "ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>

#include "basics/number_format.h"
#include "widgets/error_report.h"
#include "widgets/user_locale.h"
#include "ui/comparison_window.h"
#include "widgets/surfaces.h"
#include "ui/command_line.h"
#include "ui/form1.h"
#include "ui/handout_commands.h"
#include "ui/kept_lesson.h"
#include "ui/measuring_help.h"
#include "session/recovery_scan.h"
#include "session/recovery_store.h"
#include "session/session_file.h"

namespace galaxy {

namespace {

// The context of the window's own texts in the translation.
struct MainWindowText {
    Q_DECLARE_TR_FUNCTIONS(MainWindowText)
};

// Where the window goes when it is not maximised: the layout's restored place, cut to the
// screen's free area where it does not fit, so that without a window manager (which would
// maximise it) a small screen still shows the scroll bars instead of a window cut off at the
// screen's edge.
QRect RestoredGeometry(const QRect& wanted)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return wanted;
    const QRect free = screen->availableGeometry();
    return free.contains(wanted) ? wanted : wanted & free;
}

} // namespace

MainWindow::MainWindow(std::optional<std::uint32_t> seed, DiscHeadStart* firstDisc,
                       KeptLesson* kept)
    : ownKept_(kept == nullptr ? std::make_unique<KeptLesson>() : nullptr),
      kept_(kept == nullptr ? ownKept_.get() : kept), scrollArea_(new QScrollArea(this)),
      form_(new TForm1(kept_->lesson, kept_->discs, seed, firstDisc)), dialogs_(StandardDialogs())
{
    setObjectName(QStringLiteral("MainWindow"));
    restoredPlace_ = form_->normalGeometry();
    form_->setMinimumSize(kLayoutWidth, kLayoutHeight);
    MarkClientArea(form_);
    // Unnamed, a reader would announce a bare "scroll area" before every control in it.
    scrollArea_->setAccessibleName(MainWindowText::tr("Programmfenster"));
    scrollArea_->setAccessibleDescription(MainWindowText::tr(
        "Enthält alle Bedienelemente des Programms; ist das Fenster kleiner, lässt es sich rollen."));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // A frame around the layout, not a control: a press on anything in it that takes no focus
    // itself (the view, a panel, a picture) must leave the focus where it is.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(form_);
    setCentralWidget(scrollArea_);
    actions_ = BuildMenuBar(*menuBar());
    ConnectActions();
    ConnectUndo();
    form_->OnStateChange = [this] { UpdateActions(); };
    form_->OnUndoableStep = [this](const QString& name, const LessonState& before) {
        PushUndoStep(*kept_, name, before);
    };
    kept_->showStep = [this](const LessonState& step) {
        form_->ShowLesson(WithStepPartOf(form_->Now(), step));
    };
    kept_->lesson.SetOnChange([this] { LessonChanged(); });
    // A lesson starts unmodified; one handed over from another window keeps its mark.
    if (!std::exchange(kept_->started, true)) kept_->MarkSaved();
    ShowTitle();
    UpdateActions();
    PlaceOnScreen();
}

void MainWindow::PlaceOnScreen()
{
    setGeometry(RestoredGeometry(restoredPlace_));
}

MainWindow::~MainWindow()
{
    form_->OnStateChange = nullptr;
    form_->OnUndoableStep = nullptr;
    kept_->showStep = nullptr;
    kept_->lesson.SetOnChange(nullptr);
    // The layout and the comparison window show the lesson to their last event (a focus lost
    // as they go): they go before a lesson of this window's own.
    delete comparison_;
    delete scrollArea_;
}

const QString& MainWindow::SessionPath() const
{
    return kept_->sessionPath;
}

void MainWindow::ShowTitle()
{
    const QString caption = Form1Caption();
    if (kept_->sessionPath.isEmpty()) {
        setWindowFilePath(QString());
        setWindowTitle(caption);
        setWindowModified(false);
        return;
    }
    setWindowFilePath(kept_->sessionPath);
    setWindowTitle(QStringLiteral("%1[*] – %2")
                       .arg(QFileInfo(kept_->sessionPath).fileName(), caption.trimmed()));
    setWindowModified(kept_->Modified());
}

void MainWindow::LessonChanged()
{
    if (!kept_->sessionPath.isEmpty()) setWindowModified(kept_->Modified());
    if (kept_->recovery != nullptr) {
        kept_->recovery->Schedule(
            [kept = kept_] { return RecoveryFileBytes(ToSession(kept->lesson.Now()), kept->sessionPath); });
    }
}

void MainWindow::ConnectUndo()
{
    QUndoStack& undo = kept_->undo;
    const auto show = [this] {
        const QUndoStack& stack = kept_->undo;
        actions_.undo->setEnabled(stack.canUndo());
        actions_.redo->setEnabled(stack.canRedo());
        actions_.undo->setText(stack.canUndo()
                                   ? MainWindowText::tr("&Rückgängig: %1").arg(stack.undoText())
                                   : MainWindowText::tr("&Rückgängig"));
        actions_.redo->setText(stack.canRedo()
                                   ? MainWindowText::tr("&Wiederholen: %1").arg(stack.redoText())
                                   : MainWindowText::tr("&Wiederholen"));
    };
    connect(&undo, &QUndoStack::indexChanged, this, show);
    connect(&undo, &QUndoStack::cleanChanged, this, show);
    show();
}

void MainWindow::Undo()
{
    kept_->undo.undo();
}

void MainWindow::Redo()
{
    kept_->undo.redo();
}

void MainWindow::SecureLesson()
{
    if (kept_->recovery != nullptr) kept_->recovery->Flush();
}

void MainWindow::ConnectActions()
{
    const auto on = [this](QAction* action, std::function<void()> command) {
        connect(action, &QAction::triggered, this, [command] { Guarded(command); });
    };
    on(actions_.openSession, [this] { OpenSessionChosenByUser(); });
    on(actions_.saveSession, [this] { SaveSession(); });
    on(actions_.saveSessionAs, [this] { SaveSessionAs(); });
    on(actions_.exportMeasurements, [this] { ExportMeasurements(); });
    on(actions_.saveChart, [this] { SaveChartPicture(); });
    on(actions_.quit, [this] { form_->Button2Click(); });
    on(actions_.undo, [this] { Undo(); });
    on(actions_.redo, [this] { Redo(); });
    on(actions_.regenerate, [this] { form_->Button1Click(); });
    on(actions_.chooseSeed, [this] { ChooseSeed(); });
    on(actions_.info, [this] { form_->Button6Click(); });
    on(actions_.about, [this] { ShowAbout(); });
    on(actions_.measuringHelp, [this] { ShowMeasuringHelp(this); });
    on(actions_.fitCurve, [this] { FitCurveAutomatically(); });
    on(actions_.continueMeasuring, [this] { form_->ContinueMeasuring(); });
    on(actions_.compare, [this] { ShowComparison(); });
    handouts_ = new HandoutCommands(*this, actions_);
    const auto onZoom = [this, &on](QAction* action, ZoomChoice choice) {
        on(action, [this, choice] {
            if (OnZoomChosen) OnZoomChosen(choice);
        });
    };
    on(actions_.presentation, [this] {
        if (OnPresentationChosen) OnPresentationChosen(actions_.presentation->isChecked());
    });
    // Esc leaves the full screen as F11 does; only then, so that it takes nothing from anyone.
    leavePresentation_ = new QAction(this);
    leavePresentation_->setShortcut(QKeySequence(Qt::Key_Escape));
    leavePresentation_->setEnabled(false);
    addAction(leavePresentation_);
    on(leavePresentation_, [this] {
        if (OnPresentationChosen) OnPresentationChosen(false);
    });
    const auto onLanguage = [this, &on](QAction* action, std::optional<Language> choice) {
        on(action, [this, choice] {
            if (OnLanguageChosen) OnLanguageChosen(choice);
        });
    };
    onLanguage(actions_.languageDesktop, std::nullopt);
    onLanguage(actions_.languageGerman, Language::German);
    onLanguage(actions_.languageEnglish, Language::English);
    onZoom(actions_.zoomAutomatic, ZoomChoice{});
    for (std::size_t i = 0; i < kZoomSteps.size(); ++i) {
        onZoom(actions_.zoomSteps[i], ZoomChoice{false, kZoomSteps[i]});
    }
}

void MainWindow::ShowZoomChoice(const ZoomChoice& choice)
{
    actions_.zoomAutomatic->setChecked(choice.automatic);
    for (std::size_t i = 0; i < kZoomSteps.size(); ++i) {
        actions_.zoomSteps[i]->setChecked(!choice.automatic && choice.percent == kZoomSteps[i]);
    }
}

void MainWindow::ShowLanguageChoice(std::optional<Language> choice)
{
    actions_.languageDesktop->setChecked(!choice);
    actions_.languageGerman->setChecked(choice == Language::German);
    actions_.languageEnglish->setChecked(choice == Language::English);
}

void MainWindow::ShowPresentation(bool on)
{
    actions_.presentation->setChecked(on);
    leavePresentation_->setEnabled(on);
}

QSize MainWindow::SizeAt100() const
{
    return QSize(kLayoutWidth, kLayoutHeight + menuBar()->sizeHint().height());
}

void MainWindow::UpdateActions()
{
    actions_.exportMeasurements->setEnabled(form_->Measurements().count > 0);
    actions_.saveChart->setEnabled(form_->Now().fittingPanelOpen);
    actions_.fitCurve->setEnabled(form_->Measurements().count >= 2);
    actions_.continueMeasuring->setEnabled(form_->Now().fittingPanelOpen);
    if (comparison_ != nullptr) comparison_->ShowChoice();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A lesson handed over with the comparison window open finds it open again.
    if (!event->spontaneous() && form_->Now().comparisonShown && comparison_ == nullptr) {
        QTimer::singleShot(0, this, [this] { Guarded([this] { ShowComparison(); }); });
    }
}

void MainWindow::ChooseSeed()
{
    const std::optional<std::uint32_t> seed = dialogs_.askForSeed(this, form_->Now().disc.seed);
    if (seed) form_->RegenerateWithSeed(*seed);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!ConfirmLeavingSession()) {
        event->ignore();
        return;
    }
    // A normal end: nothing is left that a recovery could bring back, whatever windows still
    // change the lesson as they close.
    if (kept_->recovery != nullptr) kept_->recovery->EndRun();
    event->accept();
}

} // namespace galaxy
