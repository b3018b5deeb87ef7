// The window's "Auswertung" menu: the automatic disc fit with its report, and the
// comparison window beside the main window, whose being open the lesson keeps.

#include "ui/main_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>

#include "basics/number_format.h"
#include "ui/comparison_place.h"
#include "ui/comparison_window.h"
#include "ui/form1.h"
#include "widgets/user_locale.h"

namespace galaxy {

namespace {

// The context of these texts in the translation.
struct AnalysisCommands {
    Q_DECLARE_TR_FUNCTIONS(AnalysisCommands)
};

} // namespace

bool MainWindow::FitCurveAutomatically()
{
    const DiscFit fit = form_->FitCurveToMeasurements();
    const auto text = [](double v) {
        return QString::fromStdString(FormatGeneral(v, UserDecimalSeparator(), 3));
    };
    if (!fit.succeeded) {
        dialogs_.showProblem(
            this, fit.end == FitEnd::NoConvergence
                      ? AnalysisCommands::tr("Die Kurve lässt sich nicht anpassen: Die Suche nach der "
                                       "kleinsten Abweichung ist nicht zum Ziel gekommen (keine "
                                       "Konvergenz). Die Regler bleiben, wie sie waren.")
                      : AnalysisCommands::tr("Die Kurve lässt sich nicht anpassen: Dazu braucht es "
                                       "mindestens zwei Messpunkte."));
        return false;
    }
    QString message =
        AnalysisCommands::tr("Die Scheibenkurve mit der kleinsten quadratischen Abweichung von den %1 "
                       "Messpunkten:\n\nΣ0 = %2 kg/m²,  a = %3 kpc\n\nDie Regler stehen nun "
                       "so nahe wie möglich daran. Mittlere Abweichung der Messpunkte von der "
                       "gezeichneten Kurve (RMS): %4 km/s.")
            .arg(fit.usedPoints)
            .arg(text(fit.sigma0), text(fit.scaleKpc), text(fit.rmsKmPerS));
    if (fit.end == FitEnd::OnBound) {
        const auto where = [](FitBound bound) {
            return bound == FitBound::AtLowest ? AnalysisCommands::tr("am kleinsten Wert")
                                               : AnalysisCommands::tr("am größten Wert");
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
        message += AnalysisCommands::tr("\n\nAchtung: Die Anpassung endete am Rand des Suchbereichs, "
                                  "%1. Das ist die beste Kurve innerhalb der Bereiche, aber kein "
                                  "Minimum der Abweichung: Die Messpunkte passen zu keiner "
                                  "Scheibe dieser Bereiche gut.")
                       .arg(ends.join(AnalysisCommands::tr(" und ")));
    }
    dialogs_.showResult(this, AnalysisCommands::tr("Kurve automatisch anpassen"), message);
    return true;
}

void MainWindow::ShowComparison()
{
    if (comparison_ == nullptr) {
        comparison_ = new ComparisonWindow(*form_, this);
        // Whether it is open is the lesson's: closed by the user, it stays closed in a window
        // built anew.
        comparison_->installEventFilter(this);
        // Where it covers the least of what the class works with: never the table or the
        // rotation chart where any place spares them, the fitting chart and the face-on view
        // only where nothing else is free (the comparison's curves appear there), the density
        // panel before those.
        const QRect free = screen() != nullptr ? screen()->availableGeometry() : QRect();
        const QSize size = comparison_->sizeHint().expandedTo(QSize(380, 0));
        const auto global = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
        const WorkingArea areas[] = {{frameGeometry(), 1.0},
                                     {global(form_->Panel5), 5.0},
                                     {global(form_->Panel4), 20.0},
                                     {global(form_->Panel6), kMustSee},
                                     {global(form_->Panel1), kMustSee}};
        const QRect at = free.isNull()
                             ? QRect(QPoint(frameGeometry().right() + 1, frameGeometry().top()), size)
                             : ComparisonWindowGeometry(size, comparison_->SmallestSize(), free,
                                                        frameGeometry(), areas);
        comparison_->resize(at.size());
        comparison_->move(at.topLeft());
    }
    comparison_->ShowChoice();
    comparison_->show();
    comparison_->GrowToShowColumn();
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

} // namespace galaxy
