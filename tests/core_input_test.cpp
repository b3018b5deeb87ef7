// Numbers from outside reaching the core: every function that takes a slider position, a pixel
// or a parameter answers a value outside its stated range with a run-time error, never with
// undefined behaviour or a quietly wrong result, and still accepts the edges of its range. What
// only a programming mistake can pass (a digit count, a loop's index, an argument its caller has
// checked) stops the program with an assertion instead.

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "measure/force_sum.h"
#include "measure/measurement_format.h"
#include "model/density_preview.h"
#include "model/generation.h"
#include "basics/number_format.h"
#include "basics/run_error.h"
#include "theory/disc_curve.h"
#include "views/view_geometry.h"

namespace galaxy {
namespace {

// Feeds edge values, values out of range and non-finite numbers to the model, preview, view,
// measurement, curve and number-format functions. One table, built by Rows(), pairs a deferred
// call with the outcome it must have. Two tests walk that table: one runs the calls that return or
// throw in this process and compares what OutcomeOf saw, the other runs the asserting ones as
// death tests in child processes. Small helpers build a fresh model or view state for a call, so
// that a row need only name the value it varies. The remaining tests check the wording of the
// errors and that a refused call leaves its objects unchanged.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// One turn in radians, about 6.283, and the edge of the accepted angles: the table passes plus and
// minus this value and expects 7.0 to be refused.
constexpr double kTurn = 2 * std::numbers::pi;

// OutcomeOf never returns Asserts, since a failed assertion ends the process. The value only marks
// the rows that belong to the death test.
enum class Outcome { Accepted, OutOfRange, Overflow, IndexRange, Asserts };

// Comparing these texts instead of the enum values makes a failed row print which error came and
// which was expected.
const char* Name(Outcome o)
{
    switch (o) {
    case Outcome::Accepted: return "accepted";
    case Outcome::OutOfRange: return "ValueOutOfRange";
    case Outcome::Overflow: return "IntegerOverflow";
    case Outcome::IndexRange: return "RangeError";
    case Outcome::Asserts: return "assertion";
    }
    return "?";
}

// What a call did: accepted, or which of the run-time errors it threw. Anything else (another
// exception) fails the test where it is thrown.
Outcome OutcomeOf(const std::function<void()>& call)
{
    // Only the way the call ends is judged here. A row that also cares about a result checks it
    // inside its own lambda, as the curve rows with a scale length of zero or less do.
    try {
        call();
    } catch (const ValueOutOfRange&) {
        return Outcome::OutOfRange;
    } catch (const IntegerOverflow&) {
        return Outcome::Overflow;
    } catch (const RangeError&) {
        return Outcome::IndexRange;
    }
    return Outcome::Accepted;
}

// A model at the start settings, or with its parameters set directly.
std::unique_ptr<GalaxyModel> Model(double scaleLength = 3.3, double peakProbability = 1.1,
                                   double initialDensity = 1.3)
{
    // The fields are written directly, not through the slider setters, because those refuse bad
    // positions and a NaN or a negative length would never reach the function under test.
    auto m = std::make_unique<GalaxyModel>();
    m->scaleLength = scaleLength;
    m->peakProbability = peakProbability;
    m->initialDensity = initialDensity;
    return m;
}

// The peak probability is given separately instead of being derived from the density, so a row can
// spoil one parameter while the other stays valid. The fixed seed makes every run draw the same
// numbers.
void Generate(double scaleLength, double peakProbability)
{
    auto m = Model(scaleLength, peakProbability);
    RandomStream rng(1);
    GenerateGalaxy(*m, rng);
}

// The star count is set to one so that an accepted call has a star to turn and does not pass
// merely because there was nothing to do.
void Rotate(double ax, double ay, double az)
{
    auto m = Model();
    ViewState v;
    m->starCount = 1;
    RotateStars(*m, v, ax, ay, az);
}

// bytesPerLine counts bytes, not pixels: 4 pixels of 32 bits need 16, which is why the table
// accepts 16 and refuses 12 for a width of 4. The caller's buffer must hold height lines of that
// length.
void Plot(std::uint32_t* bits, std::ptrdiff_t bytesPerLine, int width, int height)
{
    ViewState v;
    PlotStars(v, 1, 1, bits, bytesPerLine, width, height, 0xFFFFFFFFu);
}

// The defaults are valid, so a row that passes only a probe tests the probe, and one that passes
// kProbe tests the parameter after it.
void Measure(ProbeState probe, double scaleLength = 3.3, double initialDensity = 1.3)
{
    auto m = Model(scaleLength, 1.1, initialDensity);
    MeasureAtProbe(*m, probe);
}

// The third value is the distance from the centre and has to match the first two: with x = 1 and y
// = 2 in units of 1e20, it is the root of 5.
const ProbeState kProbe{1e20, 2e20, std::sqrt(5.0) * 1e20};
// Radius, acceleration and speed, in this order. The row-text entries repeat these numbers and
// replace one at a time.
const Measurement kMeasurement{3e20, 2e-10, 150.0};

// Takes the scale length in metres and derives the kpc field from it, so the two fields describe
// the same length. The result tells a curve that cannot be drawn, false for a finite scale length
// of zero or below, from a refused parameter, which throws.
bool Curve(double sigma0, double scaleMetres)
{
    CurvePoints points{};
    return ComputeCurvePoints(CurveParameters{sigma0, scaleMetres / kScaleMetresPerKpc, scaleMetres},
                              points);
}

// The call is stored, not made, so that building the table runs none of them; an asserting one
// would otherwise end the process before any test could look at it.
struct Row {
    const char* what;
    std::function<void()> call;
    Outcome expected;
};

// Both table tests call this and pick their rows by the expected outcome, so a new row needs no
// other registration. Its lambda must not refer to non-static locals of this function, because it
// runs after the function has returned.
std::vector<Row> Rows()
{
    using O = Outcome;
    // Static, so the plot rows can use it without a capture and it still exists when they run.
    static std::uint32_t pixels[4 * 4];
    // Captured by value in the rows that use it, since this local array is gone by the time they
    // are called.
    const std::array<Int3, 2> stars{{{10, 0, 10}, {-20, 1, 5}}};
    // Edges come in pairs, the last accepted value beside the first refused one. For the presses
    // the centre is at 300: 46340 squared is 2147395600 and still fits an int, while 46341 squared
    // is 2147488281 and exceeds the limit of 2147483647. Likewise INT_MAX less 300 fits and
    // INT_MIN less 300 does not. Where a function takes several arguments, the others are kept
    // valid, so the outcome can only come from the one named in the text.
    return {
        // The model's sliders: density from 0 with no upper limit, scale from 1.
        {"density position 0", [] { SetInitialDensityFromPosition(*Model(), 0); }, O::Accepted},
        {"density position INT_MAX", [] { SetInitialDensityFromPosition(*Model(), INT_MAX); }, O::Accepted},
        {"density position -1", [] { SetInitialDensityFromPosition(*Model(), -1); }, O::OutOfRange},
        {"density position INT_MIN", [] { SetInitialDensityFromPosition(*Model(), INT_MIN); }, O::OutOfRange},
        {"scale position 1", [] { SetScaleLengthFromPosition(*Model(), 1); }, O::Accepted},
        {"scale position 0", [] { SetScaleLengthFromPosition(*Model(), 0); }, O::OutOfRange},
        {"scale position -600", [] { SetScaleLengthFromPosition(*Model(), -600); }, O::OutOfRange},

        // Generation reads the two parameters and its own tables.
        {"generation, scale length NaN", [] { Generate(kNaN, 1.1); }, O::OutOfRange},
        {"generation, scale length +inf", [] { Generate(kInf, 1.1); }, O::OutOfRange},
        {"generation, scale length 0", [] { Generate(0.0, 1.1); }, O::OutOfRange},
        {"generation, scale length -3.3", [] { Generate(-3.3, 1.1); }, O::OutOfRange},
        {"generation, peak probability NaN", [] { Generate(3.3, kNaN); }, O::OutOfRange},
        {"generation, peak probability -0.1", [] { Generate(3.3, -0.1); }, O::OutOfRange},
        {"generation, peak probability +inf", [] { Generate(3.3, kInf); }, O::OutOfRange},
        {"generation, probability table too short",
         [] {
             auto m = Model();
             // Replaces the model's table by one of only 10 entries while both parameters stay
             // valid. The refusal must therefore come from the index check when the table is read,
             // hence RangeError and not ValueOutOfRange.
             m->radialProbability = ZeroedTable<double>(10);
             RandomStream rng(1);
             GenerateGalaxy(*m, rng);
         },
         O::IndexRange},
        {"probability table, scale length -inf", [] { CellProbability p(*Model(-kInf)); }, O::OutOfRange},
        {"probability at the disc's edge", [] { CellProbability(*Model()).At(kDiscRadiusSquared, kDiscHalfThickness); }, O::Accepted},
        {"probability at s = -1", [] { CellProbability(*Model()).At(-1, 0); }, O::IndexRange},
        {"probability beyond the disc radius", [] { CellProbability(*Model()).At(kDiscRadiusSquared + 1, 0); }, O::IndexRange},
        {"probability at |y| = 20", [] { CellProbability(*Model()).At(0, 20); }, O::IndexRange},
        {"display coordinate of the lattice ends", [] { DisplayCoordinate(-269, 0); DisplayCoordinate(270, 2); }, O::Accepted},
        {"display coordinate below the lattice", [] { DisplayCoordinate(-270, 1); }, O::Asserts},
        {"display coordinate beyond the lattice", [] { DisplayCoordinate(271, 1); }, O::Asserts},
        {"display coordinate, jitter 3", [] { DisplayCoordinate(0, 3); }, O::Asserts},
        {"display coordinate, jitter -1", [] { DisplayCoordinate(0, -1); }, O::Asserts},
        {"summary of a full table", [] { auto m = Model(); m->starCount = kStarCapacity; Summary(*m, ','); }, O::Accepted},
        {"summary of -1 stars", [] { auto m = Model(); m->starCount = -1; Summary(*m, ','); }, O::OutOfRange},
        {"summary beyond the capacity", [] { auto m = Model(); m->starCount = kStarCapacity + 1; Summary(*m, ','); }, O::OutOfRange},

        // The density preview: slider 0..400, points 0..160.
        {"preview of the slider's ends", [] { PreviewHeight(0); PreviewStartRow(PreviewHeight(400)); }, O::Accepted},
        {"preview height of position -1", [] { PreviewHeight(-1); }, O::OutOfRange},
        {"preview height of position 401", [] { PreviewHeight(401); }, O::OutOfRange},
        {"preview start row NaN", [] { PreviewStartRow(kNaN); }, O::OutOfRange},
        {"preview start row +inf", [] { PreviewStartRow(kInf); }, O::OutOfRange},
        {"preview start row -0.5", [] { PreviewStartRow(-0.5); }, O::OutOfRange},
        {"preview start row above position 400", [] { PreviewStartRow(kMaxPreviewHeight + 0.5); }, O::OutOfRange},
        {"preview points 0 and 160", [] { PreviewColumn(0); PreviewRow(160, 1.0, 408.0); }, O::Accepted},
        {"preview column -1", [] { PreviewColumn(-1); }, O::Asserts},
        {"preview column 161", [] { PreviewColumn(161); }, O::Asserts},
        {"preview row 161", [] { PreviewRow(161, 3.3, 100.0); }, O::Asserts},
        {"preview row, scale length 0", [] { PreviewRow(0, 0.0, 100.0); }, O::Asserts},
        {"preview row, scale length NaN", [] { PreviewRow(5, kNaN, 100.0); }, O::Asserts},
        {"preview row, scale length -3.3", [] { PreviewRow(5, -3.3, 100.0); }, O::Asserts},
        {"preview row, height -inf", [] { PreviewRow(5, 3.3, -kInf); }, O::Asserts},

        // The 3D view: angles within one turn either way, any buffer that exists.
        {"view angles of a full turn", [] { Rotate(kTurn, -kTurn, 0.0); }, O::Accepted},
        {"view angle x NaN", [] { Rotate(kNaN, 0.0, 0.0); }, O::OutOfRange},
        {"view angle y +inf", [] { Rotate(0.0, kInf, 0.0); }, O::OutOfRange},
        {"view angle z -inf", [] { Rotate(0.0, 0.0, -kInf); }, O::OutOfRange},
        {"view angle x beyond a turn", [] { Rotate(7.0, 0.0, 0.0); }, O::OutOfRange},
        {"cube turned by NaN", [] { ViewState v; RotateCube(*Model(), v, 0.0, kNaN, 0.0); }, O::OutOfRange},
        {"point far outside, zoomed", [] { ProjectPoint(Int3{INT32_MAX, INT32_MIN, INT32_MAX}, 255); }, O::Overflow},
        {"plot into 4 x 4 pixels", [] { Plot(pixels, 16, 4, 4); }, O::Accepted},
        {"plot into an empty buffer", [] { Plot(nullptr, 0, 0, 0); }, O::Accepted},
        {"plot with width -1", [] { Plot(pixels, 16, -1, 4); }, O::OutOfRange},
        {"plot with height 70000", [] { Plot(pixels, 16, 4, 70000); }, O::OutOfRange},
        {"plot with lines shorter than the width", [] { Plot(pixels, 12, 4, 4); }, O::OutOfRange},
        {"plot into no buffer", [] { Plot(nullptr, 16, 4, 4); }, O::OutOfRange},

        // Presses on the face-on view: any int; the squared distance must fit an int.
        {"press 46340 pixels right of the centre", [] { ProbeRadiusAt(300 + 46340, 300); }, O::Accepted},
        {"press 46341 pixels right of the centre", [] { ProbeRadiusAt(300 + 46341, 300); }, O::Overflow},
        {"press at (INT_MIN, INT_MIN)", [] { ProbeRadiusAt(INT_MIN, INT_MIN); }, O::Overflow},
        {"press at x = INT_MAX", [] { ProbeXAt(INT_MAX); ProbeYAt(INT_MAX); }, O::Accepted},
        {"press at x = INT_MIN", [] { ProbeXAt(INT_MIN); }, O::Overflow},
        {"press at y = INT_MIN", [] { ProbeYAt(INT_MIN); }, O::Overflow},

        // The pull and the measurement.
        {"pull at a probe x NaN", [stars] { SumPlanePull(stars, kNaN, 0.0); }, O::OutOfRange},
        {"pull at a probe y -inf", [stars] { SumPlanePull(stars, 1e20, -kInf); }, O::OutOfRange},
        {"correction at the centre of an empty disc", [] { DensityCorrection(0.0, 3.3, 0.0); }, O::Accepted},
        {"correction, density NaN", [] { DensityCorrection(kNaN, 3.3, 1e20); }, O::OutOfRange},
        {"correction, density -1", [] { DensityCorrection(-1.0, 3.3, 1e20); }, O::OutOfRange},
        {"correction, scale length 0", [] { DensityCorrection(1.3, 0.0, 1e20); }, O::OutOfRange},
        {"correction, scale length +inf", [] { DensityCorrection(1.3, kInf, 1e20); }, O::OutOfRange},
        {"correction, radius -1", [] { DensityCorrection(1.3, 3.3, -1.0); }, O::OutOfRange},
        {"correction, radius +inf", [] { DensityCorrection(1.3, 3.3, kInf); }, O::OutOfRange},
        {"measurement at a valid probe", [] { Measure(kProbe); }, O::Accepted},
        {"measurement, probe x NaN", [] { Measure({kNaN, 1e20, 1e20}); }, O::OutOfRange},
        {"measurement, probe y +inf", [] { Measure({1e20, kInf, 1e20}); }, O::OutOfRange},
        {"measurement, probe radius -1", [] { Measure({1e20, 1e20, -1.0}); }, O::OutOfRange},
        {"measurement, scale length 0", [] { Measure(kProbe, 0.0); }, O::OutOfRange},
        {"measurement, density +inf", [] { Measure(kProbe, 3.3, kInf); }, O::OutOfRange},
        {"chart point at the origin", [] { RotationChartPoint(0.0, 0.0); }, O::Accepted},
        {"chart point, radius NaN", [] { RotationChartPoint(kNaN, 100.0); }, O::OutOfRange},
        {"chart point, radius +inf", [] { RotationChartPoint(kInf, 100.0); }, O::OutOfRange},
        {"chart point, speed -1", [] { RotationChartPoint(1e20, -1.0); }, O::OutOfRange},
        {"chart point beyond int32", [] { RotationChartPoint(1e30, 100.0); }, O::Overflow},
        {"row texts of measurements 1 and 500", [] { RowTexts(1, kMeasurement, ','); RowTexts(500, kMeasurement, '.'); }, O::Accepted},
        {"row texts of measurement 0", [] { RowTexts(0, kMeasurement, ','); }, O::Asserts},
        {"row texts of measurement 501", [] { RowTexts(501, kMeasurement, ','); }, O::Asserts},
        {"row texts of measurement -5", [] { RowTexts(-5, kMeasurement, ','); }, O::Asserts},
        {"row texts, radius NaN", [] { RowTexts(1, {kNaN, 2e-10, 150.0}, ','); }, O::OutOfRange},
        {"row texts, acceleration negative", [] { RowTexts(1, {3e20, -2e-10, 150.0}, ','); }, O::OutOfRange},
        {"row texts, speed +inf", [] { RowTexts(1, {3e20, 2e-10, kInf}, ','); }, O::OutOfRange},

        // The theoretical curve: sliders 0..400 and 0..600, y and the parameters finite.
        {"curve sliders at their ends", [] { CurveParametersFromSliders(0, 0); CurveParametersFromSliders(400, 600); }, O::Accepted},
        {"curve density position -1", [] { CurveParametersFromSliders(-1, 300); }, O::OutOfRange},
        {"curve density position 401", [] { CurveParametersFromSliders(401, 300); }, O::OutOfRange},
        {"curve scale position -1", [] { CurveParametersFromSliders(34, -1); }, O::OutOfRange},
        {"curve scale position 601", [] { CurveParametersFromSliders(34, 601); }, O::OutOfRange},
        {"bracket at y = 0", [] { DiscBracket(0.0); }, O::Asserts},
        {"bracket at y = -1", [] { DiscBracket(-1.0); }, O::Asserts},
        {"bracket at y = NaN", [] { DiscBracket(kNaN); }, O::Asserts},
        {"bracket at y = +inf", [] { DiscBracket(kInf); }, O::Asserts},
        {"exact bracket at y = 0", [] { DiscBracketExact(0.0); }, O::Asserts},
        {"series bracket at y = -inf", [] { DiscBracketAsymptotic(-kInf); }, O::Asserts},
        {"speed of an empty disc", [] { DiscSpeed(0.0, 1e20, 1e20); }, O::Accepted},
        {"speed, density NaN", [] { DiscSpeed(kNaN, 1e20, 1e20); }, O::Asserts},
        {"speed, density -1", [] { DiscSpeed(-1.0, 1e20, 1e20); }, O::Asserts},
        {"speed, scale length 0", [] { DiscSpeed(1.0, 0.0, 1e20); }, O::Asserts},
        {"speed, scale length +inf", [] { DiscSpeed(1.0, kInf, 1e20); }, O::Asserts},
        {"speed at radius 0", [] { DiscSpeed(1.0, 1e20, 0.0); }, O::Asserts},
        {"speed at radius -1e20", [] { DiscSpeed(1.0, 1e20, -1e20); }, O::Asserts},
        {"speed where R / (2a) overflows", [] { DiscSpeed(1.0, 1e-300, 1e20); }, O::Asserts},
        {"curve with scale length 0", [] { EXPECT_FALSE(Curve(1.0, 0.0)); }, O::Accepted},
        {"curve with a negative scale length", [] { EXPECT_FALSE(Curve(1.0, -1e20)); }, O::Accepted},
        {"curve, density NaN", [] { Curve(kNaN, 1e20); }, O::OutOfRange},
        {"curve, density -inf", [] { Curve(-kInf, 1e20); }, O::OutOfRange},
        {"curve, scale length NaN", [] { Curve(1.0, kNaN); }, O::OutOfRange},
        {"curve, scale length +inf", [] { Curve(1.0, kInf); }, O::OutOfRange},
        {"curve, scale length -inf", [] { Curve(1.0, -kInf); }, O::OutOfRange},

        // Number formats: every double, digit counts within 1..20 and 0..20.
        {"fixed format at its widest", [] { FormatFixed(kNaN, 20, 20, ','); FormatFixed(-kInf, 1, 0, ','); }, O::Accepted},
        {"fixed format, precision 0", [] { FormatFixed(1.5, 0, 1, ','); }, O::Asserts},
        {"fixed format, precision 21", [] { FormatFixed(1.5, 21, 1, ','); }, O::Asserts},
        {"fixed format, decimals -1", [] { FormatFixed(1.5, 4, -1, ','); }, O::Asserts},
        {"fixed format, decimals 21", [] { FormatFixed(1.5, 4, 21, ','); }, O::Asserts},
    };
}

TEST(CoreInput, ValuesOutsideTheStatedRangesAreRefusedAndTheEdgesAccepted)
{
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.what);
        // Asserting rows are skipped because calling them here would abort the whole test program.
        if (row.expected != Outcome::Asserts) {
            EXPECT_STREQ(Name(OutcomeOf(row.call)), Name(row.expected));
        }
    }
}

