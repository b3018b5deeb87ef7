#pragma once
// The program's one stream of pseudo-random numbers: the program seeds it from the clock once at
// start-up, tests and benchmarks from a fixed seed. Two kinds of draw: a uniform real in [0, 1)
// and a uniform integer from {0, 1, 2}. Equal seeds give equal sequences on every machine (the
// engine and both conversions are exactly defined integer arithmetic).
//
// Engine: pcg64 from the PCG family (M. E. O'Neill, "PCG: A Family of Simple Fast
// Space-Efficient Statistically Good Algorithms for Random Number Generation", 2014): a 128-bit
// LCG with a 64-bit permuted output. One step gives 64 good bits, so a real with the full 53-bit
// resolution of a double costs one step and one shift, with no second draw and no floating-point
// division; its period (2^128) is far beyond the ~12 million draws of a disc generation, and its
// 32 bytes of state stay in registers in the generation loop. pcg32 would need two steps per
// real; pcg64_fast (a multiplicative LCG) is barely faster and has weaker low bits.
//
// The stream is a plain value: copying it copies its position, so a hot loop may work on a local
// copy and assign it back, leaving the stream exactly where the draws left it.

#include <cstdint>

#include <pcg_random.hpp>

namespace galaxy {

class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : engine_(seed) {}

    // A stream seeded from the clock (nanoseconds), on a PCG stream of its own per call, so two
    // streams made in the same clock tick still differ.
    static RandomStream SeededFromClock();

    // Equal streams stand at the same place of the same sequence: they give the same draws.
    friend bool operator==(const RandomStream& a, const RandomStream& b)
    {
        return static_cast<const pcg64&>(a.engine_) == static_cast<const pcg64&>(b.engine_);
    }

    // Uniform in [0, 1): the top 53 bits of one engine step, scaled by 2^-53. Every multiple of
    // 2^-53 in [0, 1) is equally likely; 0 is possible, 1 is not.
    double NextReal()
    {
        return static_cast<double>(static_cast<std::int64_t>(engine_() >> 11)) * 0x1.0p-53;
    }

    // Moves the stream on by n real draws whose values are not needed: afterwards it stands
    // exactly where n calls of NextReal would leave it. n engine steps of s -> a s + c are one
    // step s -> a^n s + c (1 + a + ... + a^(n-1)), taken from a table for up to kLongestJump
    // steps, so a skip costs about as much as a draw and the state stays in registers.
    void SkipReals(std::uint64_t n)
    {
        const Jumps& jumps = JumpTable();
        State128& state = engine_.State();
        const State128 c = engine_.Increment();
        for (; n > kLongestJump; n -= kLongestJump) {
            state = jumps.power[kLongestJump] * state + c * jumps.sum[kLongestJump];
        }
        state = jumps.power[n] * state + c * jumps.sum[n];
    }

    // Uniform and unbiased from {0, 1, 2} (D. Lemire, "Fast Random Integer Generation in an
    // Interval", ACM TOMACS 29(1), 2019): the high word of a 64x64-bit product with 3, with the
    // product's low word rejected in the one case, low word < 2^64 mod 3 = 1, that would
    // favour some results. That rejection happens with probability 2^-64.
    int NextJitter()
    {
        constexpr std::uint64_t kRange = 3;
        constexpr std::uint64_t kThreshold = (0 - kRange) % kRange;  // 2^64 mod 3
        for (;;) {
            const unsigned __int128 product =
                static_cast<unsigned __int128>(engine_()) * kRange;
            if (static_cast<std::uint64_t>(product) >= kThreshold) {
                return static_cast<int>(product >> 64);
            }
        }
    }

private:
    using State128 = pcg64::state_type;

    // pcg64 with its state, multiplier and increment reachable.
    class Engine : public pcg64 {
    public:
        using pcg64::pcg64;
        State128& State() { return state_; }
        static constexpr State128 Multiplier() { return pcg64::multiplier(); }
        State128 Increment() const { return increment(); }
    };

    static constexpr std::uint64_t kLongestJump = 1024;
    struct Jumps {
        State128 power[kLongestJump + 1];  // a^n
        State128 sum[kLongestJump + 1];    // 1 + a + ... + a^(n-1)
    };
    static const Jumps& JumpTable();

    RandomStream(std::uint64_t seed, std::uint64_t stream) : engine_(seed, stream) {}

    Engine engine_;
};

} // namespace galaxy
