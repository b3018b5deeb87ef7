#include "measure/measurement_csv.h"

#include <cstddef>

#include "basics/float_text.h"
#include "basics/physics.h"
#include "basics/shown_text.h"
#include "measure/measurement_format.h"

namespace galaxy {

namespace {

// The shortest text that reads back to the same double, which, unlike printf, never takes a
// separator from the C library's locale (which Qt sets from the user's environment). The letters ("e", "inf", "nan") are raised by hand for the same
// reason: toupper() follows the locale, and a Turkish one has its own idea of 'i'.
std::string ShortestNumber(double v, char decimalSeparator)
{
    std::string text = ShortestText(v);
    for (char& c : text) {
        if (c == '.') {
            c = decimalSeparator;
        } else if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

void AppendRow(std::string& out, std::initializer_list<std::string_view> fields, char separator)
{
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first) {
            out.push_back(separator);
        }
        first = false;
        out += CsvField(field, separator);
    }
    out += "\r\n";
}

} // namespace

char CsvFieldSeparator(char decimalSeparator) { return decimalSeparator == ',' ? ';' : ','; }

std::string CsvField(std::string_view text, char fieldSeparator)
{
    if (text.find_first_of(std::string{fieldSeparator, '"', '\r', '\n'}) ==
        std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') {
            quoted.push_back('"');
        }
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

std::string MeasurementCsv(std::span<const Measurement> entries, char decimalSeparator)
{
    const char separator = CsvFieldSeparator(decimalSeparator);
    std::string out = "\xEF\xBB\xBF";
    // The header in the program's language, for the people reading the sheet; nothing reads it
    // back.
    AppendRow(out,
              {ShownText("MeasurementCsv", "Nr"), MeasurementHeading(0), MeasurementHeading(1),
               MeasurementHeading(2)},
              separator);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Measurement& e = entries[i];
        AppendRow(out,
                  {std::to_string(i + 1),
                   ShortestNumber(e.radius / kMetresPerKpc, decimalSeparator),
                   ShortestNumber(e.acceleration, decimalSeparator),
                   ShortestNumber(e.speed, decimalSeparator)},
                  separator);
    }
    return out;
}

} // namespace galaxy
