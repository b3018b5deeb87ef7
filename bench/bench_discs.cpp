#include "bench/bench_discs.h"

#include <memory>

#include "model/generation.h"
#include "basics/random_stream.h"

namespace galaxy {

std::unique_ptr<GalaxyModel> ModelAt(int densityPosition, int scalePosition)
{
    auto m = std::make_unique<GalaxyModel>();
    SetInitialDensityFromPosition(*m, densityPosition);
    SetScaleLengthFromPosition(*m, scalePosition);
    return m;
}

namespace {

std::unique_ptr<GalaxyModel> Generate(int densityPosition, int scalePosition)
{
    auto m = ModelAt(densityPosition, scalePosition);
    RandomStream rng(20261215);
    GenerateGalaxy(*m, rng);
    return m;
}

} // namespace

const GalaxyModel& StartDisc()
{
    static const std::unique_ptr<GalaxyModel> m = Generate(130, 330);
    return *m;
}

const GalaxyModel& LargestDisc()
{
    static const std::unique_ptr<GalaxyModel> m = Generate(400, 600);
    return *m;
}

} // namespace galaxy
