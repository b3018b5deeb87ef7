// The window as a session file holds it: what to write down, and how to bring it all back.

#include "ui/form1.h"

#include <QSignalBlocker>

#include "basics/assertion.h"
#include "measure/measurement_table.h"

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
    for (const MeasurementEntry& e : Measurements.Valid()) {
        s.measurements.push_back({e.pixelX, e.pixelY, e.radius, e.acceleration, e.speed});
    }
    return s;
}

void TForm1::ShowSession(const Session& s)
{
    GALAXY_ASSERT(!SessionProblem(s));  // the file reader refuses everything else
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
    ScrollBar3->SetPosition(s.discDensityPosition);
    ScrollBar4->SetPosition(s.discScaleLengthPosition);
    RegenerateWithSeed(s.seed);
    ScrollBar3->SetPosition(s.densityPosition);
    ScrollBar4->SetPosition(s.scaleLengthPosition);
    ScrollBar6->SetPosition(s.curveDensityPosition);
    ScrollBar5->SetPosition(s.curveScalePosition);
    if (!s.infoBoxOpen && InfoBoxOpen) Button9Click();
    if (s.measuring) {
        RadioButton2->Select();
        for (const SessionMeasurement& m : s.measurements) ReplayMeasurement(m);
        ShowWindowState();
        if (s.fittingPanelOpen) Button8Click();
        if (!s.measurements.empty()) Button8->setFocus();  // where the last press left it
    }
    if (s.infoBoxOpen && !InfoBoxOpen) Button6Click();
}

// A press as it was recorded: its mark and its row and dot, with the saved results in place of
// a new sum over the stars.
void TForm1::ReplayMeasurement(const SessionMeasurement& m)
{
    MarkProbe(PaintBox1->Canvas(), m.pixelX, m.pixelY);
    HintShown = false;
    Probe = {ProbeXAt(m.pixelX), ProbeYAt(m.pixelY), m.radius, m.acceleration, m.pixelX, m.pixelY};
    RecordMeasurement({m.radius, m.acceleration, m.speed});
}

} // namespace galaxy
