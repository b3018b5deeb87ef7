#pragma once
// The run-time errors of the program: an overflowing integer step on coordinates, an index
// beyond a table, an invalid floating-point operation, a number outside the range a function
// states. Each one ends the current event with a message box (see widgets/error_report.h);
// what the event changed before it stays changed.

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "basics/float_text.h"
#include "basics/shown_text.h"

namespace galaxy {

class RunError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown by a 32-bit integer step whose result does not fit.
class IntegerOverflow : public RunError {
public:
    IntegerOverflow() : RunError(ShownText("RunError", "Integerüberlauf")) {}
};

// Thrown by an index outside its table.
class RangeError : public RunError {
public:
    RangeError() : RunError(ShownText("RunError", "Fehler bei Bereichsprüfung")) {}
};

// Thrown by an invalid floating-point operation (0/0, square root of a negative number).
class InvalidFloatOperation : public RunError {
public:
    InvalidFloatOperation() : RunError(ShownText("RunError", "Ungültige Gleitkommaoperation")) {}
};

// Thrown by a core function given a number outside the range its header states: a slider
// position no slider has, a parameter no control can set, NaN or an infinity. The message names
// the quantity, the value and the allowed range, e.g. "Ungültiger Wert für die Position des
// Dichtereglers: -1 (erlaubt: 0 bis 2147483647)".
class ValueOutOfRange : public RunError {
public:
    // quantity in German, with its article, marked for translation in the context
    // kValueQuantityContext (GALAXY_TEXT_NOOP) and shown translated; allowed: the range in words,
    // already in the program's language.
    ValueOutOfRange(std::string_view quantity, double value, std::string_view allowed)
        : RunError(Message(quantity, value, allowed))
    {
    }

    static constexpr char kValueQuantityContext[] = "ValueQuantity";

    // A number as the message shows it: the language's decimal separator (a comma in German), up
    // to 17 significant digits.
    static std::string Number(double value)
    {
        if (std::isnan(value)) {
            return ShownText("RunError", "keine Zahl (NaN)");
        }
        if (std::isinf(value)) {
            return value < 0 ? ShownText("RunError", "minus unendlich")
                             : ShownText("RunError", "unendlich");
        }
        // Unlike printf, this ignores the C library's locale: the separator is put in below.
        std::string out = PreciseText(value, FloatStyle::General, 17);
        const char decimal = ShownDecimalSeparator();
        for (char& c : out) {
            c = c == '.' ? decimal : c;
        }
        return out;
    }

private:
    static std::string Message(std::string_view quantity, double value, std::string_view allowed)
    {
        return ShownTextArg(ShownText("RunError", "Ungültiger Wert für %1: %2 (erlaubt: %3)"),
                            {ShownText(kValueQuantityContext, std::string(quantity).c_str()),
                             Number(value), std::string(allowed)});
    }
};

// Entry checks of the core functions. NaN fails every one of them.

// lowest <= value <= highest.
inline void RequireWithin(double value, double lowest, double highest, std::string_view quantity)
{
    if (!(value >= lowest && value <= highest)) {
        throw ValueOutOfRange(
            quantity, value,
            ShownTextArg(ShownText("RunError", "%1 bis %2"),
                         {ValueOutOfRange::Number(lowest), ValueOutOfRange::Number(highest)}));
    }
}

// A finite value >= lowest.
inline void RequireFiniteFrom(double value, double lowest, std::string_view quantity)
{
    if (!(value >= lowest && std::isfinite(value))) {
        throw ValueOutOfRange(quantity, value,
                              ShownTextArg(ShownText("RunError", "endliche Zahl ab %1"),
                                           {ValueOutOfRange::Number(lowest)}));
    }
}

// A finite value > 0.
inline void RequireFinitePositive(double value, std::string_view quantity)
{
    if (!(value > 0.0 && std::isfinite(value))) {
        throw ValueOutOfRange(quantity, value, ShownText("RunError", "endliche Zahl größer als 0"));
    }
}

// Any finite value.
inline void RequireFinite(double value, std::string_view quantity)
{
    if (!std::isfinite(value)) {
        throw ValueOutOfRange(quantity, value, ShownText("RunError", "jede endliche Zahl"));
    }
}

} // namespace galaxy
