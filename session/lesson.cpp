/*
 * Changes a lesson's state through small edits run on a copy, then counts and reports those that
 * made a difference. Each action hands Apply a lambda; Apply compares the edited copy with the
 * current state, stores it, raises the revision and calls the callback. While a Group lives, the
 * callback waits until the outermost one ends. The free functions work on plain state values and
 * touch no Lesson: ToSession and FromSession convert to and from the file's form, and
 * WithStepPartOf mixes two states for undo.
 */
#include "session/lesson.h"

#include <utility>

#include "basics/assertion.h"

namespace galaxy {

// Set directly and not through Apply, so a new lesson starts at revision 0 whatever stream it is
// given.
Lesson::Lesson(RandomStream seeds)
{
    state_.seeds = seeds;
}

template <typename Change>
void Lesson::Apply(Change&& change)
{
    // The state is small beside what the window does for an action (the log is 20 KB), so
    // comparing before and after is the one sure way to count only real changes.
    LessonState next = state_;
    // Only the copy is edited, so if `change` throws, the state and the revision stay as they
    // were.
    change(next);
    if (next == state_) return;
    state_ = std::move(next);
    // In a group the first real change raises the revision and sets the flag; later ones only
    // store their state. Three changes in one group take revision 7 to 8, yet Now() shows each at
    // once.
    if (groupDepth_ > 0) {
        if (!std::exchange(changedInGroup_, true)) ++revision_;
        return;
    }
    ++revision_;
    if (onChange_) onChange_();
}

Lesson::Group::~Group()
{
    // With two groups nested the depth goes 2, 1, 0, and only the step to 0 goes on to report.
    if (--lesson_.groupDepth_ > 0) return;
    // The flag is cleared and the depth is 0 before the callback runs, so an action taken inside
    // the callback counts as a change of its own.
    if (std::exchange(lesson_.changedInGroup_, false) && lesson_.onChange_) lesson_.onChange_();
}

void Lesson::StartSeeds(const RandomStream& seeds)
{
    Apply([&](LessonState& s) { s.seeds = seeds; });
}

std::uint32_t Lesson::DrawSeed()
{
    std::uint32_t seed = 0;
    // The draw works on the copy's stream, so moving the stream on is stored and counted like any
    // other change; the seed gets out through the captured variable.
    Apply([&](LessonState& s) { seed = DrawDiscSeed(s.seeds); });
    return seed;
}

void Lesson::ShowDisc(const DiscOrigin& disc)
{
    Apply([&](LessonState& s) { s.disc = disc; });
}

void Lesson::MoveSlider(Slider slider, int position)
{
    Apply([&](LessonState& s) {
        switch (slider) {
        case Slider::RotationVertical: s.sliders.rotationVertical = position; break;
        case Slider::RotationHorizontal: s.sliders.rotationHorizontal = position; break;
        case Slider::Density:
            // Once moved, the box shows the value as the slider writes it, also back at the start.
            if (position != s.sliders.density) s.densityMoved = true;
            // Stored after the comparison above, which needs the old position: a call with the
            // position already held leaves densityMoved alone.
            s.sliders.density = position;
            break;
        case Slider::ScaleLength: s.sliders.scaleLength = position; break;
        case Slider::CurveDensity: s.sliders.curveDensity = position; break;
        case Slider::CurveScale: s.sliders.curveScale = position; break;
        }
    });
}

void Lesson::CheckCube(bool checked)
{
    Apply([&](LessonState& s) { s.cubeChecked = checked; });
}

void Lesson::ShowCube(bool shown)
{
    Apply([&](LessonState& s) { s.cubeShown = shown; });
}

void Lesson::SetBox(Box box, bool open)
{
    Apply([&](LessonState& s) {
        switch (box) {
        case Box::MainInfo: s.mainInfoOpen = open; break;
        case Box::DensityInfo: s.densityInfoOpen = open; break;
        case Box::Hint: s.hintShown = open; break;
        case Box::FittingPanel: s.fittingPanelOpen = open; break;
        case Box::Comparison: s.comparisonShown = open; break;
        }
    });
}

void Lesson::ShowCurve()
{
    Apply([&](LessonState& s) { s.curveShown = true; });
}

void Lesson::EnterThreeD()
{
    Apply([&](LessonState& s) {
        s.log.Reset();
        s.measuring = false;
        s.hintShown = false;
        s.fittingPanelOpen = false;
    });
}

// Unlike EnterThreeD, this leaves the hint and the fitting panel as they are.
void Lesson::EnterMeasuring()
{
    Apply([&](LessonState& s) {
        s.log.Reset();
        s.measuring = true;
    });
}

// The mode stays as it is, and so does the cross.
void Lesson::Clear()
{
    Apply([&](LessonState& s) {
        s.log.Reset();
        s.hintShown = true;
        s.fittingPanelOpen = false;
    });
}

void Lesson::ContinueMeasuring()
{
    Apply([&](LessonState& s) {
        if (s.measuring) s.fittingPanelOpen = false;
    });
}

void Lesson::Record(const Measurement& m)
{
    // Checked before Apply, so a full log is refused without copying the state. Moving the cross
    // and hiding the hint are separate actions, which a Group joins to this one.
    if (state_.log.Full()) throw MeasurementLogFull();
    Apply([&](LessonState& s) { s.log.Append(m); });
}

void Lesson::MoveCross(const ProbeCrossPlace& cross)
{
    Apply([&](LessonState& s) { s.cross = cross; });
}

void Lesson::SetComparison(const ComparisonChoice& choice)
{
    Apply([&](LessonState& s) { s.comparison = choice; });
}

void Lesson::ReportDiscFit(const DiscFit& fit)
{
    Apply([&](LessonState& s) { s.discFit = fit; });
}

void Lesson::ReportHaloFit(const ComparisonHaloFit& fit)
{
    Apply([&](LessonState& s) { s.haloFit = fit; });
}

void Lesson::Replace(const LessonState& state)
{
    Apply([&](LessonState& s) { s = state; });
}

LessonState WithStepPartOf(const LessonState& now, const LessonState& step)
{
    // Starting from `now` means a field added to LessonState is left out of undo unless it is
    // copied here.
    LessonState out = now;
    out.disc = step.disc;
    // The stream goes back together with the disc, so a regeneration after the undo draws from
    // where the stream stood at that step.
    out.seeds = step.seeds;
    out.measuring = step.measuring;
    out.hintShown = step.hintShown;
    out.fittingPanelOpen = step.fittingPanelOpen;
    out.log = step.log;
    out.cross = step.cross;
    return out;
}

// `header.asked` is ignored and true stored instead, so even a header left empty counts as asked
// for.
void Lesson::SetReportHeader(const ReportHeader& header)
{
    Apply([&](LessonState& s) {
        // Whatever was typed, the lesson keeps what its file can keep.
        s.handouts.header = {WithinHeaderField(header.names), WithinHeaderField(header.schoolClass),
                             WithinHeaderField(header.date), true};
    });
}

void Lesson::SetRiddle(const std::optional<RiddleState>& riddle)
{
    Apply([&](LessonState& s) { s.handouts.riddle = riddle; });
}

Session ToSession(const LessonState& state)
{
    Session s;
    // The disc's density positions and the sliders' are kept apart, since a slider may have moved
    // after the disc was made.
    s.seed = state.disc.seed;
    s.discDensityPosition = state.disc.densityPosition;
    s.discScaleLengthPosition = state.disc.scaleLengthPosition;
    s.rotationVertical = state.sliders.rotationVertical;
    s.rotationHorizontal = state.sliders.rotationHorizontal;
    s.densityPosition = state.sliders.density;
    s.scaleLengthPosition = state.sliders.scaleLength;
    s.curveDensityPosition = state.sliders.curveDensity;
    s.curveScalePosition = state.sliders.curveScale;
    // The check box is what is kept, not cubeShown, which can differ from it; FromSession sets
    // both from this one flag.
    s.cubeVisible = state.cubeChecked;
    s.measuring = state.measuring;
    s.fittingPanelOpen = state.fittingPanelOpen;
    s.infoBoxOpen = state.mainInfoOpen;
    const auto taken = state.log.Valid();
    s.measurements.assign(taken.begin(), taken.end());
    s.comparison = state.comparison;
    s.handouts = state.handouts;
    return s;
}

LessonState FromSession(const Session& session, const LessonState& base)
{
    GALAXY_ASSERT(!SessionProblem(session));  // the file reader refuses everything else
    LessonState s = base;
    // These lists fill the members by position, so their order must follow the declarations of
    // DiscOrigin and SliderPositions.
    s.disc = {session.seed, session.discDensityPosition, session.discScaleLengthPosition};
    s.sliders = {session.rotationVertical, session.rotationHorizontal, session.densityPosition,
                 session.scaleLengthPosition, session.curveDensityPosition,
                 session.curveScalePosition};
    // Whether the slider was ever moved is not kept; at the start position the box reads as at
    // the start, wherever the window came from.
    s.densityMoved = session.densityPosition != kSliderStart.density;
    s.cubeChecked = session.cubeVisible;
    s.cubeShown = session.cubeVisible;
    s.measuring = session.measuring;
    s.fittingPanelOpen = session.fittingPanelOpen;
    s.mainInfoOpen = session.infoBoxOpen;
    // Closing the main info box writes the fitting panel's value boxes.
    s.curveShown = base.curveShown || !session.infoBoxOpen;
    // The copy of `base` still holds the old log, so it is emptied before the file's measurements
    // are appended in their order.
    s.log.Reset();
    for (const Measurement& m : session.measurements) s.log.Append(m);
    // The hint shows in the measuring mode until the first press.
    s.hintShown = session.measuring && session.measurements.empty();
    s.cross = session.measurements.empty()
                  ? base.cross
                  : ProbeCrossPlace{session.measurements.back().pixelX,
                                    session.measurements.back().pixelY, true};
    s.comparison = session.comparison;
    s.handouts = session.handouts;
    // The last fits belonged to the lesson before.
    s.discFit.reset();
    s.haloFit.reset();
    return s;
}

} // namespace galaxy
