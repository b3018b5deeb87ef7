#include "model/disc_head_start.h"

#include <utility>

#include "basics/threads.h"
#include "model/generation.h"
#include "basics/random_stream.h"

namespace galaxy {

DiscHeadStart::DiscHeadStart(int densityPosition, int scaleLengthPosition, std::uint32_t seed)
    : own_(std::make_unique<GalaxyModel>()), model_(*own_), seed_(seed)
{
    Start(densityPosition, scaleLengthPosition);
}

DiscHeadStart::DiscHeadStart(GalaxyModel& storage, int densityPosition, int scaleLengthPosition,
                             std::uint32_t seed)
    : model_(storage), seed_(seed)
{
    Start(densityPosition, scaleLengthPosition);
}

void DiscHeadStart::Start(int densityPosition, int scaleLengthPosition)
{
    SetInitialDensityFromPosition(model_, densityPosition);
    SetScaleLengthFromPosition(model_, scaleLengthPosition);
    if constexpr (kSecondThreadsAvailable) {
        thread_ = std::thread([this] { Generate(); });
    } else {
        Generate();
    }
}

void DiscHeadStart::Generate()
{
    try {
        RandomStream rng(seed_);
        GenerateGalaxy(model_, rng);
    } catch (...) {
        error_ = std::current_exception();
    }
}

DiscHeadStart::~DiscHeadStart()
{
    Join();
}

void DiscHeadStart::Join()
{
    if (thread_.joinable()) {
        thread_.join();
    }
}

bool DiscHeadStart::TakeInto(GalaxyModel& m, std::uint32_t seed)
{
    Join();
    if (taken_ || error_ || seed != seed_ || m.initialDensity != model_.initialDensity ||
        m.scaleLength != model_.scaleLength || m.peakProbability != model_.peakProbability) {
        taken_ = true;
        return false;
    }
    taken_ = true;
    std::swap(m, model_);
    return true;
}

} // namespace galaxy
