// The pictures' screen arithmetic (assets/screen_scale.h) is the window's (widgets/
// screen_grid.h): a picture drawn for the screen lines up with the blocks a press names and with
// the dots and marks the surface draws over it, wherever the picture lies.

#include <gtest/gtest.h>

#include "assets/screen_scale.h"
#include "widgets/screen_grid.h"

namespace galaxy {
namespace {

TEST(PictureScale, AgreesWithTheScreenGridAtEveryPhase)
{
    for (const int percent : {100, 125, 150, 200, 250, 300}) {
        // Origins through a whole cycle of phases (four layout pixels at 125 %), and negative.
        for (int origin = -5; origin <= 9; ++origin) {
            const TScreenGrid grid(percent, QPoint(origin, 2 * origin + 1));
            pictures::ScreenScale scale;
            scale.percent = percent;
            scale.phaseX = static_cast<int>(grid.ScreenOriginX() * 100 - 1LL * percent * origin);
            scale.phaseY =
                static_cast<int>(grid.ScreenOriginY() * 100 - 1LL * percent * (2 * origin + 1));
            ASSERT_GT(scale.phaseX, -50);
            ASSERT_LE(scale.phaseX, 50);
            for (int x = 0; x <= 40; ++x) {
                ASSERT_EQ(scale.AreaX(x), grid.AreaX(x)) << percent << " % at " << origin;
                ASSERT_EQ(scale.AreaY(x), grid.AreaY(x)) << percent << " % at " << origin;
                for (int to = x + 1; to <= x + 12; ++to) {
                    ASSERT_EQ(scale.ShapeSize(to - x), grid.ShapeSize(to - x));
                    ASSERT_EQ(scale.ShapeX(x, to), grid.ShapeX(x, to))
                        << percent << " % at " << origin << ": " << x << ".." << to;
                    ASSERT_EQ(scale.ShapeY(x, to), grid.ShapeY(x, to))
                        << percent << " % at " << origin << ": " << x << ".." << to;
                }
            }
        }
    }
    // 1× is the layout pixel itself.
    EXPECT_TRUE(pictures::ScreenScale{}.Unscaled());
    EXPECT_EQ(pictures::ScreenScale{}.ShapeX(7, 9), 7);
}

} // namespace
} // namespace galaxy
