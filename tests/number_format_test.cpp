#include "basics/number_format.h"

#include <clocale>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "basics/run_error.h"

namespace galaxy {
namespace {

enum class Format { General, Fixed, Scientific };

struct FormatCase {
    Format format;
    double value;
    int precision;  // fixed only
    int decimals;   // fixed only
    char separator;
    std::string expected;
};

std::string Apply(const FormatCase& c)
{
    switch (c.format) {
    case Format::General:
        return c.precision == 0 ? FormatGeneral(c.value, c.separator)
                                : FormatGeneral(c.value, c.separator, c.precision);
    case Format::Fixed: return FormatFixed(c.value, c.precision, c.decimals, c.separator);
    case Format::Scientific: return FormatScientific(c.value, c.separator);
    }
    return {};
}

const std::vector<FormatCase>& Cases()
{
    static const std::vector<FormatCase> cases = {
        // General: density slider values, shortest form.
        {Format::General, 1.3, 0, 0, ',', "1,3"},
        // A fit's results, to three significant digits; trailing zeros go.
        {Format::General, 0.012345, 3, 0, ',', "0,0123"},
        {Format::General, 4.5678, 3, 0, '.', "4.57"},
        {Format::General, 149.96, 3, 0, ',', "150"},
        {Format::General, 0.34, 3, 0, ',', "0,34"},
        {Format::General, 0.00099951, 3, 0, ',', "0,001"},
        {Format::General, 1.31, 0, 0, ',', "1,31"},
        {Format::General, 0.07, 0, 0, ',', "0,07"},
        {Format::General, 4.0, 0, 0, ',', "4"},
        {Format::General, 0.0, 0, 0, ',', "0"},
        {Format::General, 0.34, 0, 0, ',', "0,34"},
        {Format::General, 1.3, 0, 0, '.', "1.3"},
        {Format::General, -2.5, 0, 0, ',', "-2,5"},
        {Format::General, -0.0, 0, 0, ',', "0"},
        // 0.1 + 0.2 is 0.3000000000000000444...: fifteen digits hide the binary error.
        {Format::General, 0.1 + 0.2, 0, 0, ',', "0,3"},
        {Format::General, 0.00001, 0, 0, ',', "0,00001"},
        {Format::General, 0.00001234, 0, 0, ',', "0,00001234"},
        {Format::General, 0.000001234, 0, 0, ',', "1,234E-6"},
        {Format::General, 1.5e-10, 0, 0, ',', "1,5E-10"},
        {Format::General, 1e20, 0, 0, ',', "1E20"},
        {Format::General, 999999999999999.0, 0, 0, ',', "999999999999999"},
        // Exactly representable 16-digit ties: the half goes away from zero, and the rounded
        // value has 16 integer digits, so the form turns scientific.
        {Format::General, 1000000000000005.0, 0, 0, ',', "1,00000000000001E15"},
        {Format::General, 1234567890123456.0, 0, 0, '.', "1.23456789012346E15"},

        // Fixed: scale length (3 digits, 2 decimals), mass (4 digits, 1 decimal), radii and
        // speeds of the measurement table.
        {Format::Fixed, 3.3, 3, 2, ',', "3,30"},
        {Format::Fixed, 28368 * 3e36 / 2e39, 4, 1, ',', "42,6"},
        {Format::Fixed, 0.0, 4, 1, ',', "0,0"},
        {Format::Fixed, 266460 * 3e36 / 2e39, 4, 1, ',', "399,7"},
        {Format::Fixed, 5.678, 3, 2, ',', "5,68"},
        {Format::Fixed, 12.345, 3, 2, ',', "12,30"},
        {Format::Fixed, 0.0456, 3, 2, ',', "0,05"},
        {Format::Fixed, 123.456, 4, 1, ',', "123,5"},
        {Format::Fixed, 45.678, 4, 1, ',', "45,7"},
        {Format::Fixed, 1234.56, 4, 1, ',', "1235,0"},
        {Format::Fixed, 3.3, 3, 2, '.', "3.30"},
        {Format::Fixed, 12.345, 3, 2, '.', "12.30"},
        {Format::Fixed, 1234.56, 4, 1, '.', "1235.0"},
        // Exact binary halves go away from zero; 1.005 is stored just below its half.
        {Format::Fixed, 0.125, 3, 2, ',', "0,13"},
        {Format::Fixed, 0.375, 4, 2, ',', "0,38"},
        {Format::Fixed, 2.5, 3, 0, ',', "3"},
        {Format::Fixed, -2.5, 3, 0, ',', "-3"},
        {Format::Fixed, 1.005, 4, 2, ',', "1,00"},
        {Format::Fixed, 0.005, 3, 2, ',', "0,01"},
        {Format::Fixed, 9.996, 3, 2, ',', "10,00"},
        {Format::Fixed, -45.678, 4, 1, ',', "-45,7"},
        {Format::Fixed, -0.001, 3, 2, ',', "0,00"},
        // More integer digits than significant ones: the general format takes over, also when
        // rounding carries into a new digit.
        {Format::Fixed, 12345.6, 4, 1, ',', "12345,6"},
        {Format::Fixed, 9999.96, 4, 1, ',', "9999,96"},

        // Scientific: accelerations.
        {Format::Scientific, 1.2345e-10, 0, 0, ',', "1,23E-10"},
        {Format::Scientific, 0.0, 0, 0, ',', "0,00E+00"},
        {Format::Scientific, 1.2345e-10, 0, 0, '.', "1.23E-10"},
        {Format::Scientific, 6.02e23, 0, 0, ',', "6,02E+23"},
        {Format::Scientific, 5.0, 0, 0, ',', "5,00E+00"},
        {Format::Scientific, 1.125, 0, 0, ',', "1,13E+00"},
        {Format::Scientific, -999.9e3, 0, 0, ',', "-1,00E+06"},
        {Format::Scientific, 1e100, 0, 0, ',', "1,00E+100"},
    };
    return cases;
}

void ExpectEveryCase()
{
    for (const FormatCase& c : Cases()) {
        EXPECT_EQ(Apply(c), c.expected) << "value " << c.value << ", precision " << c.precision
                                        << ", decimals " << c.decimals;
    }
}

TEST(NumberFormat, WritesEveryExampleTieAndFallbackAsExpected)
{
    ExpectEveryCase();
}

#if defined(_WIN32)
// Windows takes the C library's locale from its own settings, never from LC_ALL: the same
// locales by their Windows names.
const char* WindowsLocaleName(const std::string& name)
{
    if (name == "de_DE.UTF-8") return "German_Germany";
    if (name == "tr_TR.UTF-8") return "Turkish_Turkey";
    if (name == "en_US.UTF-8") return "English_United States";
    return "C";
}
#endif

// The program runs with the C library's locale taken from the environment (Qt sets it at
// start), so no text may depend on it: a German or Turkish LC_NUMERIC writes a decimal comma
// into printf's output. Each locale here is generated by tools/setup.sh.
TEST(NumberFormat, TextsDoNotDependOnTheCLibrarysLocale)
{
    for (const char* name : {"de_DE.UTF-8", "tr_TR.UTF-8", "en_US.UTF-8", "C"}) {
        SCOPED_TRACE(name);
#if defined(_WIN32)
        ASSERT_NE(std::setlocale(LC_ALL, WindowsLocaleName(name)), nullptr) << name;
#else
        setenv("LC_ALL", name, 1);
        ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr)
            << name << " is not installed: tools/setup.sh generates it";
#endif
        ExpectEveryCase();
        EXPECT_EQ(ValueOutOfRange::Number(-2.5), "-2,5");
        EXPECT_EQ(ValueOutOfRange::Number(1.0 / 3), "0,33333333333333331");
        EXPECT_EQ(ValueOutOfRange::Number(1.5e-7), "1,4999999999999999e-07");
    }
#if !defined(_WIN32)
    unsetenv("LC_ALL");
#endif
    std::setlocale(LC_ALL, "C");
}

// Every slider position p shows p / 100 written out exactly, whatever binary error p * 0.01
// carries.
TEST(NumberFormat, GeneralShowsEveryDensityPositionAsItsHundredths)
{
    for (int p = 0; p <= 400; ++p) {
        std::string expected = std::to_string(p / 100);
        const int hundredths = p % 100;
        if (hundredths != 0) {
            expected += ',';
            expected += static_cast<char>('0' + hundredths / 10);
            if (hundredths % 10 != 0) {
                expected += static_cast<char>('0' + hundredths % 10);
            }
        }
        EXPECT_EQ(FormatGeneral(p * 0.01, ','), expected) << "position " << p;
    }
}

TEST(NumberFormat, NonFiniteValuesAreNamed)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::quiet_NaN(), ','), "NAN");
    EXPECT_EQ(FormatFixed(inf, 4, 1, ','), "INF");
    EXPECT_EQ(FormatScientific(-inf, ','), "-INF");
}

} // namespace
} // namespace galaxy
