// The window shows a lesson it did not live through: a session opened, an undo step, a lesson
// recovered, or the lesson of the window this one replaced. Everything is drawn from the lesson
// as the handlers would have left it, without measuring again.

#include "ui/form1.h"

#include <utility>

#include <QSignalBlocker>

#include "basics/assertion.h"
#include "measure/measurement_table.h"
#include "model/generation.h"
#include "theory/fitting_panel.h"
#include "widgets/error_report.h"
#include "widgets/user_locale.h"

namespace galaxy {

TForm1::Step::Step(TForm1& form, QString name)
    : form_(form), name_(std::move(name)), outermost_(form.stepDepth_++ == 0)
{
    if (!outermost_) return;
    before_ = form.Now();
    group_.emplace(*form.lesson_);
}

TForm1::Step::~Step()
{
    --form_.stepDepth_;
    if (!outermost_) return;
    group_.reset();
    // Also while a refused measurement unwinds the step, so nothing may leave here: the menu
    // follows what did change, and a failure to show it is reported on its own.
    if (std::exchange(form_.stateChangePending_, false)) Guarded([this] { form_.NotifyStateChange(); });
    if (!form_.OnUndoableStep) return;
    // Only what undo takes back counts: a press at the centre, which measures nothing, or a
    // clear of an empty table leaves nothing to take back.
    if (WithStepPartOf(form_.Now(), before_) == form_.Now()) return;
    form_.OnUndoableStep(name_, before_);
}

void TForm1::ShowControlValues()
{
    const LessonState& s = Now();
    const QSignalBlocker blockers[] = {
        QSignalBlocker(ScrollBar1), QSignalBlocker(ScrollBar2), QSignalBlocker(ScrollBar3),
        QSignalBlocker(ScrollBar4), QSignalBlocker(ScrollBar5), QSignalBlocker(ScrollBar6),
        QSignalBlocker(CheckBox2),  QSignalBlocker(RadioButton1), QSignalBlocker(RadioButton2)};
    ScrollBar1->setValue(s.sliders.rotationVertical);
    ScrollBar2->setValue(s.sliders.rotationHorizontal);
    // A Rätselgalaxie's density is not to be read off the thumbs: they rest at the start and
    // cannot be moved until the riddle is solved.
    const bool hidden = DensityHidden();
    ScrollBar3->setValue(hidden ? kSliderStart.density : s.sliders.density);
    ScrollBar4->setValue(hidden ? kSliderStart.scaleLength : s.sliders.scaleLength);
    ScrollBar3->setEnabled(!hidden);
    ScrollBar4->setEnabled(!hidden);
    ScrollBar6->setValue(s.sliders.curveDensity);
    ScrollBar5->setValue(s.sliders.curveScale);
    CheckBox2->setChecked(s.cubeChecked);
    (s.measuring ? RadioButton2 : RadioButton1)->setChecked(true);
    Shape7->move(Shape7->x(), s.measuring ? kHighlightTopMeasuring : kHighlightTop3D);
}

void TForm1::ShowLesson(const LessonState& state)
{
    // The disc takes longest: when it is neither on show nor kept, it is generated on a thread
    // of its own while the window changes over to everything that does not depend on it.
    std::optional<DiscHeadStart> ahead;
    if (!discs_->AtHand(state.disc)) {
        // It is generated into the spare, which then no longer holds a disc of its own.
        discs_->kept.reset();
        ahead.emplace(discs_->spare, state.disc.densityPosition, state.disc.scaleLengthPosition,
                      state.disc.seed);
    }
    lesson_->Replace(state);
    ShowControlValues();
    Panel2->setVisible(state.mainInfoOpen);
    Panel10->setVisible(state.densityInfoOpen);
    ShowWindowState();

    // The fitting chart holds the dots from "Kurvenanpassung" to the next clear.
    RestoreChartPicture();
    if (state.fittingPanelOpen) PlotMeasurementDots(state.log, Image5->Canvas());

    BringDisc(state.disc, ahead ? &*ahead : nullptr);
    SetInitialDensityFromPosition(Model(), state.sliders.density);
    SetScaleLengthFromPosition(Model(), state.sliders.scaleLength);
    ShowDensity();
    ShowScaleLength();
    ShowModelSummary();
    if (state.curveShown) {
        DrawTheoreticalCurve();
    } else {
        Edit7->setText(QStringLiteral("Edit7"));
        Edit5->setText(QStringLiteral("Edit5"));
        PaintBox5->Repaint();
    }
    RefreshDensityPreview();
    // The rows, dots and marks as after the presses that made them; the view also shows the
    // disc, which may have changed.
    const bool viewDrawn = ShowMeasurements();
    if (!state.measuring) {
        Draw3DView();
    } else if (!viewDrawn) {
        PaintBox1->Repaint();
    }
    ShowProbeCross();
    NotifyStateChange();
}

void TForm1::ShowSession(const Session& s)
{
    ShowLesson(FromSession(s, Now()));
    // The focus where the last step of such a lesson leaves it: on "Kurvenanpassung" after a
    // press or the press on it that opened the panel, else where closing the info box puts it.
    if (s.measuring && (s.fittingPanelOpen || !s.measurements.empty())) {
        Button8->setFocus();
    } else {
        Button1->setFocus();
    }
}

} // namespace galaxy
