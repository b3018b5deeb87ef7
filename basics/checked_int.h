#pragma once
// Guarded 32-bit integer steps: a result outside the signed 32-bit range throws IntegerOverflow
// instead of wrapping around. GCC and clang check the step in the instruction itself; other
// compilers take the exact 64-bit result and compare.

#include <cstdint>

#include "basics/run_error.h"

namespace galaxy {

[[noreturn]] void ThrowIntegerOverflow();

#if defined(__GNUC__) || defined(__clang__)

inline std::int32_t CheckedAdd(std::int32_t a, std::int32_t b)
{
    std::int32_t r;
    if (__builtin_add_overflow(a, b, &r)) ThrowIntegerOverflow();
    return r;
}

inline std::int32_t CheckedSub(std::int32_t a, std::int32_t b)
{
    std::int32_t r;
    if (__builtin_sub_overflow(a, b, &r)) ThrowIntegerOverflow();
    return r;
}

inline std::int32_t CheckedMul(std::int32_t a, std::int32_t b)
{
    std::int32_t r;
    if (__builtin_mul_overflow(a, b, &r)) ThrowIntegerOverflow();
    return r;
}

#else

// The exact result of a 32-bit step, narrowed back to 32 bits or refused.
inline std::int32_t Narrowed(std::int64_t exact)
{
    if (exact < INT32_MIN || exact > INT32_MAX) ThrowIntegerOverflow();
    return static_cast<std::int32_t>(exact);
}

inline std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) { return Narrowed(std::int64_t{a} + b); }
inline std::int32_t CheckedSub(std::int32_t a, std::int32_t b) { return Narrowed(std::int64_t{a} - b); }
inline std::int32_t CheckedMul(std::int32_t a, std::int32_t b) { return Narrowed(std::int64_t{a} * b); }

#endif

} // namespace galaxy
