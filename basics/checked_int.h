#pragma once
// Guarded 32-bit integer steps: a result outside the signed 32-bit range throws IntegerOverflow
// instead of wrapping around.

#include <cstdint>

#include "basics/run_error.h"

namespace galaxy {

[[noreturn]] void ThrowIntegerOverflow();

namespace detail {

// GCC and clang check the step in the instruction itself; other compilers take the exact
// 64-bit result and compare.
#if defined(__GNUC__) || defined(__clang__)
#define GALAXY_CHECKED_STEP(builtin, op)                                                      \
    std::int32_t r;                                                                           \
    if (builtin(a, b, &r)) ThrowIntegerOverflow();                                            \
    return r;
#else
#define GALAXY_CHECKED_STEP(builtin, op)                                                      \
    const std::int64_t wide = std::int64_t{a} op std::int64_t{b};                            \
    if (wide < INT32_MIN || wide > INT32_MAX) ThrowIntegerOverflow();                         \
    return static_cast<std::int32_t>(wide);
#endif

} // namespace detail

inline std::int32_t CheckedAdd(std::int32_t a, std::int32_t b)
{
    GALAXY_CHECKED_STEP(__builtin_add_overflow, +)
}

inline std::int32_t CheckedSub(std::int32_t a, std::int32_t b)
{
    GALAXY_CHECKED_STEP(__builtin_sub_overflow, -)
}

inline std::int32_t CheckedMul(std::int32_t a, std::int32_t b)
{
    GALAXY_CHECKED_STEP(__builtin_mul_overflow, *)
}

#undef GALAXY_CHECKED_STEP

} // namespace galaxy
