#pragma once
// Guarded 32-bit integer steps: a result outside the signed 32-bit range throws IntegerOverflow
// instead of wrapping around.

#include <cstdint>

#include "basics/run_error.h"

namespace galaxy {

[[noreturn]] void ThrowIntegerOverflow();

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

} // namespace galaxy
