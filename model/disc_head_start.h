#pragma once
// The first disc, generated ahead. Generating the start disc takes about as long as Qt needs to
// start, so the program begins it on a thread of its own at the very start and the window,
// built meanwhile, takes the finished disc over at its first generation. The result is exactly
// what generating in the window would have given: the same seed, the same draws.

#include <cstdint>
#include <exception>
#include <memory>
#include <thread>

#include "model/galaxy_model.h"

namespace galaxy {

class DiscHeadStart {
public:
    // Starts generating, on a new thread, the disc GenerateGalaxy makes for a model set from
    // these two slider positions (SetInitialDensityFromPosition, SetScaleLengthFromPosition)
    // with a fresh stream of `seed` (model/disc_seed.h).
    DiscHeadStart(int densityPosition, int scaleLengthPosition, std::uint32_t seed);
    // The same into `storage`, which must outlive this object and is not touched by anyone else
    // until the disc is taken or this object is gone: a window that keeps a second model for
    // this reuses its memory instead of having ten megabytes mapped and zeroed afresh.
    DiscHeadStart(GalaxyModel& storage, int densityPosition, int scaleLengthPosition,
                  std::uint32_t seed);
    // Waits for the thread.
    ~DiscHeadStart();

    DiscHeadStart(const DiscHeadStart&) = delete;
    DiscHeadStart& operator=(const DiscHeadStart&) = delete;

    // Waits for the disc. If `m` has the parameters the disc was generated for (InitialDensity,
    // ScaleLength and PeakProbability all equal), `seed` is its seed and the generation
    // succeeded, swaps the disc into `m` (the storage, or this object, gets m's old disc) and
    // returns true: `m` is then what GenerateGalaxy would have made of it with a fresh stream
    // of that seed. Otherwise changes nothing and
    // returns false; so does every call after the first, and the caller generates as usual
    // (an error of the generation then shows there).
    bool TakeInto(GalaxyModel& m, std::uint32_t seed);

private:
    void Start(int densityPosition, int scaleLengthPosition);
    // On the new thread, or in place where the build has no threads (basics/threads.h).
    void Generate();
    void Join();

    std::unique_ptr<GalaxyModel> own_;  // when no storage is given
    GalaxyModel& model_;
    std::uint32_t seed_;
    std::exception_ptr error_;
    bool taken_ = false;
    std::thread thread_;  // last: starts once everything it uses exists
};

} // namespace galaxy
