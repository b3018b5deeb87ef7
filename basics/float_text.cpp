#include "basics/float_text.h"

#include <charconv>
#include <cmath>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "basics/assertion.h"

// LLVM's libc++ has floating-point std::to_chars from version 14 on; libstdc++ from GCC 11.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#define GALAXY_TO_CHARS_FOR_DOUBLES 0
#else
#define GALAXY_TO_CHARS_FOR_DOUBLES 1
#endif

namespace galaxy {

namespace portable {

namespace {

// The decimal digits d0 d1 d2 ... of d0.d1d2... x 10^exponent; "0" for zero.
struct Digits {
    std::string digits;
    int exponent = 0;
};

std::string NonFinite(double v)
{
    if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
    return v < 0 ? "-inf" : "inf";
}

// printf's text with the "C" locale's point wherever the C library's locale put its own.
std::string Printed(const char* format, int precision, double v)
{
    const int size = std::snprintf(nullptr, 0, format, precision, v);
    GALAXY_ASSERT(size > 0);
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
    std::snprintf(buffer.data(), buffer.size(), format, precision, v);
    std::string text(buffer.data(), static_cast<std::size_t>(size));
    const std::string point = std::localeconv()->decimal_point;
    const std::size_t at = text.find(point);
    if (point == "." || at == std::string::npos) return text;
    // Built by appending: GCC 12 warns wrongly about string replacements here (-Wrestrict).
    std::string plain = text.substr(0, at);
    plain += '.';
    plain += text.substr(at + point.size());
    return plain;
}

// "d.ddde±xx" as printf writes it, taken apart.
Digits FromScientific(const std::string& text)
{
    Digits d;
    std::size_t i = 0;
    for (; text[i] != 'e'; ++i) {
        if (text[i] >= '0' && text[i] <= '9') d.digits.push_back(text[i]);
    }
    d.exponent = std::atoi(text.c_str() + i + 1);
    return d;
}

// strtod with the C library's decimal point in place of the "C" locale's.
double ReadC(std::string text)
{
    const std::size_t at = text.find('.');
    if (at != std::string::npos) {
        std::string local = text.substr(0, at);
        local += std::localeconv()->decimal_point;
        local += text.substr(at + 1);
        text = local;
    }
    return std::strtod(text.c_str(), nullptr);
}

double ReadBack(const Digits& d)
{
    std::string text = d.digits.substr(0, 1);
    text += '.';
    text += d.digits.substr(1);
    text += 'e';
    text += std::to_string(d.exponent);
    return ReadC(text);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool StartsWithWord(const char* p, const char* last, const char* word)
{
    for (; *word; ++word, ++p) {
        if (p == last || (*p | 0x20) != *word) return false;
    }
    return true;
}

// The digits one unit of the last place above or below, when they keep their count.
bool Neighbour(const Digits& d, int step, Digits& out)
{
    std::uint64_t m = std::stoull(d.digits);
    std::uint64_t lowest = 1;
    for (std::size_t i = 1; i < d.digits.size(); ++i) lowest *= 10;
    m = step > 0 ? m + 1 : m - 1;
    if (m < lowest || m >= lowest * 10) return false;
    out.digits = std::to_string(m);
    out.exponent = d.exponent;
    return true;
}

// The fewest digits that read back as |v| (finite, not zero), the nearest such where there are
// several. The correctly rounded digits of each length are tried first; where the rounding
// interval of v is lopsided (at a power of two) the nearest digits may miss it while their
// neighbour hits it.
Digits ShortestDigits(double magnitude)
{
    for (int count = 1; count <= 17; ++count) {
        const Digits rounded = FromScientific(Printed("%.*e", count - 1, magnitude));
        if (ReadBack(rounded) == magnitude) return rounded;
        for (const int step : {-1, 1}) {
            Digits other;
            if (Neighbour(rounded, step, other) && ReadBack(other) == magnitude) return other;
        }
    }
    GALAXY_ASSERT(false);  // 17 significant digits always read back
    return {};
}

// A whole number is written with all its digits, as std::to_chars writes it: beyond 2^53 the
// shortest digits padded with zeros would be another number.
std::string FixedLayout(const Digits& d, double magnitude)
{
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent >= count - 1) return Printed("%.*f", 0, magnitude);
    if (d.exponent >= 0) {
        std::string text = d.digits.substr(0, d.exponent + 1);
        text += '.';
        text += d.digits.substr(d.exponent + 1);
        return text;
    }
    std::string text = "0.";
    text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    text += d.digits;
    return text;
}

std::string ScientificLayout(const Digits& d)
{
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        text += '.';
        text += d.digits.substr(1);
    }
    const int e = std::abs(d.exponent);
    text += d.exponent < 0 ? "e-" : "e+";
    if (e < 10) text += '0';
    return text + std::to_string(e);
}

Digits ShortestOf(double v)
{
    if (v == 0.0) return {"0", 0};
    return ShortestDigits(std::fabs(v));
}

std::string Sign(double v)
{
    return std::signbit(v) ? "-" : "";
}

} // namespace

std::string ShortestText(double v)
{
    if (!std::isfinite(v)) return NonFinite(v);
    const Digits d = ShortestOf(v);
    const std::string fixed = FixedLayout(d, std::fabs(v));
    const std::string scientific = ScientificLayout(d);
    return Sign(v) + (scientific.size() < fixed.size() ? scientific : fixed);
}

std::string ShortestText(double v, FloatStyle style)
{
    GALAXY_ASSERT(style != FloatStyle::General);
    if (!std::isfinite(v)) return NonFinite(v);
    const Digits d = ShortestOf(v);
    return Sign(v) + (style == FloatStyle::Fixed ? FixedLayout(d, std::fabs(v)) : ScientificLayout(d));
}

std::string PreciseText(double v, FloatStyle style, int precision)
{
    GALAXY_ASSERT(style != FloatStyle::Fixed);
    if (!std::isfinite(v)) return NonFinite(v);
    return Printed(style == FloatStyle::Scientific ? "%.*e" : "%.*g", precision, v);
}

ReadResult ReadDouble(const char* first, const char* last, double& value)
{
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    // The words, in any case; "nan" may carry "(letters, digits, _)".
    if (StartsWithWord(p, last, "inf")) {
        p += StartsWithWord(p, last, "infinity") ? 8 : 3;
        value = negative ? -HUGE_VAL : HUGE_VAL;
        return {p, std::errc()};
    }
    if (StartsWithWord(p, last, "nan")) {
        p += 3;
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (IsDigit(*q) || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z') ||
                                 *q == '_')) {
                ++q;
            }
            if (q != last && *q == ')') p = q + 1;
        }
        value = negative ? -NAN : NAN;
        return {p, std::errc()};
    }
    std::string text = negative ? "-" : "";
    std::size_t digits = 0;
    for (; p != last && IsDigit(*p); ++p, ++digits) text += *p;
    if (p != last && *p == '.') {
        text += '.';
        for (++p; p != last && IsDigit(*p); ++p, ++digits) text += *p;
    }
    if (digits == 0) return {first, std::errc::invalid_argument};
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        std::string exponent = "e";
        if (q != last && (*q == '+' || *q == '-')) exponent += *q++;
        if (q != last && IsDigit(*q)) {
            for (; q != last && IsDigit(*q); ++q) exponent += *q;
            text += exponent;
            p = q;
        }
    }
    errno = 0;
    const double read = ReadC(text);
    // The C library also says ERANGE for a subnormal result, which is a number all the same.
    if (errno == ERANGE && (read == 0.0 || std::isinf(read))) {
        return {p, std::errc::result_out_of_range};
    }
    value = read;
    return {p, std::errc()};
}

} // namespace portable

