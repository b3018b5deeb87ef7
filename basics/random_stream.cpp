#include "basics/random_stream.h"

#include <atomic>
#include <chrono>

namespace galaxy {

RandomStream RandomStream::SeededFromClock()
{
    static std::atomic<std::uint64_t> calls{0};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    return RandomStream(static_cast<std::uint64_t>(nanoseconds), calls.fetch_add(1));
}

const RandomStream::Jumps& RandomStream::JumpTable()
{
    static const Jumps jumps = [] {
        Jumps j{};
        j.power[0] = 1;
        j.sum[0] = 0;
        for (std::uint64_t n = 1; n <= kLongestJump; ++n) {
            j.power[n] = j.power[n - 1] * Engine::Multiplier();
            j.sum[n] = j.sum[n - 1] + j.power[n - 1];
        }
        return j;
    }();
    return jumps;
}

} // namespace galaxy
