#pragma once
// The texts std::to_chars writes for a double, also where the C++ library has no floating-point
// std::to_chars (LLVM's libc++ before version 14, which the browser edition's emscripten ships).
// Unlike printf, these never take a decimal separator from the C library's locale, which Qt sets
// from the user's environment. Where the library has them, std::to_chars itself writes the text;
// elsewhere the functions of `portable` give the same characters.

#include <string>
#include <system_error>

namespace galaxy {

// The layouts of std::chars_format.
enum class FloatStyle { Fixed, Scientific, General };

// std::to_chars(v): the shortest text that reads back as v, fixed or scientific, whichever is
// shorter (fixed on a tie).
std::string ShortestText(double v);
// std::to_chars(v, style) for Fixed or Scientific: the shortest digits that read back as v, in
// that layout. Fixed is given for |v| below 1e15 only, where the digits are the whole value.
std::string ShortestText(double v, FloatStyle style);
// std::to_chars(v, style, precision) for Scientific or General: the value rounded to that many
// digits, as printf("%.*e") or printf("%.*g") in the "C" locale.
std::string PreciseText(double v, FloatStyle style, int precision);

// std::from_chars(first, last, value) for a double in the general format: the longest prefix of
// [first, last) that is a number ("-1.5e3", "inf", "nan"; no '+', no blanks, no hexadecimal).
// Sets value only when it succeeds; ec is result_out_of_range beyond a double's range.
struct ReadResult {
    const char* ptr;
    std::errc ec;
};
ReadResult ReadDouble(const char* first, const char* last, double& value);

namespace portable {

// The same as above, made from printf and strtod alone; the functions above use these where the
// C++ library lacks floating-point std::to_chars, and the tests compare them with it.
std::string ShortestText(double v);
std::string ShortestText(double v, FloatStyle style);
std::string PreciseText(double v, FloatStyle style, int precision);
ReadResult ReadDouble(const char* first, const char* last, double& value);

} // namespace portable

} // namespace galaxy
