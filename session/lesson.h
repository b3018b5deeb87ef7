#pragma once
// The lesson: everything a class has done in the program and would miss if it were lost. The
// window shows it and changes it only through the actions below; nothing the window shows is
// read back as the truth. Qt-free.
//
// Every action that changes anything raises Revision(), so "modified" is a comparison of two
// numbers, and an action that changes nothing leaves it alone. A window built anew (another
// zoom factor) is handed the same lesson and shows it as it was. The session file keeps the
// part of it that makes sense in a file (ToSession, FromSession); undo takes back the part that
// the mode switches, the regeneration, the clear command and a measurement change (StepPart).

#include <cstdint>
#include <functional>
#include <optional>

#include "basics/random_stream.h"
#include "measure/force_sum.h"
#include "measure/measurement_log.h"
#include "model/disc_seed.h"
#include "session/lesson_handouts.h"
#include "session/session.h"
#include "session/slider_positions.h"
#include "theory/comparison_choice.h"
#include "theory/comparison_fit.h"
#include "theory/curve_fit.h"

namespace galaxy {

// The pixel that Enter or Space measures on the face-on view, and whether a press has just
// measured it (a key then does not measure it again).
struct ProbeCrossPlace {
    int x = kProbeCentrePixel;
    int y = kProbeCentrePixel;
    bool pressedHere = false;
    friend bool operator==(const ProbeCrossPlace&, const ProbeCrossPlace&) = default;
};

enum class Slider { RotationVertical, RotationHorizontal, Density, ScaleLength, CurveDensity, CurveScale };

enum class Box {
    MainInfo,      // Panel2, "INFO" to "Infobox schließen"
    DensityInfo,   // Panel10, "Info" to "Info schließen"
    Hint,          // Memo1 in the measuring mode
    FittingPanel,  // Panel4, "Kurvenanpassung" to a clear
    Comparison,    // the comparison window beside the main window
};

struct LessonState {
    DiscOrigin disc;             // the disc on show: its seed and the density sliders it was made with
    RandomStream seeds{0};       // where the stream of "Galaxie neu berechnen"'s seeds stands
    SliderPositions sliders;
    // Edit4 shows Σ0 in the start text's two decimals until the density slider first moves.
    bool densityMoved = false;
    bool cubeChecked = true;     // "Würfel sichtbar"
    // The 3D view's CubeVisible, which the check box changes only in the 3D mode.
    bool cubeShown = true;
    bool measuring = false;      // the mode: false = 3D view, true = measuring
    bool mainInfoOpen = false;
    bool densityInfoOpen = false;
    bool hintShown = false;
    bool fittingPanelOpen = false;
    bool comparisonShown = false;
    // The fitting panel's value boxes hold the curve's values from the first close of the main
    // info box on, their layout texts before.
    bool curveShown = false;
    MeasurementLog log;          // since the last clear
    ProbeCrossPlace cross;
    ComparisonChoice comparison;
    std::optional<DiscFit> discFit;  // the last automatic fits, as their messages reported them
    std::optional<ComparisonHaloFit> haloFit;
    LessonHandouts handouts;     // the report's header and the Rätselgalaxie, kept in the file
    friend bool operator==(const LessonState&, const LessonState&) = default;
};

class Lesson {
public:
    // A lesson before the window's start-up, whose later seeds come from `seeds`.
    explicit Lesson(RandomStream seeds = RandomStream(0));

    const LessonState& Now() const { return state_; }
    std::uint64_t Revision() const { return revision_; }
    // Runs after every change, once the revision has been raised.
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

    // --- The actions, each as the window's handlers take it.
    // The stream the later seeds are drawn from, from here on.
    void StartSeeds(const RandomStream& seeds);
    // The seed of the next regeneration, drawn from the lesson's stream.
    std::uint32_t DrawSeed();
    // The disc on show is now this one.
    void ShowDisc(const DiscOrigin& disc);
    void MoveSlider(Slider slider, int position);
    void CheckCube(bool checked);
    void ShowCube(bool shown);
    void SetBox(Box box, bool open);
    // The fitting panel's value boxes now hold the curve's values.
    void ShowCurve();
    // Mode switches: the log is emptied, and in the 3D mode the hint and the fitting panel go.
    void EnterThreeD();
    void EnterMeasuring();
    // The clear command: the log emptied, the hint shown, the fitting panel gone.
    void Clear();
    // "Weiter messen": the fitting panel gone, back to the face-on view with the log as it is,
    // so that the next press adds to it.
    void ContinueMeasuring();
    // A measurement recorded. Throws MeasurementLogFull when the log is full,
    // changing nothing.
    void Record(const Measurement& m);
    void MoveCross(const ProbeCrossPlace& cross);
    void SetComparison(const ComparisonChoice& choice);
    void ReportDiscFit(const DiscFit& fit);
    void ReportHaloFit(const ComparisonHaloFit& fit);
    // The Messprotokoll's header as the class gave it (marked as asked), each field cut to
    // kLongestHeaderField bytes.
    void SetReportHeader(const ReportHeader& header);
    // A Rätselgalaxie begun (unsolved), solved, or none.
    void SetRiddle(const std::optional<RiddleState>& riddle);
    // The whole lesson replaced (a session opened, a recovery, an undo step).
    void Replace(const LessonState& state);

    // The actions taken while a group lives (one press: the cross moved, the hint gone, the
    // measurement recorded) are one change: the revision rises once, and the change is
    // reported once, when the outermost group ends. Groups nest.
    class Group {
    public:
        explicit Group(Lesson& lesson) : lesson_(lesson) { ++lesson_.groupDepth_; }
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        Lesson& lesson_;
    };

private:
    template <typename Change>
    void Apply(Change&& change);

    LessonState state_;
    std::uint64_t revision_ = 0;
    std::function<void()> onChange_;
    int groupDepth_ = 0;
    bool changedInGroup_ = false;
};

// What one undo step takes back: the disc (by its seed) and the seed stream, the mode, the hint,
// the fitting panel, the log and the probe cross; everything else of `now` stays, so that an
// undo does not also take back a slider moved since.
LessonState WithStepPartOf(const LessonState& now, const LessonState& step);

// The lesson as the session file keeps it.
Session ToSession(const LessonState& state);
// `session` shown on top of `base`: what the file does not keep (the seed stream, the density
// info box, the comparison window, the last fits, whether the fitting boxes were written)
// comes from base, as opening a file in a running window leaves them. The cross stands on the
// last measurement, as a press there would have left it. `session` passes SessionProblem.
LessonState FromSession(const Session& session, const LessonState& base);

} // namespace galaxy
