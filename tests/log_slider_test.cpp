// The logarithmic sliders of a galaxy's halo: their ends, both directions at every position, the
// promised fineness (any value within 1 % of a position), and the clamping of values outside.

#include <gtest/gtest.h>

#include <cmath>

#include "basics/run_error.h"
#include "theory/galaxy_halo_fit.h"
#include "theory/log_slider.h"

namespace galaxy {
namespace {

const LogSlider kSliders[] = {kGalaxyDensitySlider, kGalaxyCoreSlider};

TEST(LogSlider, EndsAreTheRangesEndsAndEveryPositionMapsBack)
{
    EXPECT_EQ(LogSliderValue(kGalaxyDensitySlider, 0), 0.001);
    EXPECT_EQ(LogSliderValue(kGalaxyDensitySlider, kGalaxyDensitySlider.steps), 1.0);
    EXPECT_EQ(LogSliderValue(kGalaxyCoreSlider, 0), 0.1);
    EXPECT_EQ(LogSliderValue(kGalaxyCoreSlider, kGalaxyCoreSlider.steps), 50.0);
    // Three decades in 600 steps: ρ0 = 0.01 M☉/pc³ at position 200.
    EXPECT_NEAR(LogSliderValue(kGalaxyDensitySlider, 200), 0.01, 1e-15);
    for (const LogSlider& s : kSliders) {
        double previous = 0.0;
        for (int p = 0; p <= s.steps; ++p) {
            const double v = LogSliderValue(s, p);
            ASSERT_GT(v, previous) << p;
            ASSERT_EQ(LogSliderPosition(s, v), p) << p;
            previous = v;
        }
    }
}

// The worst case lies halfway between two positions on the logarithmic scale.
TEST(LogSlider, AnyValueInTheRangeLiesWithinOnePercentOfItsNearestPosition)
{
    for (const LogSlider& s : kSliders) {
        EXPECT_LT(LogSliderWorstRatio(s), 1.01);
        for (int k = 0; k <= 100000; ++k) {
            const double v = s.lowest * std::pow(s.highest / s.lowest, k / 100000.0);
            const double shown = LogSliderValue(s, LogSliderPosition(s, v));
            ASSERT_LE(std::fabs(std::log(shown / v)), std::log(LogSliderWorstRatio(s)) * (1 + 1e-9))
                << v;
        }
    }
}

TEST(LogSlider, ValuesOutsideAreClampedAndNaNOrAPositionOutsideRefused)
{
    const LogSlider& s = kGalaxyCoreSlider;
    EXPECT_EQ(LogSliderPosition(s, 0.0), 0);
    EXPECT_EQ(LogSliderPosition(s, -3.0), 0);
    EXPECT_EQ(LogSliderPosition(s, 0.05), 0);
    EXPECT_EQ(LogSliderPosition(s, 80.0), s.steps);
    EXPECT_EQ(LogSliderPosition(s, INFINITY), s.steps);
    EXPECT_THROW(LogSliderPosition(s, NAN), ValueOutOfRange);
    EXPECT_THROW(LogSliderValue(s, -1), ValueOutOfRange);
    EXPECT_THROW(LogSliderValue(s, s.steps + 1), ValueOutOfRange);
}

} // namespace
} // namespace galaxy
