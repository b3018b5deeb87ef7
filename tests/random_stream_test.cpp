#include "basics/random_stream.h"

#include <array>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace galaxy {
namespace {

// Counts are checked against their binomial expectation within this many standard deviations,
// so a correct stream fails a check about once in two million.
constexpr double kSigmas = 5.0;

void ExpectBinomialCount(long observed, long trials, double probability, const char* what)
{
    const double expected = trials * probability;
    const double sigma = std::sqrt(trials * probability * (1.0 - probability));
    EXPECT_LE(std::fabs(observed - expected), kSigmas * sigma)
        << what << ": " << observed << " of " << trials << ", expected " << expected;
}

// Interleaves both kinds of draw the way a generation does.
std::vector<double> Sample(RandomStream& stream, int count)
{
    std::vector<double> values;
    for (int n = 0; n < count; ++n) {
        values.push_back(stream.NextReal());
        values.push_back(stream.NextJitter());
    }
    return values;
}

TEST(RandomStream, EqualSeedsRepeatAndDifferentSeedsDiffer)
{
    RandomStream a(12345);
    RandomStream b(12345);
    RandomStream c(12346);
    const std::vector<double> first = Sample(a, 1000);
    EXPECT_EQ(first, Sample(b, 1000));
    EXPECT_NE(first, Sample(c, 1000));
}

TEST(RandomStream, ACopyContinuesFromTheSamePosition)
{
    RandomStream original(7);
    Sample(original, 10);
    RandomStream copy = original;
    EXPECT_EQ(Sample(original, 100), Sample(copy, 100));
}

// Skipping n reals leaves the stream where n draws would, for short and long jumps and on a
// stream of its own (the increment differs per clock-seeded stream).
TEST(RandomStream, SkippingRealsEndsWhereDrawingThemWould)
{
    for (const std::uint64_t n : {0, 1, 2, 539, 1024, 1025, 3000}) {
        for (RandomStream start : {RandomStream(5), RandomStream::SeededFromClock()}) {
            RandomStream drawn = start;
            RandomStream skipped = start;
            for (std::uint64_t k = 0; k < n; ++k) drawn.NextReal();
            skipped.SkipReals(n);
            EXPECT_EQ(Sample(skipped, 5), Sample(drawn, 5)) << n;
        }
    }
}

TEST(RandomStream, ClockSeededStreamsDiffer)
{
    RandomStream a = RandomStream::SeededFromClock();
    RandomStream b = RandomStream::SeededFromClock();
    EXPECT_NE(Sample(a, 20), Sample(b, 20));
}

TEST(RandomStream, RealsAreUniformMultiplesOfTwoToTheMinus53InUnitInterval)
{
    constexpr int kDraws = 1'000'000;
    constexpr int kBins = 16;
    RandomStream stream(2024);
    std::array<long, kBins> bins{};
    double sum = 0.0;
    bool lowBitSeen = false;  // some draw uses the 53rd bit, so no resolution is lost
    for (int n = 0; n < kDraws; ++n) {
        const double u = stream.NextReal();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        const double scaled = std::ldexp(u, 53);
        ASSERT_EQ(scaled, std::floor(scaled)) << u;
        lowBitSeen = lowBitSeen || std::fmod(scaled, 2.0) == 1.0;
        ++bins[static_cast<int>(u * kBins)];
        sum += u;
    }
    EXPECT_TRUE(lowBitSeen);
    for (int b = 0; b < kBins; ++b) {
        ExpectBinomialCount(bins[b], kDraws, 1.0 / kBins, "bin");
    }
    const double meanSigma = std::sqrt(1.0 / 12.0 / kDraws);
    EXPECT_NEAR(sum / kDraws, 0.5, kSigmas * meanSigma);
}

TEST(RandomStream, JitterTakesZeroOneTwoEquallyAndIndependently)
{
    constexpr int kDraws = 900'000;
    RandomStream stream(99);
    std::array<long, 3> counts{};
    std::array<std::array<long, 3>, 3> pairs{};  // (previous, current)
    int previous = stream.NextJitter();
    for (int n = 0; n < kDraws; ++n) {
        const int d = stream.NextJitter();
        ASSERT_GE(d, 0);
        ASSERT_LE(d, 2);
        ++counts[d];
        ++pairs[previous][d];
        previous = d;
    }
    for (int d = 0; d < 3; ++d) {
        ExpectBinomialCount(counts[d], kDraws, 1.0 / 3.0, "value");
        for (int e = 0; e < 3; ++e) {
            ExpectBinomialCount(pairs[d][e], kDraws, 1.0 / 9.0, "pair");
        }
    }
}

} // namespace
} // namespace galaxy
