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
#include "ui/kept_lesson.h"
#include "session/recovery_store.h"
#include "session/session_file.h"

namespace galaxy {

namespace {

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
    scrollArea_->setAccessibleName(QStringLiteral("Programmfenster"));
    scrollArea_->setAccessibleDescription(QStringLiteral(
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
}

const QString& MainWindow::SessionPath() const
{
    return kept_->sessionPath;
}

void MainWindow::ShowTitle()
{
    const QString caption = QString::fromUtf8(kForm1Caption);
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
        kept_->recovery->Schedule([kept = kept_] { return SessionJson(ToSession(kept->lesson.Now())); });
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
                                   ? QStringLiteral("&Rückgängig: %1").arg(stack.undoText())
                                   : QStringLiteral("&Rückgängig"));
        actions_.redo->setText(stack.canRedo()
                                   ? QStringLiteral("&Wiederholen: %1").arg(stack.redoText())
                                   : QStringLiteral("&Wiederholen"));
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
    on(actions_.fitCurve, [this] { FitCurveAutomatically(); });
    on(actions_.compare, [this] { ShowComparison(); });
    const auto onZoom = [this, &on](QAction* action, ZoomChoice choice) {
        on(action, [this, choice] {
            if (OnZoomChosen) OnZoomChosen(choice);
        });
    };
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

QSize MainWindow::SizeAt100() const
{
    return QSize(kLayoutWidth, kLayoutHeight + menuBar()->sizeHint().height());
}

void MainWindow::UpdateActions()
{
    actions_.exportMeasurements->setEnabled(form_->Measurements().count > 0);
    actions_.saveChart->setEnabled(form_->Now().fittingPanelOpen);
    actions_.fitCurve->setEnabled(form_->Measurements().count >= 2);
    if (comparison_ != nullptr) comparison_->ShowChoice();
}

bool MainWindow::FitCurveAutomatically()
{
    const DiscFit fit = form_->FitCurveToMeasurements();
    const auto text = [](double v) {
        return QString::fromStdString(FormatGeneral(v, UserDecimalSeparator(), 3));
    };
    if (!fit.succeeded) {
        dialogs_.showProblem(
            this, fit.end == FitEnd::NoConvergence
                      ? QStringLiteral("Die Kurve lässt sich nicht anpassen: Die Suche nach der "
                                       "kleinsten Abweichung ist nicht zum Ziel gekommen (keine "
                                       "Konvergenz). Die Regler bleiben, wie sie waren.")
                      : QStringLiteral("Die Kurve lässt sich nicht anpassen: Dazu braucht es "
                                       "mindestens zwei Messpunkte."));
        return false;
    }
    QString message =
        QStringLiteral("Die Scheibenkurve mit der kleinsten quadratischen Abweichung von den %1 "
                       "Messpunkten:\n\nΣ0 = %2 kg/m²,  a = %3 kpc\n\nDie Regler stehen nun "
                       "so nahe wie möglich daran. Mittlere Abweichung der Messpunkte von der "
                       "gezeichneten Kurve (RMS): %4 km/s.")
            .arg(fit.usedPoints)
            .arg(text(fit.sigma0), text(fit.scaleKpc), text(fit.rmsKmPerS));
    if (fit.end == FitEnd::OnBound) {
        const auto where = [](FitBound bound) {
            return bound == FitBound::AtLowest ? QStringLiteral("am kleinsten Wert")
                                               : QStringLiteral("am größten Wert");
        };
        QStringList ends;
        if (fit.sigma0Bound != FitBound::Inside) {
            ends << QStringLiteral("Σ0 %1 (%2 kg/m²)")
                        .arg(where(fit.sigma0Bound),
                             text(fit.sigma0Bound == FitBound::AtLowest ? 0.0 : kFitMaxSigma0));
        }
        if (fit.scaleBound != FitBound::Inside) {
            ends << QStringLiteral("a %1 (%2 kpc)")
                        .arg(where(fit.scaleBound),
                             text(fit.scaleBound == FitBound::AtLowest ? kFitMinScaleKpc
                                                                       : kFitMaxScaleKpc));
        }
        message += QStringLiteral("\n\nAchtung: Die Anpassung endete am Rand des Suchbereichs, "
                                  "%1. Das ist die beste Kurve innerhalb der Bereiche, aber kein "
                                  "Minimum der Abweichung: Die Messpunkte passen zu keiner "
                                  "Scheibe dieser Bereiche gut.")
                       .arg(ends.join(QStringLiteral(" und ")));
    }
    dialogs_.showResult(this, QStringLiteral("Kurve automatisch anpassen"), message);
    return true;
}

void MainWindow::ShowComparison()
{
    if (comparison_ == nullptr) {
        comparison_ = new ComparisonWindow(*form_, this);
        // Whether it is open is the lesson's: closed by the user, it stays closed in a window
        // built anew.
        comparison_->installEventFilter(this);
        // Beside the main window where the screen has room, else over its right edge.
        const QRect free = screen() != nullptr ? screen()->availableGeometry() : QRect();
        const QSize size = comparison_->sizeHint().expandedTo(QSize(380, 0));
        QPoint at(frameGeometry().right() + 1, frameGeometry().top());
        if (!free.isNull() && at.x() + size.width() > free.right()) {
            at.setX(std::max(free.left(), free.right() - size.width()));
        }
        comparison_->resize(size);
        comparison_->move(at);
    }
    comparison_->ShowChoice();
    comparison_->show();
    comparison_->raise();
    comparison_->activateWindow();
    form_->ShowComparisonBox(true);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == comparison_ && event->type() == QEvent::Close) {
        form_->ShowComparisonBox(false);
    }
    return QMainWindow::eventFilter(watched, event);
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

void MainWindow::ShowAbout()
{
    // Where the licence texts are: installed, the copyright file beside the program's share
    // folder (/usr/share/doc/galaxy-rotation on Debian) and Debian's copy of the GPL; built from
    // the sources, their LICENSE file. The paths are the file system's, shown as plain text.
    const auto plain = [](const QString& text) { return text.toHtmlEscaped(); };
    const QString copyright =
        QDir::cleanPath(QCoreApplication::applicationDirPath()
                        + QStringLiteral("/../share/doc/galaxy-rotation/copyright"));
    const QString debianGpl = QStringLiteral("/usr/share/common-licenses/GPL-3");
    QString licenceTexts;
    if (QFileInfo::exists(copyright)) {
        licenceTexts = QStringLiteral("Urheberrecht und Lizenzen: %1.").arg(plain(copyright));
        licenceTexts += QFileInfo::exists(debianGpl)
                            ? QStringLiteral("<br>Der Text der GPL: %1.").arg(plain(debianGpl))
                            : QStringLiteral("<br>Der Text der GPL: "
                                             "https://www.gnu.org/licenses/gpl-3.0.html.");
    } else {
        licenceTexts = QStringLiteral("Den Text der Lizenz enthält die Datei LICENSE bei den "
                                      "Quelltexten des Programms.");
    }
    QMessageBox::about(
        this, QStringLiteral("Über Galaxie-Rotation"),
        QStringLiteral(
            "<h3>Galaxie-Rotation %1</h3>"
            "<p>Rotationsgeschwindigkeiten in einer Galaxienscheibe ohne Dunkle Materie: "
            "ein Unterrichtsprogramm.</p>"
            "<p>Copyright © 2026 die Autoren von galaxy-rotation.</p>"
            "<p>Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later). "
            "Das Programm nutzt Qt (LGPL-3.0) und ALGLIB (GPL-2.0-or-later).<br>"
            "Für das Programm besteht keinerlei Gewährleistung, soweit das Gesetz es "
            "zulässt.<br>"
            "%2</p>"
            "<p><b>Physikalische Grundlagen</b><br>"
            "Gravitationsgesetz nach Newton, summiert über alle Modellsterne.<br>"
            "Rotationskurve der exponentiellen Scheibe: K. C. Freeman, "
            "<i>The Astrophysical Journal</i> 160 (1970) 811; J. Binney, S. Tremaine, "
            "<i>Galactic Dynamics</i>, 2. Aufl. (2008), Gl. 2.165.<br>"
            "Gravitationskonstante G = 6,674·10<sup>−11</sup> m³/(kg·s²) (CODATA 2018); "
            "1 kpc = 3,08577·10<sup>19</sup> m (IAU 2015).<br>"
            "Halo: pseudo-isotherme Kugel (K. G. Begeman, A. H. Broeils, R. H. Sanders, "
            "<i>MNRAS</i> 249 (1991) 523); Sonnenmasse nach IAU 2015 und CODATA 2018.</p>"
            "<p><b>Beobachtete Rotationskurven</b><br>"
            "NGC 3198, NGC 2403 und DDO 154 aus der SPARC-Datenbank: F. Lelli, S. S. McGaugh, "
            "J. M. Schombert, <i>The Astronomical Journal</i> 152 (2016) 157; "
            "Lizenz CC BY 4.0.</p>")
            .arg(plain(ProgramVersion()), licenceTexts));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!ConfirmLeavingSession()) {
        event->ignore();
        return;
    }
    // A normal end: nothing is left that a recovery could bring back.
    if (kept_->recovery != nullptr) kept_->recovery->Remove();
    event->accept();
}

} // namespace galaxy
