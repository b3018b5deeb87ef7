// The Rätselgalaxie's codes: every disc comes back from its code, a code is refused when any one
// character is wrong or two neighbours are swapped, and the estimate is judged by its error.

#include <gtest/gtest.h>

#include <set>

#include "basics/run_error.h"
#include "model/generation.h"
#include "riddle/riddle_code.h"

namespace galaxy {
namespace {

// The 32 characters a typo is drawn from below: the ten digits and the capital letters without I,
// L, O and U.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

TEST(RiddleCode, EveryCornerOfTheRangesComesBack)
{
    // Five values for each field, both ends of its range among them, give 125 discs in all
    // combinations.
    for (std::uint32_t seed : {0u, 1u, 2026u, 40000u, kLargestRiddleSeed}) {
        for (int density : {1, 2, 130, 399, kMaxDensityPosition}) {
            for (int scale : {kMinScaleLengthPosition, 101, 330, 599, kMaxScaleLengthPosition}) {
                const RiddleDisc disc{seed, density, scale};
                const std::string code = RiddleCode(disc);
                ASSERT_EQ(code.size(), kRiddleCodeLength);
                const RiddleReading read = ReadRiddleCode(code);
                // An ASSERT, because the next line dereferences the disc and a refused code has
                // none.
                ASSERT_TRUE(read.disc) << code << ": " << read.problem;
                EXPECT_EQ(*read.disc, disc) << code;
                EXPECT_EQ(read.code, code);
            }
        }
    }
}

TEST(RiddleCode, ACodeMeansTheSameDiscInEveryVersion)
{
    // Codes are written on boards and worksheets, and the guide shows this one: a later
    // version must read them as the same discs.
    EXPECT_EQ(RiddleCode({2026, 130, 330}), "BM42NDVY");
    // The dash between the two groups of four is a way of writing the code, not a part of it.
    const RiddleReading read = ReadRiddleCode("BM42-NDVY");
    ASSERT_TRUE(read.disc);
    EXPECT_EQ(*read.disc, (RiddleDisc{2026, 130, 330}));
}

TEST(RiddleCode, NeighbouringDiscsDoNotShareTheirCodesBeginnings)
{
    // The density must not be readable off the code: one step of it changes more than the end.
    const std::string a = RiddleCode({2026, 130, 330});
    // Seed and scale length stay the same, so a difference in the first three characters can come
    // only from the step from 130 to 131.
    const std::string b = RiddleCode({2026, 131, 330});
    EXPECT_NE(a.substr(0, 3), b.substr(0, 3));
}

TEST(RiddleCode, TypedAsPeopleTypeIt)
{
    const std::string code = RiddleCode({12345, 250, 420});
    std::string lower;
    // The cast to unsigned char comes first because std::tolower is undefined for negative values,
    // which a plain char may hold.
    for (char c : code) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string& typed : {lower, code.substr(0, 4) + "-" + code.substr(4), " " + code + " "}) {
        const RiddleReading read = ReadRiddleCode(typed);
        ASSERT_TRUE(read.disc) << typed << ": " << read.problem;
        // Whatever the spelling, the reading hands back the one plain form: capitals, no dash, no
        // spaces.
        EXPECT_EQ(read.code, code);
    }
}

// With eight characters and 31 wrong ones for each place, every disc gives 248 typos, and each of
// them has to be refused.
TEST(RiddleCode, EverySingleWrongCharacterAndEverySwapIsRefused)
{
    std::set<std::string> problems;
    for (const RiddleDisc& disc : {RiddleDisc{7, 80, 250}, RiddleDisc{65000, 400, 600}, RiddleDisc{2026, 130, 330}}) {
        const std::string code = RiddleCode(disc);
        for (std::size_t i = 0; i < code.size(); ++i) {
            for (char c : kAlphabet) {
                // Putting the right character back would give the valid code, which is rightly
                // accepted.
                if (c == code[i]) continue;
                std::string typo = code;
                typo[i] = c;
                const RiddleReading read = ReadRiddleCode(typo);
                EXPECT_FALSE(read.disc) << typo;
                // The set keeps each different message once; after the loops none of them may be
                // empty, so no refusal goes unexplained.
                problems.insert(read.problem);
            }
            // Swapping two equal neighbours leaves the code as it was, so such a pair is no typo.
            // The first condition keeps i + 1 inside the string.
            if (i + 1 < code.size() && code[i] != code[i + 1]) {
                std::string swapped = code;
                std::swap(swapped[i], swapped[i + 1]);
                EXPECT_FALSE(ReadRiddleCode(swapped).disc) << swapped;
            }
        }
    }
    for (const std::string& p : problems) EXPECT_FALSE(p.empty());
}

TEST(RiddleCode, RefusalsSayWhyInGerman)
{
    const std::string code = RiddleCode({1, 100, 300});
    struct Case {
        std::string typed;
        std::string says;
    };
    // Nothing typed, one character too few, one too many, then two codes of the right length whose
    // last character is not in the alphabet: there the message has to quote the character itself.
    for (const Case& c : {Case{"", "Bitte einen Code eingeben."},
                          Case{code.substr(0, 7), "8 Zeichen"},
                          Case{code + "0", "8 Zeichen"},
                          Case{code.substr(0, 7) + "U", "„U“"},
                          Case{code.substr(0, 7) + "!", "„!“"}}) {
        const RiddleReading read = ReadRiddleCode(c.typed);
        EXPECT_FALSE(read.disc) << c.typed;
        EXPECT_NE(read.problem.find(c.says), std::string::npos) << c.typed << ": " << read.problem;
    }
}

TEST(RiddleCode, DiscsOutsideTheSlidersHaveNoCode)
{
    // Each call puts a single field one step outside its range and keeps the other two valid, so
    // the exception can only be about that field.
    EXPECT_THROW(RiddleCode({kLargestRiddleSeed + 1, 130, 330}), ValueOutOfRange);
    EXPECT_THROW(RiddleCode({1, 0, 330}), ValueOutOfRange);
    EXPECT_THROW(RiddleCode({1, kMaxDensityPosition + 1, 330}), ValueOutOfRange);
    EXPECT_THROW(RiddleCode({1, 130, kMinScaleLengthPosition - 1}), ValueOutOfRange);
    EXPECT_THROW(RiddleCode({1, 130, kMaxScaleLengthPosition + 1}), ValueOutOfRange);
}

TEST(RiddleVerdict, TheWorseOfTheTwoErrorsGrades)
{
    struct Case {
        double sigma0, scale;
        const char* grade;
    };
    // Truth: Σ0 = 2, a = 4.
    for (const Case& c : {Case{2.0, 4.0, "Sehr gut"}, Case{2.1, 3.7, "Sehr gut"}, Case{2.3, 4.0, "Gut"},
                          Case{2.0, 5.0, "Gut"}, Case{1.0, 4.0, "Noch nicht"}, Case{2.0, 6.0, "Noch nicht"}}) {
        // An estimate of 2.1 and 3.7 is off by 5 % and 7.5 %, still the best grade. Errors of 15 %
        // or 25 % in one value give the middle grade and 50 % the lowest, even though the other
        // value is exact.
        const RiddleVerdict v = JudgeRiddleEstimate(c.sigma0, c.scale, 2.0, 4.0);
        EXPECT_EQ(v.grade, c.grade) << c.sigma0 << " " << c.scale;
        // The errors are shares of the true value and carry no sign: 1.0 against 2.0 counts as 50,
        // not -50.
        EXPECT_NEAR(v.sigma0ErrorPercent, std::abs(c.sigma0 - 2.0) / 2.0 * 100, 1e-9);
        EXPECT_NEAR(v.scaleErrorPercent, std::abs(c.scale - 4.0) / 4.0 * 100, 1e-9);
    }
    EXPECT_THROW(JudgeRiddleEstimate(0.0, 4.0, 2.0, 4.0), ValueOutOfRange);
    // NaN needs its own case, since every ordering comparison with it is false and a simple range
    // check can let it through.
    EXPECT_THROW(JudgeRiddleEstimate(2.0, std::nan(""), 2.0, 4.0), ValueOutOfRange);
}

} // namespace
} // namespace galaxy
