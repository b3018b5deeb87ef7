// The window as a session file holds it: what to write down, and how to bring it all back.

#include "ui/form1.h"

#include <vector>

#include <QSignalBlocker>

#include "basics/assertion.h"
#include "measure/measurement_table.h"
#include "widgets/user_locale.h"

namespace galaxy {

Session TForm1::CaptureSession() const
{
    Session s;
    s.seed = Disc.seed;
    s.discDensityPosition = Disc.densityPosition;
    s.discScaleLengthPosition = Disc.scaleLengthPosition;
    s.rotationVertical = ScrollBar1->Position();
    s.rotationHorizontal = ScrollBar2->Position();
    s.densityPosition = ScrollBar3->Position();
    s.scaleLengthPosition = ScrollBar4->Position();
    s.curveDensityPosition = ScrollBar6->Position();
    s.curveScalePosition = ScrollBar5->Position();
    s.cubeVisible = CheckBox2->isChecked();
    s.measuring = !Show3D;
    s.fittingPanelOpen = FittingPanelOpen;
    s.infoBoxOpen = InfoBoxOpen;
    s.comparison = Comparison;
    for (const MeasurementEntry& e : Measurements.Valid()) {
        s.measurements.push_back({e.pixelX, e.pixelY, e.radius, e.acceleration, e.speed});
    }
    return s;
}

void TForm1::ShowSession(const Session& s)
{
    GALAXY_ASSERT(!SessionProblem(s));  // the file reader refuses everything else
    // The disc takes longest: it is generated on a thread of its own while the window changes
    // over to everything that does not depend on it, and taken over by the generation below.
    DiscHeadStart disc(spareDisc_, s.discDensityPosition, s.discScaleLengthPosition, s.seed);
    firstDisc_ = &disc;
    struct Forget {
        DiscHeadStart*& ahead;
        ~Forget() { ahead = nullptr; }
    } forget{firstDisc_};
    {
        // The new disc's own render shows the saved angles and cube; drawing the old disc at
        // each of them first would only cost time.
        const QSignalBlocker vertical(ScrollBar1);
        const QSignalBlocker horizontal(ScrollBar2);
        ScrollBar1->setValue(s.rotationVertical);
        ScrollBar2->setValue(s.rotationHorizontal);
        CheckBox2->setChecked(s.cubeVisible);
        View.cubeVisible = s.cubeVisible ? 1 : 0;
    }
    Comparison = s.comparison;
    ScrollBar3->SetPosition(s.discDensityPosition);
    ScrollBar4->SetPosition(s.discScaleLengthPosition);
    ScrollBar6->SetPosition(s.curveDensityPosition);
    ScrollBar5->SetPosition(s.curveScalePosition);
    if (!s.infoBoxOpen && InfoBoxOpen) Button9Click();
    if (s.measuring) {
        ShowMeasuringSession(s);
    } else {
        RegenerateWithSeed(s.seed);
    }
    ScrollBar3->SetPosition(s.densityPosition);
    ScrollBar4->SetPosition(s.scaleLengthPosition);
    // Whether the slider was ever moved is not kept; at the start position the box reads as
    // at the start, wherever the window came from.
    ShowDensity(s.densityPosition == kDensityStartPosition);
    // The focus where the last step of such a lesson leaves it: on "Kurvenanpassung" after a
    // press or the press on it that opened the panel, else where closing the info box puts it.
    if (s.measuring && (s.fittingPanelOpen || !s.measurements.empty())) {
        Button8->setFocus();
    } else {
        Button1->setFocus();
    }
    if (s.infoBoxOpen && !InfoBoxOpen) Button6Click();
}

// The measuring mode entered afresh, and the presses as they were recorded: their rows, dots and
// marks, with the saved results in place of new sums over the stars, and the fitting panel.
// Only the marks need the new disc, which is drawn face-on under them (under the panel, if it
// is open, for when it closes); the 3D mode renders its view anew when entered.
void TForm1::ShowMeasuringSession(const Session& s)
{
    if (Show3D) {
        RadioButton2->Select();
    } else {
        Button7Click();
    }
    std::vector<MeasurementRowTexts> rows;
    for (const SessionMeasurement& m : s.measurements) {
        const auto number = static_cast<std::int32_t>(rows.size()) + 1;
        rows.push_back(RowTexts(number, {m.radius, m.acceleration, m.speed}, UserDecimalSeparator()));
        DrawChartDot(PaintBox4->Canvas(), RotationChartPoint(m.radius, m.speed));
        Measurements.Append({m.radius, m.acceleration, m.speed, m.pixelX, m.pixelY});
        ++measurementsTaken_;
    }
    // One layout of the table for all rows, as pressing them one by one would have left it.
    WriteMeasurementRows(*StringGrid1, rows);
    if (!s.measurements.empty()) {
        const SessionMeasurement& last = s.measurements.back();
        Probe = {ProbeXAt(last.pixelX), ProbeYAt(last.pixelY), last.radius, last.acceleration,
                 last.pixelX, last.pixelY};
        ProbeCross->MoveTo(QPoint(last.pixelX, last.pixelY));
        ProbeCross->MarkPressedHere();
        HintShown = false;
    }
    ShowWindowState();
    if (s.fittingPanelOpen) Button8Click();

    nextSeed_ = s.seed;
    RefreshDensityPreview();
    GenerateDisc();
    ShowModelSummary();
    PaintBox1->Repaint();
    for (const SessionMeasurement& m : s.measurements) {
        MarkProbe(PaintBox1->Canvas(), m.pixelX, m.pixelY);
    }
}

} // namespace galaxy
