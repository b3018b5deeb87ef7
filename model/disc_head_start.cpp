#include "model/disc_head_start.h"

#include <utility>

#include "model/generation.h"

namespace galaxy {

DiscHeadStart::DiscHeadStart(int densityPosition, int scaleLengthPosition, RandomStream rng)
    : rng_(rng)
{
    SetInitialDensityFromPosition(model_, densityPosition);
    SetScaleLengthFromPosition(model_, scaleLengthPosition);
    thread_ = std::thread([this] {
        try {
            GenerateGalaxy(model_, rng_);
        } catch (...) {
            error_ = std::current_exception();
        }
    });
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

bool DiscHeadStart::TakeInto(GalaxyModel& m, RandomStream& rng)
{
    Join();
    if (taken_ || error_ || m.initialDensity != model_.initialDensity ||
        m.scaleLength != model_.scaleLength || m.peakProbability != model_.peakProbability) {
        taken_ = true;
        return false;
    }
    taken_ = true;
    m = std::move(model_);
    rng = rng_;
    return true;
}

} // namespace galaxy
