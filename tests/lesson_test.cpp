// The lesson without a window: what each action changes and when its revision moves, the way
// to and from the session file, and what an undo step takes back.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "measure/force_sum.h"
#include "session/lesson.h"
#include "possible_measurement.h"

namespace galaxy {
namespace {

// A lesson under way in the measuring mode, with two measurements and the fitting panel open.
Lesson MeasuringLesson()
{
    // The fixed seed makes two lessons built here equal, which the undo test relies on when it
    // builds one for the state before and another to act on.
    Lesson lesson(RandomStream(2026));
    lesson.ShowDisc({lesson.DrawSeed(), 130, 330});
    lesson.EnterMeasuring();
    lesson.Clear();
    lesson.Record(At(350, 300, 1.5e-10));
    lesson.Record(At(400, 260, 1.2e-10));
    // Opened last, because Clear closes the fitting panel.
    lesson.SetBox(Box::FittingPanel, true);
    return lesson;
}

TEST(Lesson, EachActionChangesWhatItNamesAndRaisesTheRevisionOnlyWhenItChangesSomething)
{
    // The act runs on a lesson while expected makes the same change by hand on a copy of its
    // state. Whole states are compared, so an action that also touches something it should not
    // fails as surely as one that does too little.
    struct Case {
        std::string name;
        std::function<void(Lesson&)> act;
        std::function<void(LessonState&)> expected;  // applied to the state before
    };
    ComparisonChoice kepler;
    kepler.kepler = true;
    const std::vector<Case> cases = {
        {"measure", [](Lesson& l) { l.Record(At(200, 200, 1e-10)); },
         [](LessonState& s) { s.log.Append(At(200, 200, 1e-10)); }},
        {"clear", [](Lesson& l) { l.Clear(); },
         [](LessonState& s) {
             // Clearing does more than empty the log: it brings the hint back and closes the
             // fitting panel.
             s.log.Reset();
             s.hintShown = true;
             s.fittingPanelOpen = false;
         }},
        {"switch to 3D", [](Lesson& l) { l.EnterThreeD(); },
         [](LessonState& s) {
             // The 3D mode has no use for the log, the hint or the panel, so all three go with the
             // measuring mode.
             s.log.Reset();
             s.measuring = false;
             s.hintShown = false;
             s.fittingPanelOpen = false;
         }},
        {"switch to measuring", [](Lesson& l) { l.EnterMeasuring(); },
         [](LessonState& s) { s.log.Reset(); }},
        {"regenerate", [](Lesson& l) { l.ShowDisc({l.DrawSeed(), 180, 330}); },
         [](LessonState& s) { s.disc = {DrawDiscSeed(s.seeds), 180, 330}; }},
        {"rotation slider", [](Lesson& l) { l.MoveSlider(Slider::RotationVertical, -40); },
         [](LessonState& s) { s.sliders.rotationVertical = -40; }},
        {"rotation slider across", [](Lesson& l) { l.MoveSlider(Slider::RotationHorizontal, 75); },
         [](LessonState& s) { s.sliders.rotationHorizontal = 75; }},
        {"density slider", [](Lesson& l) { l.MoveSlider(Slider::Density, 90); },
         [](LessonState& s) {
             // Moving this slider also sets a flag, which the cases of the other sliders do not
             // expect.
             s.sliders.density = 90;
             s.densityMoved = true;
         }},
        {"scale-length slider", [](Lesson& l) { l.MoveSlider(Slider::ScaleLength, 410); },
         [](LessonState& s) { s.sliders.scaleLength = 410; }},
        {"curve density slider", [](Lesson& l) { l.MoveSlider(Slider::CurveDensity, 120); },
         [](LessonState& s) { s.sliders.curveDensity = 120; }},
        {"curve scale slider", [](Lesson& l) { l.MoveSlider(Slider::CurveScale, 451); },
         [](LessonState& s) { s.sliders.curveScale = 451; }},
        {"cube box", [](Lesson& l) { l.CheckCube(false); },
         [](LessonState& s) { s.cubeChecked = false; }},
        {"main info box", [](Lesson& l) { l.SetBox(Box::MainInfo, true); },
         [](LessonState& s) { s.mainInfoOpen = true; }},
        {"density info box", [](Lesson& l) { l.SetBox(Box::DensityInfo, true); },
         [](LessonState& s) { s.densityInfoOpen = true; }},
        {"fitting panel closed", [](Lesson& l) { l.SetBox(Box::FittingPanel, false); },
         [](LessonState& s) { s.fittingPanelOpen = false; }},
        {"comparison window", [](Lesson& l) { l.SetBox(Box::Comparison, true); },
         [](LessonState& s) { s.comparisonShown = true; }},
        {"comparison", [kepler](Lesson& l) { l.SetComparison(kepler); },
         [kepler](LessonState& s) { s.comparison = kepler; }},
        {"disc fit", [](Lesson& l) { l.ReportDiscFit(DiscFit{.usedPoints = 2}); },
         [](LessonState& s) { s.discFit = DiscFit{.usedPoints = 2}; }},
        {"cross moved", [](Lesson& l) { l.MoveCross({10, 20, false}); },
         [](LessonState& s) { s.cross = {10, 20, false}; }},
        {"continue measuring", [](Lesson& l) { l.ContinueMeasuring(); },
         [](LessonState& s) { s.fittingPanelOpen = false; }},
    };
    for (const Case& c : cases) {
        Lesson lesson = MeasuringLesson();
        // The copy carries its own random stream. The "regenerate" case draws from it, so the
        // lesson must arrive at the same seed and leave its stream at the same place.
        LessonState expected = lesson.Now();
        c.expected(expected);
        const std::uint64_t before = lesson.Revision();
        c.act(lesson);
        EXPECT_TRUE(lesson.Now() == expected) << c.name;
        EXPECT_GT(lesson.Revision(), before) << c.name;
        // Done a second time where that changes nothing, it leaves the revision alone.
        if (c.name != "measure" && c.name != "regenerate") {
            // Measuring again appends another entry and regenerating draws another seed, so those
            // two move the revision each time and are left out here.
            const std::uint64_t after = lesson.Revision();
            c.act(lesson);
            EXPECT_EQ(lesson.Revision(), after) << c.name << " again";
        }
    }
}

TEST(Lesson, ABackToTheStartDensityStillShowsAsMovedAndAFullLogRefusesAndChangesNothing)
{
    Lesson lesson;
    lesson.MoveSlider(Slider::Density, 131);
    // The slider is back where it began, yet the flag stays: within a running lesson it records
    // that the slider was moved, not where it stands.
    lesson.MoveSlider(Slider::Density, kSliderStart.density);
    EXPECT_TRUE(lesson.Now().densityMoved);

    lesson.EnterMeasuring();
    // The x pixel stays between 10 and 509 whatever the capacity; n = 500 starts again at 10.
    for (int n = 0; n < kMeasurementCapacity; ++n) lesson.Record(At(10 + n % 500, 20, 1e-10));
    const std::uint64_t full = lesson.Revision();
    // The refusal has to come before anything is altered, so both the count and the revision are
    // checked after the throw.
    EXPECT_THROW(lesson.Record(At(30, 30, 1e-10)), MeasurementLogFull);
    EXPECT_EQ(lesson.Now().log.count, kMeasurementCapacity);
    EXPECT_EQ(lesson.Revision(), full);
}

TEST(Lesson, EveryChangeIsReportedOnceAfterTheRevisionMoved)
{
    Lesson lesson;
    std::vector<std::uint64_t> seen;
    // The callback reads the revision at the moment of the report, so the list shows how often a
    // change was reported and that the revision had already moved by then.
    lesson.SetOnChange([&] { seen.push_back(lesson.Revision()); });
    lesson.MoveSlider(Slider::CurveScale, 200);
    lesson.MoveSlider(Slider::CurveScale, 200);  // no change
    lesson.SetBox(Box::MainInfo, true);
    // A new lesson starts at revision 0. The first move makes it 1, the repeated 200 adds nothing,
    // and the box makes it 2.
    EXPECT_EQ(seen, (std::vector<std::uint64_t>{1, 2}));
}

TEST(Lesson, TheActionsOfAGroupAreOneChangeReportedAsTheOutermostGroupEnds)
{
    Lesson lesson = MeasuringLesson();
    std::vector<std::uint64_t> seen;
    // Set after the lesson is built, so the actions that prepared it are not in the list.
    lesson.SetOnChange([&] { seen.push_back(lesson.Revision()); });
    const std::uint64_t before = lesson.Revision();
    {
        // The group lasts until its scope closes, and its end sends the report. It needs a name,
        // as an unnamed temporary would end on this very line.
        const Lesson::Group press(lesson);
        lesson.MoveCross({350, 320, true});
        {
            const Lesson::Group inner(lesson);
            lesson.SetBox(Box::Hint, false);
            lesson.Record(At(350, 320, 1.4e-10));
        }
        EXPECT_TRUE(seen.empty()) << "reported before the outermost group ended";
        // The three actions have moved the revision by one in all, and it has moved already while
        // the group is open; only the report waits.
        EXPECT_EQ(lesson.Revision(), before + 1);
    }
    EXPECT_EQ(seen, (std::vector<std::uint64_t>{before + 1}));
    EXPECT_EQ(lesson.Now().log.count, 3);

    // A group that changed nothing reports nothing, and the next change counts on its own.
    { const Lesson::Group nothing(lesson); lesson.SetBox(Box::FittingPanel, true); }
    // The panel was already open, so the one entry is still that of the first group.
    EXPECT_EQ(seen.size(), 1U);
    lesson.ContinueMeasuring();
    // The second entry is before + 2, so the empty group used up no revision.
    EXPECT_EQ(seen, (std::vector<std::uint64_t>{before + 1, before + 2}));
}

TEST(Lesson, ContinuingToMeasureKeepsTheLogAndLeavesTheThreeDModeAlone)
{
    Lesson lesson = MeasuringLesson();
    lesson.ContinueMeasuring();
    EXPECT_FALSE(lesson.Now().fittingPanelOpen);
    EXPECT_TRUE(lesson.Now().measuring);
    EXPECT_EQ(lesson.Now().log.count, 2);
    lesson.Record(At(420, 300, 1.1e-10));
    EXPECT_EQ(lesson.Now().log.count, 3);

    Lesson threeD;
    threeD.EnterThreeD();
    const std::uint64_t revision = threeD.Revision();
    // Without the measuring mode there is nothing to go on with, so the call neither switches the
    // mode nor moves the revision.
    threeD.ContinueMeasuring();
    EXPECT_FALSE(threeD.Now().measuring);
    EXPECT_EQ(threeD.Revision(), revision);
}

TEST(Lesson, ASessionReadBackIsTheSessionWritten)
{
    Session measuring;
    measuring.seed = 4711;
    measuring.discDensityPosition = 250;
    measuring.rotationVertical = -35;
    measuring.densityPosition = 12;
    measuring.curveScalePosition = 451;
    measuring.cubeVisible = false;
    measuring.measuring = true;
    measuring.fittingPanelOpen = true;
    // The places include the corner pixel 0, 0 and an acceleration of exactly zero, values that a
    // reader could mistake for missing ones.
    measuring.measurements = {At(400, 300, 1.8e-10), At(0, 0, 3.25e-11), At(599, 600, 0.0)};
    measuring.comparison.kepler = true;
    measuring.comparison.galaxyName = "NGC2841";
    measuring.comparison.halo = true;
    measuring.comparison.densityStep = 40;
    measuring.comparison.upsilonStep = 0;
    measuring.comparison.relation = measuring.comparison.components = true;
    // The measuring mode before the first press: no measurements yet and the fitting panel closed.
    Session hint = measuring;
    hint.measurements.clear();
    hint.fittingPanelOpen = false;
    Session threeD;
    threeD.infoBoxOpen = true;
    threeD.seed = 999999;
    for (const Session& s : {Session{}, measuring, hint, threeD}) {
        // Two different lessons serve as the base, since nothing of the lesson before may show in
        // the session written again.
        for (const LessonState& base : {LessonState{}, MeasuringLesson().Now()}) {
            EXPECT_TRUE(ToSession(FromSession(s, base)) == s);
        }
    }
}

TEST(Lesson, ASessionOpenedKeepsWhatTheFileDoesNotHoldAndForgetsTheFitsOfTheLessonBefore)
{
    LessonState base = MeasuringLesson().Now();
    // The session has no place for these two windows, so their state must come from the base,
    // while the fit set below belongs to the old measurements and must go.
    base.densityInfoOpen = true;
    base.comparisonShown = true;
    base.discFit = DiscFit{.usedPoints = 2};
    RandomStream seeds = base.seeds;
    Session s;
    s.measuring = true;
    s.measurements = {At(420, 260, 1e-10)};
    const LessonState opened = FromSession(s, base);
    EXPECT_TRUE(opened.seeds == seeds);
    EXPECT_TRUE(opened.densityInfoOpen);
    EXPECT_TRUE(opened.comparisonShown);
    EXPECT_FALSE(opened.discFit.has_value());
    EXPECT_FALSE(opened.hintShown);
    // The cross where the last press left it, which a key does not measure again.
    EXPECT_EQ(opened.cross, (ProbeCrossPlace{420, 260, true}));
    // The file does not hold this flag, so opening derives it from the slider's position: false at
    // the start position, true at 131.
    EXPECT_FALSE(opened.densityMoved);
    s.densityPosition = 131;
    EXPECT_TRUE(FromSession(s, base).densityMoved);
}

TEST(Lesson, AnUndoStepTakesBackTheDiscTheModeAndTheMeasurementsButNoSlider)
{
    const LessonState before = MeasuringLesson().Now();
    Lesson lesson = MeasuringLesson();
    lesson.EnterThreeD();
    lesson.ShowDisc({lesson.DrawSeed(), 130, 330});
    lesson.MoveSlider(Slider::CurveDensity, 99);
    lesson.SetBox(Box::MainInfo, true);
    // The disc, the seeds, the mode, the panel and the log come from the second argument, the
    // sliders and the info box from the first. The curve density therefore stays at 99 although it
    // was moved after the state being restored.
    const LessonState undone = WithStepPartOf(lesson.Now(), before);
    EXPECT_TRUE(undone.disc == before.disc);
    EXPECT_TRUE(undone.seeds == before.seeds);  // F5 then gives the disc it gave before
    EXPECT_TRUE(undone.measuring);
    EXPECT_TRUE(undone.fittingPanelOpen);
    EXPECT_TRUE(undone.log == before.log);
    EXPECT_EQ(undone.sliders.curveDensity, 99);
    EXPECT_TRUE(undone.mainInfoOpen);
}

} // namespace
} // namespace galaxy
