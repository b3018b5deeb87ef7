// The disc archive gives back exactly the stars it was handed, forgets the disc used longest ago
// when its budget is spent, and never holds a disc twice.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "model/disc_archive.h"
#include "model/galaxy_model.h"

namespace galaxy {
namespace {

constexpr std::size_t kStars = 3;
// Both tables of one three-star disc.
constexpr std::size_t kDiscBytes = 2 * kStars * sizeof(Int3);

// A disc of three stars whose every coordinate tells `tag` apart.
void FillDisc(GalaxyModel& m, std::int32_t tag)
{
    m.starCount = static_cast<std::int32_t>(kStars);
    for (std::int32_t n = 0; n < static_cast<std::int32_t>(kStars); ++n) {
        m.starTable[static_cast<std::size_t>(n)] = Int3{tag, n, -tag};
        m.displayStars[static_cast<std::size_t>(n)] = Int3{10 * tag, 10 * n, tag + n};
    }
    m.cubeCorners.fill(Int3{tag, tag, tag});
}

bool HoldsDisc(const GalaxyModel& m, std::int32_t tag)
{
    GalaxyModel expected;
    FillDisc(expected, tag);
    return m.starCount == expected.starCount && m.cubeCorners == expected.cubeCorners &&
           std::equal(m.starTable.begin(), m.starTable.begin() + kStars, expected.starTable.begin()) &&
           std::equal(m.displayStars.begin(), m.displayStars.begin() + kStars,
                      expected.displayStars.begin());
}

DiscOrigin Origin(std::uint32_t seed) { return DiscOrigin{seed, 130, 330}; }

TEST(DiscArchive, GivesBackTheStarsCountAndCornersItWasHandedAndOnlyThose)
{
    DiscArchive archive;
    GalaxyModel m;
    FillDisc(m, 7);
    archive.Keep(Origin(7), m);
    FillDisc(m, 8);
    m.starCount = 2;
    m.starTable[kStars] = Int3{99, 99, 99};  // past the kept disc's stars: left alone

    EXPECT_FALSE(archive.Restore(Origin(8), m));
    EXPECT_FALSE(archive.Restore(DiscOrigin{7, 131, 330}, m));  // same seed, other density
    EXPECT_EQ(m.starCount, 2);
    ASSERT_TRUE(archive.Restore(Origin(7), m));
    EXPECT_TRUE(HoldsDisc(m, 7));
    EXPECT_EQ(m.starTable[kStars], (Int3{99, 99, 99}));
    EXPECT_EQ(archive.Bytes(), kDiscBytes);
}

TEST(DiscArchive, ForgetsTheDiscUsedLongestAgoAndHoldsNoDiscTwice)
{
    DiscArchive archive(2 * kDiscBytes);
    GalaxyModel m;
    for (const std::uint32_t tag : {1u, 2u}) {
        FillDisc(m, static_cast<std::int32_t>(tag));
        archive.Keep(Origin(tag), m);
    }
    archive.Keep(Origin(1), m);  // held already: only made the newest, not copied again
    EXPECT_EQ(archive.Count(), 2u);
    FillDisc(m, 3);
    archive.Keep(Origin(3), m);
    EXPECT_FALSE(archive.Holds(Origin(2)));
    EXPECT_TRUE(archive.Holds(Origin(1)));
    ASSERT_TRUE(archive.Restore(Origin(1), m));
    EXPECT_TRUE(HoldsDisc(m, 1));  // the copy kept first, not the disc on hand at the second Keep

    ASSERT_TRUE(archive.Restore(Origin(3), m));  // used last: 1 goes next
    FillDisc(m, 4);
    archive.Keep(Origin(4), m);
    EXPECT_FALSE(archive.Holds(Origin(1)));
    EXPECT_TRUE(archive.Holds(Origin(3)));
    EXPECT_TRUE(archive.Holds(Origin(4)));
    EXPECT_EQ(archive.Bytes(), 2 * kDiscBytes);
}

TEST(DiscArchive, KeepsNothingOfADiscLargerThanItsBudget)
{
    DiscArchive archive(kDiscBytes - 1);
    GalaxyModel m;
    FillDisc(m, 5);
    archive.Keep(Origin(5), m);
    EXPECT_EQ(archive.Count(), 0u);
    EXPECT_EQ(archive.Bytes(), 0u);
    EXPECT_FALSE(archive.Restore(Origin(5), m));
}

} // namespace
} // namespace galaxy
