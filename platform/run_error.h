#pragma once
// The run-time errors of the program: an overflowing integer step on coordinates, an index
// beyond a table, an invalid floating-point operation. Each one ends the current event with a
// message box (see platform/error_report.h); what the event changed before it stays changed.

#include <stdexcept>
#include <string>

namespace galaxy {

class RunError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown by a 32-bit integer step whose result does not fit.
class IntegerOverflow : public RunError {
public:
    IntegerOverflow() : RunError("Integerüberlauf") {}
};

// Thrown by an index outside its table.
class RangeError : public RunError {
public:
    RangeError() : RunError("Fehler bei Bereichsprüfung") {}
};

// Thrown by an invalid floating-point operation (0/0, square root of a negative number).
class InvalidFloatOperation : public RunError {
public:
    InvalidFloatOperation() : RunError("Ungültige Gleitkommaoperation") {}
};

} // namespace galaxy
