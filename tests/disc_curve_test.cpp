// The exponential-disc rotation curve: the Bessel bracket against independently computed values
// and the textbook's peak and fall-off, the large-y series against the exact bracket where both
// hold, and the curve's chart pixels for slider positions across both ranges.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "theory/disc_curve.h"

namespace galaxy {
namespace {

constexpr double kEps = std::numeric_limits<double>::epsilon();

// I0K0 − I1K1 subtracts two numbers near 1/(2y) to get one near 1/(4y³): the exact bracket loses
// about 2y² ulps to cancellation; 16 ε (2 + y²) leaves a margin of two over what ALGLIB shows.
double ExactTolerance(double y) { return 16 * kEps * (2 + y * y); }
// The series itself is good to the last bit beyond the switch (its next term is below 1e-35).
constexpr double kSeriesTolerance = 4 * kEps;

double Relative(double got, double want) { return std::fabs(got - want) / std::fabs(want); }

struct BracketRow {
    double y;
    double bracket;
};

TEST(DiscBracket, MatchesIndependentHighPrecisionValues)
{
    // I0(y)K0(y) − I1(y)K1(y) from mpmath 1.3 (besseli, besselk) at 50 significant digits,
    // rounded to 17. The rows span both evaluations: ALGLIB up to y = 700, the series beyond.
    const BracketRow rows[] = {
        {0.02, 3.5292880302301625},        {0.5, 0.55591757778259211},
        {1.075, 0.16746150473532179},      {4, 0.0042935157468286039},
        {7.4666, 0.00061401515838277414},  {50, 2.0009016944400026e-6},
        {300, 9.2593750060288475e-9},      {700, 7.288646471868304e-10},
        {712, 6.926295107926981e-10},      {1000, 2.5000028125131837e-10},
        {2240, 2.2243137731323854e-11},
    };
    for (const BracketRow& r : rows) {
        SCOPED_TRACE(r.y);
        const double tolerance = r.y <= kExactBracketLimit ? ExactTolerance(r.y) : kSeriesTolerance;
        EXPECT_LE(Relative(DiscBracket(r.y), r.bracket), tolerance);
    }
}

TEST(DiscBracket, PeaksWhereTheTextbookPutsTheMaximumSpeed)
{
    // Freeman (1970, ApJ 160, 811) and Binney & Tremaine, Galactic Dynamics, 2nd ed., §2.6: the
    // circular speed of the exponential disc peaks near R = 2.15 a, where y²[I0K0 − I1K1] is
    // about 0.19352 at y about 1.0750.
    double best = 0.0;
    double bestY = 0.0;
    for (double y = 0.5; y <= 2.0; y += 1e-4) {
        const double f = y * y * DiscBracket(y);
        if (f > best) {
            best = f;
            bestY = y;
        }
    }
    EXPECT_NEAR(bestY, 1.0750, 2e-4);
    EXPECT_NEAR(best, 0.19352, 1e-5);
}

TEST(DiscBracket, FallsOffAsOneOverFourYCubedFarOut)
{
    // Far outside the disc the mass looks like a point: v² ∝ 1/R, so the bracket goes to
    // 1/(4y³); the next correction is 9/(8y²).
    for (double y : {50.0, 200.0, 699.0, 701.0, 1000.0, 2240.0}) {
        SCOPED_TRACE(y);
        const double ratio = 4 * y * y * y * DiscBracket(y);
        EXPECT_GT(ratio, 1.0);
        EXPECT_NEAR(ratio, 1.0, 1.2 / (y * y));
    }
}

TEST(DiscBracket, SeriesAgreesWithTheExactBracketAcrossTheOverlap)
{
    // From y = 30, where eight terms of the series are within 3e-16 of the truth, up to the
    // switch at 700, both are valid: they must agree to the exact form's cancellation error,
    // a relative 16 ε (2 + y²), that is 8e-12 at y = 30 and 1.7e-9 at y = 700.
    int checked = 0;
    for (double y = 30.0; y <= kExactBracketLimit; y *= 1.0005) {
        const double exact = DiscBracketExact(y);
        ASSERT_LE(Relative(DiscBracketAsymptotic(y), exact), ExactTolerance(y)) << "y = " << y;
        ++checked;
    }
    EXPECT_GT(checked, 6000);  // the loop really walked the overlap
    const double atSwitch = DiscBracketExact(kExactBracketLimit);
    EXPECT_LE(Relative(DiscBracketAsymptotic(kExactBracketLimit), atSwitch),
              ExactTolerance(kExactBracketLimit));
    // Across the switch the bracket does not jump.
    const double justBeyond = std::nextafter(kExactBracketLimit, 1e300);
    EXPECT_LE(Relative(DiscBracket(justBeyond), DiscBracket(kExactBracketLimit)),
              ExactTolerance(kExactBracketLimit));
}

TEST(DiscBracket, StaysFiniteAndPositiveWhereALGLIBOverflows)
{
    // ALGLIB's I0 and I1 overflow at y ≈ 709.78: the exact bracket is NaN there, ours is not.
    EXPECT_TRUE(std::isnan(DiscBracketExact(712.0)));
    for (double y : {709.7, 709.8, 712.0, 714.0, 746.7, 1120.0, 2240.0, 1e6}) {
        SCOPED_TRACE(y);
        const double p = DiscBracket(y);
        EXPECT_TRUE(std::isfinite(p));
        EXPECT_GT(p, 0.0);
    }
}

// --- The curve's pixels.

CurvePoints PointsFor(int densityPosition, int scalePosition)
{
    CurvePoints points{};
    EXPECT_TRUE(ComputeCurvePoints(CurveParametersFromSliders(densityPosition, scalePosition), points));
    return points;
}

TEST(CurvePoints, StartValuesGiveTheKnownCurve)
{
    const CurvePoints p = PointsFor(34, 300);
    EXPECT_EQ(p[0].x, 32);
    EXPECT_EQ(p[0].y, 411);
    EXPECT_EQ(p[1].x, 33);
    EXPECT_EQ(p[1].y, 403);
    EXPECT_EQ(p.back().x, 591);
    EXPECT_EQ(p.back().y, 354);
    // Top row 263, held from x = 103 to x = 121 and nowhere else.
    const int top = std::min_element(p.begin(), p.end(), [](auto a, auto b) { return a.y < b.y; })->y;
    EXPECT_EQ(top, 263);
    std::vector<int> onTop;
    for (const CurvePoint& q : p) {
        if (q.y == top) onTop.push_back(q.x);
    }
    ASSERT_FALSE(onTop.empty());
    EXPECT_EQ(onTop.front(), 103);
    EXPECT_EQ(onTop.back(), 121);
    EXPECT_EQ(static_cast<int>(onTop.size()), 121 - 103 + 1);
}

TEST(CurvePoints, EveryParameterPairSpansTheSameColumns)
{
    struct Row {
        int density, scale;
    };
    for (const Row r : {Row{34, 300}, Row{0, 300}, Row{400, 600}, Row{1, 1}, Row{250, 1},
                        Row{400, 2}, Row{400, 3}, Row{17, 4}, Row{400, 599}, Row{0, 1}}) {
        SCOPED_TRACE(testing::Message() << r.density << ", " << r.scale);
        const CurvePoints p = PointsFor(r.density, r.scale);
        for (int i = 0; i < kCurveSteps; ++i) {
            ASSERT_EQ(p[static_cast<std::size_t>(i)].x, 32 + i);
        }
    }
}

// The curve's speeds are each point's DiscSpeed to the last bit, through any order of slider
// moves: density steps that reuse the brackets of the scale length before them, a scale length
// changed and changed back, a scale length of 0 in between.
TEST(CurveSpeeds, AreEachPointsDiscSpeedThroughAnyOrderOfSliderMoves)
{
    struct Row {
        int density, scale;
    };
    for (const Row r : {Row{34, 330}, Row{35, 330}, Row{400, 330}, Row{0, 330}, Row{35, 331},
                        Row{35, 330}, Row{120, 0}, Row{120, 330}, Row{400, 1}, Row{1, 600}}) {
        SCOPED_TRACE(testing::Message() << r.density << ", " << r.scale);
        const CurveParameters p = CurveParametersFromSliders(r.density, r.scale);
        CurveSpeeds speeds{};
        if (!ComputeCurveSpeeds(p, speeds)) {
            EXPECT_EQ(r.scale, 0);
            continue;
        }
        for (int i = 1; i <= kCurveSteps; ++i) {
            ASSERT_EQ(speeds[static_cast<std::size_t>(i - 1)],
                      DiscSpeed(p.sigma0, p.scaleMetres, CurveStepRadius(i)))
                << "step " << i;
        }
    }
}

TEST(CurvePoints, ZeroDensityLiesOnTheAxis)
{
    for (int scale : {1, 3, 300, 600}) {
        SCOPED_TRACE(scale);
        for (const CurvePoint& q : PointsFor(0, scale)) {
            ASSERT_EQ(q.y, 420);
        }
    }
}

TEST(CurvePoints, BothSlidersAtTheirMaximaRunFarAboveTheChart)
{
    // Σ0 = 4 kg/m², a = 6 kpc: about 347 km/s at the peak, row 420 − 763 = −343.
    const CurvePoints p = PointsFor(400, 600);
    const int top = std::min_element(p.begin(), p.end(), [](auto a, auto b) { return a.y < b.y; })->y;
    EXPECT_NEAR(top, -343, 1);
}

TEST(CurvePoints, ScaleLengthZeroHasNoCurve)
{
    CurvePoints p{};
    p[0] = {7, 7};
    EXPECT_FALSE(ComputeCurvePoints(CurveParametersFromSliders(34, 0), p));
    EXPECT_EQ(p[0].x, 7);  // left as it was
    EXPECT_EQ(p[0].y, 7);
}

TEST(CurvePoints, TinyScaleLengthsRunOnSmoothlyWhereTheExactBracketStops)
{
    // With a = 0.01..0.03 kpc the outer steps pass y = 700. The Keplerian tail v²·R is then
    // nearly constant (it changes by 9/(8y²), below 3e-6 there), so one step across the switch
    // may change it only as little as the steps beside it do.
    for (int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        const CurveParameters c = CurveParametersFromSliders(400, scale);
        std::vector<double> tail;  // v²·R per step
        int firstSeries = -1;
        for (int i = 1; i <= kCurveSteps; ++i) {
            const double r = kCurveStepParsec * i * kMetresPerParsec;
            const double v = DiscSpeed(c.sigma0, c.scaleMetres, r);
            ASSERT_TRUE(std::isfinite(v)) << "step " << i;
            tail.push_back(v * v * r);
            if (firstSeries < 0 && r / (2 * c.scaleMetres) > kExactBracketLimit) {
                firstSeries = i - 1;
            }
        }
        ASSERT_GT(firstSeries, 1);
        const auto step = [&](int k) { return Relative(tail[k], tail[k - 1]); };
        EXPECT_LT(step(firstSeries), 3e-6);
        EXPECT_LT(step(firstSeries), 10 * std::max(step(firstSeries - 1), step(firstSeries + 1)) + 1e-9);
        EXPECT_NO_THROW(PointsFor(400, scale));
    }
}

} // namespace
} // namespace galaxy
