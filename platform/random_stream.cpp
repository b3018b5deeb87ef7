#include "platform/random_stream.h"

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

} // namespace galaxy
