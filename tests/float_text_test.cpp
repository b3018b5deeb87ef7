// The texts of doubles made without floating-point std::to_chars (basics/float_text.h, the
// browser edition's path) against std::to_chars and std::from_chars themselves: the same
// characters for every value, so that a table or a session file reads the same in both builds.

#include "basics/float_text.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace galaxy {
namespace {

std::string ToChars(double v)
{
    char buffer[64];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr};
}

std::string ToChars(double v, std::chars_format format)
{
    char buffer[800];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, v, format).ptr};
}

std::string ToChars(double v, std::chars_format format, int precision)
{
    std::string buffer(static_cast<std::size_t>(precision) + 40, '\0');
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, format,
                                   precision).ptr;
    buffer.resize(static_cast<std::size_t>(end - buffer.data()));
    return buffer;
}

double FromBits(std::uint64_t bits)
{
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Values where shortest texts go wrong most easily: powers of two (a lopsided rounding
// interval), the ends of the range, subnormals, values the table and the files write, exact
// halves, and numbers near the fixed layout's end (1e15) and the scientific one's (1e-5).
std::vector<double> HardValues()
{
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.1, 0.2, 0.3, 1.0 / 3.0, 2.0 / 3.0,
                                  5e-324, 1e-323, 2.2250738585072014e-308,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  9007199254740993.0, 1e15, 999999999999999.9, 1e-5, 9.99999e-6,
                                  123.456, 0.5, 2.5, 0.125, 1e22, 1e23, 5e-5, 8.41e21,
                                  -2.675, 1.005, 299792.458, 6.6743e-11, 4.30091e-6};
    for (int e = -1074; e <= 1023; e += 7) values.push_back(std::ldexp(1.0, e));
    for (int e = -20; e <= 20; ++e) values.push_back(std::pow(10.0, e));
    return values;
}

std::vector<double> RandomValues()
{
    std::mt19937_64 bits(20270104);
    std::mt19937_64 plain(7);
    std::uniform_real_distribution<double> speeds(0.0, 400.0);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) {
        const double v = FromBits(bits());
        if (std::isfinite(v)) values.push_back(v);
        values.push_back(speeds(plain));
    }
    return values;
}

class FloatTextTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // Under a German locale printf and strtod use a decimal comma; the texts must not.
        if (std::setlocale(LC_ALL, GetParam()) == nullptr) {
            GTEST_SKIP() << "locale " << GetParam() << " is not installed";
        }
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

void ExpectSameTexts(double v)
{
    ASSERT_EQ(portable::ShortestText(v), ToChars(v)) << std::hexfloat << v;
    if (std::fabs(v) < 1e15) {
        ASSERT_EQ(portable::ShortestText(v, FloatStyle::Fixed),
                  ToChars(v, std::chars_format::fixed))
            << std::hexfloat << v;
    }
    ASSERT_EQ(portable::ShortestText(v, FloatStyle::Scientific),
              ToChars(v, std::chars_format::scientific))
        << std::hexfloat << v;
    for (const int precision : {0, 1, 6, 17}) {
        ASSERT_EQ(portable::PreciseText(v, FloatStyle::General, precision),
                  ToChars(v, std::chars_format::general, precision))
            << std::hexfloat << v;
    }
}

TEST_P(FloatTextTest, WritesWhatToCharsWritesForHardValues)
{
#if defined(_WIN32)
    // The printf path is the browser's; MinGW's printf is Microsoft's C library, which no build
    // ever writes numbers with.
    GTEST_SKIP() << "the printf path is not used on Windows";
#endif
    for (const double v : HardValues()) {
        ExpectSameTexts(v);
        ExpectSameTexts(-v);
    }
}

TEST_P(FloatTextTest, WritesWhatToCharsWritesForRandomValues)
{
    for (const double v : RandomValues()) ExpectSameTexts(v);
}

TEST_P(FloatTextTest, WritesTheExactDigitsLikeToChars)
{
    for (const double v : {0.1, 5e-324, 1e300, 123.456, -7.25}) {
        EXPECT_EQ(portable::PreciseText(v, FloatStyle::Scientific, 779),
                  ToChars(v, std::chars_format::scientific, 779));
    }
}

TEST_P(FloatTextTest, NamesWhatIsNoNumberLikeToChars)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double v : {inf, -inf, nan, -nan}) {
        EXPECT_EQ(portable::ShortestText(v), ToChars(v));
        EXPECT_EQ(portable::ShortestText(v, FloatStyle::Scientific),
                  ToChars(v, std::chars_format::scientific));
        EXPECT_EQ(portable::PreciseText(v, FloatStyle::General, 17),
                  ToChars(v, std::chars_format::general, 17));
    }
}


TEST_P(FloatTextTest, ReadsWhatFromCharsReads)
{
    // Whole numbers, prefixes that stop early, words, and what from_chars refuses.
    const std::vector<std::string> texts = {
        "0", "-0", "1.5", "-2.75e3", "1e-400", "1e400", "-1e400", "4.9e-324", "2.5E+2", ".5",
        "5.", "1e", "1e+", "1.5x", "+1", " 1", "", "-", ".", "inf", "-INF", "Infinity", "infinit",
        "nan", "NaN(123_x)", "nan(", "0x1p3", "123456789012345678901234567890", "1,5", "e5",
        "0.000000000000000000000000000001", "17.25 km/s"};
    for (const std::string& text : texts) {
        const char* first = text.data();
        const char* last = first + text.size();
        double expected = -99.0;
        double actual = -99.0;
        const auto want = std::from_chars(first, last, expected);
        const ReadResult got = portable::ReadDouble(first, last, actual);
        EXPECT_EQ(got.ptr - first, want.ptr - first) << '"' << text << '"';
        EXPECT_EQ(got.ec, want.ec) << '"' << text << '"';
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(actual)) << '"' << text << '"';
        } else {
            EXPECT_EQ(actual, expected) << '"' << text << '"';
        }
    }
    for (const double v : RandomValues()) {
        const std::string text = ToChars(v);
        double read = 0.0;
        const ReadResult got = portable::ReadDouble(text.data(), text.data() + text.size(), read);
        ASSERT_EQ(got.ec, std::errc()) << text;
        ASSERT_EQ(read, v) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, FloatTextTest, ::testing::Values("C", "de_DE.UTF-8"),
                         [](const auto& info) {
                             return std::string(info.param[0] == 'C' ? "C" : "German");
                         });

} // namespace
} // namespace galaxy
