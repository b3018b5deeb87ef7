#include "model/generation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/disc_head_start.h"
#include "model/generation_reference.h"

namespace galaxy {
namespace {

// Generated star counts must lie within this many standard deviations of their expectation.
constexpr double kSigmas = 5.0;
constexpr std::int64_t kDiscCells = 8'915'837;  // cells with r <= 270 and |y| <= 19

// A density position far beyond the slider's 400: with the scale length 6.00 every disc cell
// then has p >= 1 (the weakest, r = 270 and |y| = 19, about 15), so all 8,915,837 are occupied.
constexpr int kSaturatingDensityPosition = 1'000'000'000;

std::unique_ptr<GalaxyModel> MakeModel(int densityPosition, int scalePosition)
{
    auto m = std::make_unique<GalaxyModel>();
    SetInitialDensityFromPosition(*m, densityPosition);
    SetScaleLengthFromPosition(*m, scalePosition);
    return m;
}

std::int32_t GridAt(const GalaxyModel& m, int x, int y, int z)
{
    return m.occupancyGrid.At(OccupancyGrid::CellNumber(x + 270, y + 20, z + 270)) ? 1 : 0;
}

bool InsideDisc(int x, int y, int z)
{
    return x * x + y * y + z * z <= kDiscRadiusSquared && std::abs(y) <= kDiscHalfThickness;
}

// The next few draws of both kinds, to compare two streams' positions.
std::vector<double> NextDraws(RandomStream stream)
{
    std::vector<double> values;
    for (int n = 0; n < 4; ++n) {
        values.push_back(stream.NextReal());
        values.push_back(stream.NextJitter());
    }
    return values;
}

// What a generation must leave behind, whatever the draws were: only disc cells occupied; the
// stars are exactly the occupied cells in ascending (x, y, z) order (up to the capacity); each
// display coordinate is 0.6666 times the lattice one, rounded, moved by -1, 0 or +1; the cube
// corners in place; and the stream moved on by one real per cell and three jitters per star.
// Returns how often each display offset -1, 0, +1 occurred.
std::array<long, 3> ExpectConsistentDisc(const GalaxyModel& m, RandomStream before,
                                         const RandomStream& after)
{
    std::int32_t next = 0;
    bool listedInOrder = true;
    long occupiedOutside = 0;
    std::int64_t occupied = 0;
    for (int x = -269; x <= 270; ++x) {
        for (int y = -19; y <= 20; ++y) {
            for (int z = -269; z <= 270; ++z) {
                const std::int32_t flag = GridAt(m, x, y, z);
                if (flag == 0) {
                    continue;
                }
                ++occupied;
                occupiedOutside += (flag != 1 || !InsideDisc(x, y, z)) ? 1 : 0;
                if (next < m.starCount) {
                    listedInOrder = listedInOrder && m.starTable[next] == Int3{x, y, z};
                    ++next;
                }
            }
        }
    }
    EXPECT_EQ(occupiedOutside, 0);
    EXPECT_TRUE(listedInOrder);
    EXPECT_EQ(next, m.starCount);
    EXPECT_EQ(std::min<std::int64_t>(occupied, kStarCapacity), m.starCount);
    EXPECT_EQ(m.cubeCorners, kCubeCorners);

    std::array<long, 3> offsets{};
    long outOfRange = 0;
    for (std::int32_t n = 0; n < m.starCount; ++n) {
        const Int3 star = m.starTable[n];
        const Int3 shown = m.displayStars[n];
        for (const auto& [lattice, display] :
             {std::pair{star.x, shown.x}, {star.y, shown.y}, {star.z, shown.z}}) {
            const long offset = display - std::lround(0.6666 * lattice);
            if (offset < -1 || offset > 1) {
                ++outOfRange;
            } else {
                ++offsets[offset + 1];
            }
        }
    }
    EXPECT_EQ(outOfRange, 0);

    for (std::int64_t n = 0; n < kLatticeCells; ++n) {
        before.NextReal();
    }
    for (std::int64_t n = 0; n < 3 * std::int64_t{m.starCount}; ++n) {
        before.NextJitter();
    }
    EXPECT_EQ(NextDraws(before), NextDraws(after));
    return offsets;
}

struct DensitySetting {
    int densityPosition;
    int scalePosition;
    double expectedStars;   // from the published table of expected disc sizes
    double expectedSigma;
    long saturatedCells;    // cells with p >= 1
};

void PrintTo(const DensitySetting& s, std::ostream* os)
{
    *os << "positions " << s.densityPosition << '/' << s.scalePosition;
}

class GenerationStatistics : public testing::TestWithParam<DensitySetting> {};

// The lookup's expectation sum(min(1, p)) and spread sqrt(sum p(1 - p)) over the disc agree with
// the table, and so does the number of cells with p >= 1; then a few generations each stay within
// five sigma of the table, hold every saturated cell and are consistent.
TEST_P(GenerationStatistics, StarCountsFollowTheTableAndSaturatedCellsAreAlwaysOccupied)
{
    const DensitySetting s = GetParam();
    auto m = MakeModel(s.densityPosition, s.scalePosition);
    const CellProbability probability(*m);

    double expectation = 0.0;
    double variance = 0.0;
    std::vector<Int3> saturated;
    for (int x = -269; x <= 270; ++x) {
        for (int y = -19; y <= 19; ++y) {
            for (int z = -269; z <= 270; ++z) {
                if (!InsideDisc(x, y, z)) {
                    continue;
                }
                const double p = probability.At(x * x + y * y + z * z, std::abs(y));
                if (p >= 1.0) {
                    saturated.push_back({x, y, z});
                }
                expectation += std::min(1.0, p);
                variance += p >= 1.0 ? 0.0 : p * (1.0 - p);
            }
        }
    }
    EXPECT_NEAR(expectation, s.expectedStars, 1.0 + 0.001 * s.expectedStars);
    EXPECT_NEAR(std::sqrt(variance), s.expectedSigma, 0.15 * s.expectedSigma);
    EXPECT_EQ(static_cast<long>(saturated.size()), s.saturatedCells);

    for (const std::uint64_t seed : {11u, 22u, 33u}) {
        RandomStream rng(seed);
        const RandomStream before = rng;
        GenerateGalaxy(*m, rng);
        EXPECT_NEAR(m->starCount, s.expectedStars, kSigmas * s.expectedSigma) << "seed " << seed;
        long empty = 0;
        for (const Int3& c : saturated) {
            empty += GridAt(*m, c.x, c.y, c.z) == 1 ? 0 : 1;
        }
        EXPECT_EQ(empty, 0) << "seed " << seed;
        ExpectConsistentDisc(*m, before, rng);
    }
}

INSTANTIATE_TEST_SUITE_P(PublishedSettings, GenerationStatistics,
                         testing::Values(DensitySetting{130, 330, 28370, 160, 25},
                                         DensitySetting{400, 600, 266460, 410, 27145},
                                         DensitySetting{400, 100, 7420, 70, 713},
                                         DensitySetting{1, 100, 19, 4, 0}),
                         [](const testing::TestParamInfo<DensitySetting>& info) {
                             return "Density" + std::to_string(info.param.densityPosition) +
                                    "Scale" + std::to_string(info.param.scalePosition);
                         });

TEST(Generation, AtTheStartValuesExactlyTheTwentyFiveCentralMidPlaneCellsSaturate)
{
    auto m = MakeModel(130, 330);
    const CellProbability probability(*m);
    for (int x = -269; x <= 270; ++x) {
        for (int y = -19; y <= 19; ++y) {
            for (int z = -269; z <= 270; ++z) {
                if (!InsideDisc(x, y, z)) {
                    continue;
                }
                const bool central = y == 0 && std::abs(x) <= 2 && std::abs(z) <= 2;
                const bool saturates = probability.At(x * x + y * y + z * z, std::abs(y)) >= 1.0;
                ASSERT_EQ(saturates, central) << x << ' ' << y << ' ' << z;
            }
        }
    }
}

// With every disc cell certain, the grid shows the disc's exact shape: (270, 0, 0) at r = 270
// is occupied, (270, 1, 0) just outside is not, the layer y = 20 is empty. The 8.9 million
// occupied cells overflow the 320000 entries: listing stops there, in order.
TEST(Generation, SaturatedDiscShowsTheLimitsAndStopsListingAtTheCapacity)
{
    auto m = MakeModel(kSaturatingDensityPosition, 600);
    RandomStream rng(5);
    const RandomStream before = rng;
    GenerateGalaxy(*m, rng);

    std::int64_t occupied = 0;
    for (int x = -269; x <= 270; ++x) {
        for (int y = -19; y <= 20; ++y) {
            for (int z = -269; z <= 270; ++z) {
                occupied += GridAt(*m, x, y, z);
            }
        }
    }
    EXPECT_EQ(occupied, kDiscCells);
    EXPECT_EQ(GridAt(*m, 270, 0, 0), 1);
    EXPECT_EQ(GridAt(*m, -269, 0, 0), 1);
    EXPECT_EQ(GridAt(*m, 0, 19, 0), 1);
    EXPECT_EQ(GridAt(*m, 0, -19, 0), 1);
    EXPECT_EQ(GridAt(*m, 270, 1, 0), 0);
    EXPECT_EQ(GridAt(*m, 0, 20, 0), 0);

    EXPECT_EQ(m->starCount, kStarCapacity);
    EXPECT_EQ(m->starTable.size(), static_cast<std::size_t>(kStarCapacity));
    EXPECT_EQ(m->displayStars.size(), static_cast<std::size_t>(kStarCapacity));
    EXPECT_EQ(m->starTable.front(), (Int3{-269, -19, -13}));  // the first disc cell
    ExpectConsistentDisc(*m, before, rng);
}

// Display offsets over a large disc: all three occur equally often, and the edge coordinates
// map onto their ranges.
TEST(Generation, DisplayJitterIsUniformAndEdgeCoordinatesMapIntoTheirRanges)
{
    auto m = MakeModel(400, 600);
    RandomStream rng(77);
    const RandomStream before = rng;
    GenerateGalaxy(*m, rng);
    const std::array<long, 3> offsets = ExpectConsistentDisc(*m, before, rng);
    const long draws = 3L * m->starCount;
    for (const long count : offsets) {
        EXPECT_NEAR(count, draws / 3.0, kSigmas * std::sqrt(draws * (1.0 / 3.0) * (2.0 / 3.0)));
    }

    struct Edge {
        int lattice;
        std::int32_t lowest;  // display coordinate for the draw 0; +1 and +2 for the others
    };
    for (const Edge& e : {Edge{270, 179}, Edge{-269, -180}, Edge{19, 12}, Edge{-19, -14},
                          Edge{0, -1}}) {
        for (int d = 0; d < 3; ++d) {
            EXPECT_EQ(DisplayCoordinate(e.lattice, d), e.lowest + d) << e.lattice;
        }
    }
}

TEST(Generation, EntriesAboveTheNewStarCountKeepWhatALargerGenerationLeft)
{
    auto m = MakeModel(400, 600);
    RandomStream rng(8);
    GenerateGalaxy(*m, rng);
    const std::vector<Int3> stars = m->starTable;
    const std::vector<Int3> shown = m->displayStars;
    const std::int32_t largerCount = m->starCount;

    SetInitialDensityFromPosition(*m, 130);
    SetScaleLengthFromPosition(*m, 330);
    GenerateGalaxy(*m, rng);
    ASSERT_LT(m->starCount, largerCount);
    bool kept = true;
    for (std::int32_t n = m->starCount; n < kStarCapacity; ++n) {
        kept = kept && m->starTable[n] == stars[n] && m->displayStars[n] == shown[n];
    }
    EXPECT_TRUE(kept);
    EXPECT_NE(m->starTable[m->starCount - 1], stars[m->starCount - 1]);
}

TEST(Generation, ZeroDensityGivesNoStarsAndZeroSummary)
{
    auto m = MakeModel(0, 330);
    EXPECT_EQ(m->peakProbability, 0.0);
    RandomStream rng(3);
    GenerateGalaxy(*m, rng);
    EXPECT_EQ(m->starCount, 0);
    const ModelSummary summary = Summary(*m, ',');
    EXPECT_EQ(summary.starCountText, "0");
    EXPECT_EQ(summary.massText, "0,0");
    EXPECT_EQ(Summary(*m, '.').massText, "0.0");
}

TEST(Generation, SummaryShowsTheCountAndTheMassInBillionsOfSuns)
{
    struct Row {
        std::int32_t stars;
        char separator;
        const char* count;
        const char* mass;
    };
    GalaxyModel m;
    for (const Row& r : {Row{28368, ',', "28368", "42,6"}, Row{266460, ',', "266460", "399,7"},
                         Row{320000, ',', "320000", "480,0"}, Row{19, ',', "19", "0,0"},
                         Row{7420, '.', "7420", "11.1"}, Row{1, ',', "1", "0,0"},
                         Row{100, ',', "100", "0,2"}}) {
        m.starCount = r.stars;
        const ModelSummary summary = Summary(m, r.separator);
        EXPECT_EQ(summary.starCountText, r.count);
        EXPECT_EQ(summary.massText, r.mass) << r.stars;
    }
}

TEST(Generation, SameSeedGivesTheSameDiscAndAnotherSeedADifferentOne)
{
    auto a = MakeModel(130, 330);
    auto b = MakeModel(130, 330);
    RandomStream first(42);
    RandomStream second(42);
    GenerateGalaxy(*a, first);
    GenerateGalaxy(*b, second);
    EXPECT_EQ(a->starCount, b->starCount);
    EXPECT_EQ(a->starTable, b->starTable);
    EXPECT_EQ(a->displayStars, b->displayStars);

    RandomStream other(43);
    GenerateGalaxy(*b, other);
    EXPECT_FALSE(a->starCount == b->starCount &&
                 std::equal(a->starTable.begin(), a->starTable.begin() + a->starCount,
                            b->starTable.begin()));
}

// A class shares a disc by its seed: seed 2026 at the start positions must give this disc on
// every machine and with every compiler, star for star (FNV-1a over the coordinates of the star
// table and the display table, in order).
TEST(Generation, TheDiscOfASeedIsTheSameEverywhere)
{
    auto m = MakeModel(130, 330);
    RandomStream rng(2026);
    GenerateGalaxy(*m, rng);
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](std::int32_t v) {
        for (int byte = 0; byte < 4; ++byte) {
            hash ^= (static_cast<std::uint32_t>(v) >> (8 * byte)) & 0xFFu;
            hash *= 1099511628211ull;
        }
    };
    for (std::int32_t n = 0; n < m->starCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        for (const Int3& s : {m->starTable[i], m->displayStars[i]}) {
            mix(s.x);
            mix(s.y);
            mix(s.z);
        }
    }
    EXPECT_EQ(m->starCount, 28307);
    EXPECT_EQ(hash, 946371327746719811ull);
}

// The disc generated ahead on its own thread is the disc generating in place gives; for other
// parameters or another seed it is not taken, and never twice.
TEST(Generation, DiscGeneratedAheadIsTakenOnlyForItsOwnParametersAndSeed)
{
    auto inPlace = MakeModel(130, 330);
    RandomStream inPlaceStream(42);
    GenerateGalaxy(*inPlace, inPlaceStream);

    auto taker = MakeModel(130, 330);
    DiscHeadStart ahead(130, 330, 42);
    ASSERT_TRUE(ahead.TakeInto(*taker, 42));
    EXPECT_EQ(taker->starCount, inPlace->starCount);
    EXPECT_EQ(taker->starTable, inPlace->starTable);
    EXPECT_EQ(taker->displayStars, inPlace->displayStars);
    EXPECT_EQ(taker->cubeCorners, inPlace->cubeCorners);
    EXPECT_EQ(taker->occupancyGrid, inPlace->occupancyGrid);
    EXPECT_FALSE(ahead.TakeInto(*taker, 42)) << "taken twice";

    // Generated into storage the caller keeps: the same disc, and the storage gets the old one.
    auto storage = MakeModel(400, 600);
    RandomStream previousStream(9);
    GenerateGalaxy(*storage, previousStream);
    auto swapped = MakeModel(130, 330);
    RandomStream swappedStream(11);
    GenerateGalaxy(*swapped, swappedStream);
    const std::int32_t oldCount = swapped->starCount;
    {
        DiscHeadStart intoStorage(*storage, 130, 330, 42);
        ASSERT_TRUE(intoStorage.TakeInto(*swapped, 42));
    }
    ASSERT_EQ(swapped->starCount, inPlace->starCount);
    // Entries above the count keep what the storage's earlier disc left there.
    const auto listed = static_cast<std::size_t>(inPlace->starCount);
    EXPECT_TRUE(std::equal(&swapped->displayStars[0], &swapped->displayStars[0] + listed,
                           &inPlace->displayStars[0]));
    EXPECT_EQ(swapped->occupancyGrid, inPlace->occupancyGrid);
    EXPECT_EQ(storage->starCount, oldCount);

    struct Other {
        int density;
        int scale;
        std::uint32_t seed;
    };
    for (const Other& o : {Other{131, 330, 42}, Other{130, 329, 42}, Other{130, 330, 43}}) {
        auto other = MakeModel(o.density, o.scale);
        DiscHeadStart notThis(130, 330, 42);
        EXPECT_FALSE(notThis.TakeInto(*other, o.seed)) << o.density << " " << o.scale << " " << o.seed;
        EXPECT_EQ(other->starCount, 0);
    }
}

TEST(Generation, SettingRulesFollowTheSliderPositions)
{
    GalaxyModel m;
    SetInitialDensityFromPosition(m, 130);
    EXPECT_EQ(m.initialDensity, 130 * 0.01);
    EXPECT_EQ(m.peakProbability, 1.16 * (130 * 0.01) / 1.37);
    EXPECT_NEAR(m.peakProbability, 1.1007, 1e-4);
    SetScaleLengthFromPosition(m, 330);
    EXPECT_EQ(m.scaleLength, 3.3);
    SetScaleLengthFromPosition(m, 600);
    EXPECT_EQ(m.scaleLength, 6.0);
}

// The looked-up probability equals the formula bit for bit for every (s, |y|) that occurs in
// the disc; x >= z >= 0 reaches every occurring s.
TEST(Generation, LookupEqualsTheFormulaForEveryOccurringDistanceAndHeight)
{
    const int settings[][2] = {{130, 330}, {400, 600}, {400, 100}, {1, 100},
                               {0, 330},   {257, 471}, {kSaturatingDensityPosition, 600}};
    for (const auto& [density, scale] : settings) {
        auto m = MakeModel(density, scale);
        const CellProbability probability(*m);
        long pairs = 0;
        long different = 0;
        for (int y = 0; y <= kDiscHalfThickness; ++y) {
            for (int x = 0; x <= kDiscRadius; ++x) {
                for (int z = 0; z <= x && InsideDisc(x, y, z); ++z) {
                    const double looked = probability.At(x * x + y * y + z * z, y);
                    const double formula = LiteralCellProbability(*m, x, y, z);
                    different += std::bit_cast<std::uint64_t>(looked) ==
                                         std::bit_cast<std::uint64_t>(formula)
                                     ? 0
                                     : 1;
                    ++pairs;
                }
            }
        }
        EXPECT_GT(pairs, 500'000);
        EXPECT_EQ(different, 0) << density << ' ' << scale;
    }
}

struct ReferenceCase {
    std::uint64_t seed;
    int densityPosition;
    int scalePosition;
};

void PrintTo(const ReferenceCase& c, std::ostream* os)
{
    *os << "seed " << c.seed << ", positions " << c.densityPosition << '/' << c.scalePosition;
}

class GenerationMatchesReference : public testing::TestWithParam<ReferenceCase> {};

TEST_P(GenerationMatchesReference, TablesGridCountAndStreamAreIdentical)
{
    const ReferenceCase c = GetParam();
    auto fast = MakeModel(c.densityPosition, c.scalePosition);
    auto literal = MakeModel(c.densityPosition, c.scalePosition);
    RandomStream fastStream(c.seed);
    RandomStream literalStream(c.seed);
    GenerateGalaxy(*fast, fastStream);
    GenerateGalaxyLiteral(*literal, literalStream);

    EXPECT_EQ(fast->starCount, literal->starCount);
    EXPECT_TRUE(fast->starTable == literal->starTable);
    EXPECT_TRUE(fast->displayStars == literal->displayStars);
    EXPECT_TRUE(fast->occupancyGrid == literal->occupancyGrid);
    EXPECT_EQ(fast->cubeCorners, literal->cubeCorners);
    EXPECT_EQ(NextDraws(fastStream), NextDraws(literalStream));
}

INSTANTIATE_TEST_SUITE_P(SeedsAndSettings, GenerationMatchesReference,
                         testing::Values(ReferenceCase{1, 130, 330}, ReferenceCase{2, 400, 600},
                                         ReferenceCase{3, kSaturatingDensityPosition, 600}),
                         [](const testing::TestParamInfo<ReferenceCase>& info) {
                             return "Seed" + std::to_string(info.param.seed) + "Density" +
                                    std::to_string(info.param.densityPosition) + "Scale" +
                                    std::to_string(info.param.scalePosition);
                         });

} // namespace
} // namespace galaxy
