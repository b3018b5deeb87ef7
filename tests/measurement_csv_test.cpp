// The measurements as CSV: the exact bytes, every number reading back to its double, and the
// quoting of fields.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "basics/physics.h"
#include "measure/force_sum.h"
#include "measure/measurement_csv.h"
#include "measure/measurement_log.h"

namespace galaxy {
namespace {

Measurement Entry(double radius, double acceleration, double speed)
{
    Measurement e;
    e.radius = radius;
    e.acceleration = acceleration;
    e.speed = speed;
    return e;
}

// Doubles whose shortest texts are known: kpc multiples by a power of two divide back exactly.
std::vector<Measurement> KnownLog()
{
    return {
        Entry(0.5 * kMetresPerKpc, 1.5e-10, 220.25),
        Entry(2 * kMetresPerKpc, 0.1 + 0.2, 0.0),
        Entry(0.25 * kMetresPerKpc, 1e-300, 1e21),
    };
}

TEST(MeasurementCsv, KnownLogByteForByte)
{
    EXPECT_EQ(MeasurementCsv(KnownLog(), ','), "\xEF\xBB\xBF"
                                               "Nr;Abstand (kpc);GravKraft (N);v-Rot (km/s)\r\n"
                                               "1;0,5;1,5E-10;220,25\r\n"
                                               "2;2;0,30000000000000004;0\r\n"
                                               "3;0,25;1E-300;1E+21\r\n");
    EXPECT_EQ(MeasurementCsv(KnownLog(), '.'), "\xEF\xBB\xBF"
                                               "Nr,Abstand (kpc),GravKraft (N),v-Rot (km/s)\r\n"
                                               "1,0.5,1.5E-10,220.25\r\n"
                                               "2,2,0.30000000000000004,0\r\n"
                                               "3,0.25,1E-300,1E+21\r\n");
    EXPECT_EQ(MeasurementCsv({}, ','),
              "\xEF\xBB\xBFNr;Abstand (kpc);GravKraft (N);v-Rot (km/s)\r\n");
}

std::vector<std::string> SplitRows(const std::string& csv)
{
    std::vector<std::string> rows;
    std::size_t start = 3;  // after the byte-order mark
    for (std::size_t end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2) {
        rows.push_back(csv.substr(start, end - start));
    }
    EXPECT_EQ(start, csv.size()) << "text after the last CR LF";
    return rows;
}

double ReadBack(std::string field, char decimalSeparator)
{
    for (char& c : field) {
        c = c == decimalSeparator ? '.' : c;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    EXPECT_TRUE(error == std::errc{} && end == field.data() + field.size()) << field;
    return value;
}

TEST(MeasurementCsv, EveryNumberReadsBackToItsDouble)
{
    std::vector<Measurement> log;
    for (const auto& [x, y] : {std::pair{400, 300}, {0, 0}, {599, 600}, {301, 300}, {123, 457}}) {
        log.push_back(Entry(ProbeRadiusAt(x, y), 1.2345678901234567e-10, 234.56789012345678));
    }
    log.push_back(Entry(5e-324 * kMetresPerKpc, 2.2250738585072014e-308, 299792.45799999998));
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> exponent(-320.0, 300.0);
    for (int i = 0; i < 400; ++i) {
        // Random bit patterns of finite, non-negative doubles cover every digit count.
        double a = 0.0;
        do {
            a = std::bit_cast<double>(random() >> 1);
        } while (!std::isfinite(a));
        log.push_back(Entry(std::pow(10.0, exponent(random)), a, std::pow(10.0, exponent(random))));
    }
    for (const char decimal : {',', '.'}) {
        const std::string csv = MeasurementCsv(log, decimal);
        const std::vector<std::string> rows = SplitRows(csv);
        ASSERT_EQ(rows.size(), log.size() + 1);
        for (std::size_t i = 0; i < log.size(); ++i) {
            std::vector<std::string> fields;
            std::size_t start = 0;
            for (std::size_t end;
                 (end = rows[i + 1].find(CsvFieldSeparator(decimal), start)) != std::string::npos;
                 start = end + 1) {
                fields.push_back(rows[i + 1].substr(start, end - start));
            }
            fields.push_back(rows[i + 1].substr(start));
            ASSERT_EQ(fields.size(), 4u) << rows[i + 1];
            EXPECT_EQ(fields[0], std::to_string(i + 1));
            EXPECT_EQ(std::bit_cast<std::uint64_t>(ReadBack(fields[1], decimal)),
                      std::bit_cast<std::uint64_t>(log[i].radius / kMetresPerKpc))
                << rows[i + 1];
            EXPECT_EQ(std::bit_cast<std::uint64_t>(ReadBack(fields[2], decimal)),
                      std::bit_cast<std::uint64_t>(log[i].acceleration))
                << rows[i + 1];
            EXPECT_EQ(std::bit_cast<std::uint64_t>(ReadBack(fields[3], decimal)),
                      std::bit_cast<std::uint64_t>(log[i].speed))
                << rows[i + 1];
            EXPECT_EQ(rows[i + 1].find('e'), std::string::npos) << "lower-case exponent";
        }
    }
}

TEST(MeasurementCsv, FieldsAreQuotedOnlyWhenTheyMustBe)
{
    struct Case {
        const char* text;
        char separator;
        const char* field;
    };
    for (const Case c : {
             Case{"Abstand (kpc)", ';', "Abstand (kpc)"},
             Case{"0,5", ';', "0,5"},
             Case{"0,5", ',', "\"0,5\""},
             Case{"a;b", ';', "\"a;b\""},
             Case{"a;b", ',', "a;b"},
             Case{"Zoll \"x\"", ',', "\"Zoll \"\"x\"\"\""},
             Case{"\"", ';', "\"\"\"\""},
             Case{"zwei\r\nZeilen", ';', "\"zwei\r\nZeilen\""},
             Case{"nur\nLF", ',', "\"nur\nLF\""},
             Case{"nur\rCR", ',', "\"nur\rCR\""},
             Case{"", ';', ""},
         }) {
        EXPECT_EQ(CsvField(c.text, c.separator), c.field) << c.text;
    }
}

}  // namespace
}  // namespace galaxy