// The suite's name ends in DeathTest because googletest runs suites named so before the others,
// while the process is least likely to have other threads.
TEST(CoreInputDeathTest, WhatOnlyAProgrammingMistakeCanPassStopsAtAnAssertion)
{
    // In this style the child starts the test program anew and runs this test again up to the
    // death check in question, instead of going on from a fork. Rows() must therefore yield the
    // same rows in the same order on every call.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Row& row : Rows()) {
        if (row.expected == Outcome::Asserts) {
            SCOPED_TRACE(row.what);
            // The call runs only in the child. It must end the process and also print this text to
            // standard error, so a crash of another kind does not pass.
            EXPECT_DEATH(row.call(), "assertion failed");
        }
    }
}

// The message says what was wrong, with which value and what would have been right, in German
// as the window shows it.
TEST(CoreInput, TheMessageNamesTheQuantityTheValueAndTheRange)
{
    struct Case {
        std::function<void()> call;
        const char* message;
    };
    // The cases cover the forms a message can take: a whole number, a fraction with a decimal
    // comma, and infinities written as words, with a closed interval, a lower bound alone or any
    // finite number as the range. The empty star list in the last case shows that the probe is
    // checked even when there is nothing to sum.
    const Case cases[] = {
        {[] { SetInitialDensityFromPosition(*Model(), -1); },
         "Ungültiger Wert für die Position des Dichtereglers: -1 (erlaubt: 0 bis 2147483647)"},
        {[] { PreviewStartRow(-0.5); },
         "Ungültiger Wert für die Höhe der Dichtevorschau: -0,5 (erlaubt: 0 bis 408)"},
        {[] { CurveParametersFromSliders(401, 300); },
         "Ungültiger Wert für die Position des Dichtereglers der Kurve: 401 (erlaubt: 0 bis 400)"},
        {[] { DensityCorrection(1.3, 3.3, -kInf); },
         "Ungültiger Wert für den Abstand der Probe vom Zentrum (m): minus unendlich (erlaubt: "
         "endliche Zahl ab 0)"},
        {[] { SumPlanePull({}, kInf, 0.0); },
         "Ungültiger Wert für die x-Koordinate der Probe (m): unendlich (erlaubt: jede endliche "
         "Zahl)"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached only if the call returned. It records the failure without leaving the loop,
            // so the remaining cases are still tried.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const ValueOutOfRange& e) {
            // The whole text is compared byte by byte, umlauts included, so a change to a message
            // has to be made here as well.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// A refused call changes nothing: the model, the random stream, the curve's points, the turned
// stars and the picture are as they were.
TEST(CoreInput, ARefusedCallLeavesEverythingAsItWas)
{
    auto m = Model();
    SetInitialDensityFromPosition(*m, 130);
    SetScaleLengthFromPosition(*m, 330);
    // The valid positions negated: had a setter stored first and checked afterwards, the model
    // would now hold other values and the comparisons below would fail.
    EXPECT_THROW(SetInitialDensityFromPosition(*m, -130), ValueOutOfRange);
    EXPECT_THROW(SetScaleLengthFromPosition(*m, -330), ValueOutOfRange);
    // Written as a product because EXPECT_EQ compares doubles exactly, and a rounded decimal could
    // differ in the last bit.
    EXPECT_EQ(m->initialDensity, 130 * 0.01);
    // The density setter also sets the peak probability, in proportion to the density: 1.16 * 1.3
    // / 1.37 is about 1.1007. A refused position must leave both alone.
    EXPECT_EQ(m->peakProbability, 1.16 * (130 * 0.01) / 1.37);
    EXPECT_EQ(m->scaleLength, 3.3);

    // A count and a star that can be recognised afterwards. Generation has to check its parameters
    // before it resets the count or overwrites the table.
    m->starCount = 3;
    m->starTable[0] = {1, 2, 3};
    m->scaleLength = kNaN;
    RandomStream rng(9);
    // A copy carries the stream's state, so it would give the same next number as rng does at this
    // point.
    const RandomStream before = rng;
    EXPECT_THROW(GenerateGalaxy(*m, rng), ValueOutOfRange);
    EXPECT_EQ(m->starCount, 3);
    EXPECT_EQ(m->starTable[0], (Int3{1, 2, 3}));
    // A second copy is needed because drawing advances the stream and before is const. Had the
    // refused generation drawn even one number, rng would be a step ahead and the two values would
    // differ.
    RandomStream untouched = before;
    EXPECT_EQ(rng.NextReal(), untouched.NextReal());

    CurvePoints points{};
    // A marker value: zeros could not be told from points that the call had cleared.
    points[0] = {7, 7};
    EXPECT_THROW(ComputeCurvePoints(CurveParameters{kNaN, 3.3, 3.3 * kScaleMetresPerKpc}, points),
                 ValueOutOfRange);
    EXPECT_EQ(points[0].x, 7);
    EXPECT_EQ(points[0].y, 7);

    ViewState view;
    // The model still holds the NaN set for the generation above. It is put back so that the
    // refusals below come from the angle alone.
    m->scaleLength = 3.3;
    m->displayStars[0] = {10, 0, 0};
    // With one star to turn, a rotation that wrote before checking would overwrite the marker in
    // projectedStars[0]; with none, the unchanged marker would prove nothing.
    m->starCount = 1;
    view.projectedStars[0] = {7, 7, 7};
    view.projectedCube.fill({7, 7, 7});
    EXPECT_THROW(RotateStars(*m, view, 0.0, kNaN, 0.0), ValueOutOfRange);
    EXPECT_THROW(RotateCube(*m, view, 0.0, kNaN, 0.0), ValueOutOfRange);
    EXPECT_EQ(view.projectedStars[0], (Int3{7, 7, 7}));
    EXPECT_EQ(view.projectedCube[0], (Int3{7, 7, 7}));

    // The screen position is the coordinate plus 300, so -299 gives column 1 and -298 gives row 2,
    // inside the small picture.
    view.projectedStars[0] = {-299, -298, 0};  // pixel (1, 2)
    std::vector<std::uint32_t> picture(4 * 4, 0u);
    // 8 bytes hold only two of the four pixels in a line. The call must refuse this before it
    // writes, so the picture stays all zero.
    EXPECT_THROW(PlotStars(view, 1, 1, picture.data(), 8, 4, 4, 0xFFFFFFFFu), ValueOutOfRange);
    EXPECT_EQ(picture, std::vector<std::uint32_t>(4 * 4, 0u));
    // The same star with the right line length of 16 bytes is drawn, which shows that the picture
    // stayed blank above because of the refusal and not because the star lay outside. Its index is
    // row 2 times 4 pixels plus column 1, that is 9.
    PlotStars(view, 1, 1, picture.data(), 16, 4, 4, 0xFFFFFFFFu);
    EXPECT_EQ(picture[2 * 4 + 1], 0xFFFFFFFFu);
}

} // namespace
} // namespace galaxy
