#include "basics/rounding.h"

#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace galaxy {
namespace {

TEST(Nearest, RoundsToTheNearestIntegerAndHalvesToEven)
{
    struct Row {
        double value;
        std::int32_t expected;
    };
    const std::vector<Row> rows = {
        {0.0, 0},           {0.4999999999999999, 0}, {0.5, 0},   {1.5, 2},
        {2.5, 2},           {3.5, 4},                {-0.5, 0},  {-1.5, -2},
        {-2.5, -2},         {2.5000000000000004, 3}, {-2.6, -3}, {179.982, 180},
        {0.6666 * 270 + 1, 181}, {0.6666 * -269 - 1, -180},
        {2147483647.0, 2147483647}, {2147483647.4, 2147483647},
        {-2147483648.5, std::numeric_limits<std::int32_t>::min()},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Nearest(row.value), row.expected) << "value " << row.value;
    }
}

TEST(Nearest, ThrowsWhenTheNearestIntegerDoesNotFit)
{
    for (const double value : {2147483647.5, 2147483648.0, -2147483649.0, 1e300,
                               std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(Nearest(value), IntegerOverflow) << "value " << value;
    }
}

} // namespace
} // namespace galaxy
