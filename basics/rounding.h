#pragma once
// Rounding of reals to integers: to the nearest integer, halves to the even neighbour
// (banker's rounding), used wherever a real becomes a pixel or a display coordinate.

#include <climits>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "basics/run_error.h"

namespace galaxy {

// The nearest 32-bit integer, halves to even. Every double is accepted; one whose nearest
// integer does not fit (-2^31..2^31 - 1), an infinity or a NaN throws IntegerOverflow. It runs
// once per star and axis in the 3D view: on SSE2 the conversion itself rounds (default rounding
// mode) and reports anything out of range as INT32_MIN, so the common case is one instruction
// and one compare.
inline std::int32_t Nearest(double v)
{
#if defined(__SSE2__)
    const std::int32_t fast = _mm_cvtsd_si32(_mm_set_sd(v));
    if (fast != INT32_MIN) [[likely]] {
        return fast;
    }
#endif
    const double r = std::nearbyint(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) {
        throw IntegerOverflow();
    }
    return static_cast<std::int32_t>(r);
}

} // namespace galaxy
