#pragma once
// Rounding of reals to integers: to the nearest integer, halves to the even neighbour
// (banker's rounding), used wherever a real becomes a pixel or a display coordinate.

#include <cmath>
#include <cstdint>

#include "platform/run_error.h"

namespace galaxy {

// The nearest integer as a double, halves to even. Relies on the default rounding mode
// (round-to-nearest-even), which the program never changes.
inline double NearestValue(double v) { return std::nearbyint(v); }

// The nearest 32-bit integer, halves to even. A value whose nearest integer does not fit
// (or a NaN) is a run-time error.
inline std::int32_t Nearest(double v)
{
    const double r = std::nearbyint(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) {
        throw IntegerOverflow();
    }
    return static_cast<std::int32_t>(r);
}

} // namespace galaxy