#if GALAXY_TO_CHARS_FOR_DOUBLES

namespace {

std::chars_format Format(FloatStyle style)
{
    switch (style) {
    case FloatStyle::Fixed: return std::chars_format::fixed;
    case FloatStyle::Scientific: return std::chars_format::scientific;
    case FloatStyle::General: return std::chars_format::general;
    }
    return std::chars_format::general;
}

// Long enough for every text below: 780 digits of a scientific text are the longest asked for.
constexpr std::size_t kLongestText = 800;

} // namespace

std::string ShortestText(double v)
{
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, written.ptr);
}

std::string ShortestText(double v, FloatStyle style)
{
    char buffer[kLongestText];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, v, Format(style));
    GALAXY_ASSERT(written.ec == std::errc());
    return std::string(buffer, written.ptr);
}

std::string PreciseText(double v, FloatStyle style, int precision)
{
    std::string buffer(static_cast<std::size_t>(precision) + 40, '\0');
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, Format(style), precision);
    GALAXY_ASSERT(written.ec == std::errc());
    buffer.resize(static_cast<std::size_t>(written.ptr - buffer.data()));
    return buffer;
}

ReadResult ReadDouble(const char* first, const char* last, double& value)
{
    const auto [ptr, ec] = std::from_chars(first, last, value);
    return {ptr, ec};
}

#else

std::string ShortestText(double v) { return portable::ShortestText(v); }
std::string ShortestText(double v, FloatStyle style) { return portable::ShortestText(v, style); }
std::string PreciseText(double v, FloatStyle style, int precision)
{
    return portable::PreciseText(v, style, precision);
}
ReadResult ReadDouble(const char* first, const char* last, double& value)
{
    return portable::ReadDouble(first, last, value);
}

#endif

} // namespace galaxy
