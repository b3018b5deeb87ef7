#include "basics/number_format.h"

#include <charconv>
#include <cmath>
#include <string>

#include "basics/assertion.h"
#include "basics/float_text.h"

namespace galaxy {

namespace {

// A decimal number d0.d1d2... x 10^exponent with no trailing zeros in `digits`; zero has no
// digits. The sign is kept apart by the callers.
struct Decimal {
    std::string digits;
    int exponent = 0;

    bool IsZero() const { return digits.empty(); }
};

// Every finite double has at most 767 significant decimal digits, so writing 780 of them gives
// its exact value. Written as std::to_chars writes it rather than by printf, which takes the
// decimal separator from the C library's locale, which Qt sets from the user's environment.
constexpr int kExactDigits = 780;

Decimal ExactDecimal(double magnitude)
{
    Decimal d;
    if (magnitude == 0.0) {
        return d;
    }
    const std::string text = PreciseText(magnitude, FloatStyle::Scientific, kExactDigits - 1);
    const char* const end = text.data() + text.size();
    d.digits.reserve(kExactDigits);
    const char* p = text.data();
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            d.digits.push_back(*p);
        }
    }
    // The exponent is written with its sign always ("e+05", "e-10"); from_chars takes no '+'.
    ++p;
    const bool negative = *p == '-';
    ++p;
    std::from_chars(p, end, d.exponent);
    d.exponent = negative ? -d.exponent : d.exponent;
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    return d;
}

// Keeps `count` significant digits (count may be 0 or negative: the value then rounds to zero or
// to one unit of the first dropped place), rounding exact halves away from zero. A dropped
// first digit of 5 or more always means "half or more" because the digits are exact.
void RoundToSignificant(Decimal& d, int count)
{
    if (d.IsZero() || count >= static_cast<int>(d.digits.size())) {
        return;
    }
    if (count < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[count] >= '5';
    d.digits.resize(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
}

// The digit of place value 10^place, '0' outside the stored digits.
char DigitAt(const Decimal& d, int place)
{
    const int index = d.exponent - place;
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

void AppendIntegerPart(std::string& out, const Decimal& d)
{
    if (d.IsZero() || d.exponent < 0) {
        out.push_back('0');
        return;
    }
    for (int place = d.exponent; place >= 0; --place) {
        out.push_back(DigitAt(d, place));
    }
}

bool AppendNonFinite(std::string& out, double v)
{
    if (std::isnan(v)) {
        out = "NAN";
        return true;
    }
    if (std::isinf(v)) {
        out = v < 0 ? "-INF" : "INF";
        return true;
    }
    return false;
}

} // namespace

std::string FormatGeneral(double v, char decimalSeparator, int significant)
{
    GALAXY_ASSERT(significant >= 1 && significant <= 15);
    std::string out;
    if (AppendNonFinite(out, v)) {
        return out;
    }
    Decimal d = ExactDecimal(std::fabs(v));
    RoundToSignificant(d, significant);
    if (d.IsZero()) {
        return "0";
    }
    if (std::signbit(v)) {
        out.push_back('-');
    }
    if (d.exponent < -5 || d.exponent >= 15) {
        out.push_back(d.digits[0]);
        if (d.digits.size() > 1) {
            out.push_back(decimalSeparator);
            out.append(d.digits, 1, std::string::npos);
        }
        out.push_back('E');
        out += std::to_string(d.exponent);
        return out;
    }
    AppendIntegerPart(out, d);
    const int lastPlace = d.exponent - static_cast<int>(d.digits.size()) + 1;
    if (lastPlace < 0) {
        out.push_back(decimalSeparator);
        for (int place = -1; place >= lastPlace; --place) {
            out.push_back(DigitAt(d, place));
        }
    }
    return out;
}

std::string FormatFixed(double v, int precision, int decimals, char decimalSeparator)
{
    GALAXY_ASSERT(precision >= 1 && precision <= kMaxFormatDigits);
    GALAXY_ASSERT(decimals >= 0 && decimals <= kMaxFormatDigits);
    std::string out;
    if (AppendNonFinite(out, v)) {
        return out;
    }
    Decimal d = ExactDecimal(std::fabs(v));
    if (!d.IsZero()) {
        // The first kept digit has place 10^exponent, the last one 10^-decimals at the most.
        const int keepByDecimals = d.exponent + 1 + decimals;
        RoundToSignificant(d, keepByDecimals < precision ? keepByDecimals : precision);
    }
    if (!d.IsZero() && d.exponent + 1 > precision) {
        return FormatGeneral(v, decimalSeparator);
    }
    if (!d.IsZero() && std::signbit(v)) {
        out.push_back('-');
    }
    AppendIntegerPart(out, d);
    if (decimals > 0) {
        out.push_back(decimalSeparator);
        for (int place = -1; place >= -decimals; --place) {
            out.push_back(DigitAt(d, place));
        }
    }
    return out;
}

std::string FormatScientific(double v, char decimalSeparator)
{
    std::string out;
    if (AppendNonFinite(out, v)) {
        return out;
    }
    Decimal d = ExactDecimal(std::fabs(v));
    RoundToSignificant(d, 3);
    if (!d.IsZero() && std::signbit(v)) {
        out.push_back('-');
    }
    const int exponent = d.IsZero() ? 0 : d.exponent;
    out.push_back(DigitAt(d, exponent));
    out.push_back(decimalSeparator);
    out.push_back(DigitAt(d, exponent - 1));
    out.push_back(DigitAt(d, exponent - 2));
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) {
        out.push_back('0');
    }
    out += std::to_string(magnitude);
    return out;
}

} // namespace galaxy
