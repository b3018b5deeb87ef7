#pragma once
// The first disc, generated ahead. Generating the start disc takes about as long as Qt needs to
// start, so the program begins it on a thread of its own at the very start and the window,
// built meanwhile, takes the finished disc over at its first generation. The result is exactly
// what generating in the window would have given: the same stream, the same draws.

#include <exception>
#include <thread>

#include "model/galaxy_model.h"
#include "basics/random_stream.h"

namespace galaxy {

class DiscHeadStart {
public:
    // Starts generating, on a new thread, the disc GenerateGalaxy makes for a model set from
    // these two slider positions (SetInitialDensityFromPosition, SetScaleLengthFromPosition)
    // with the stream `rng`.
    DiscHeadStart(int densityPosition, int scaleLengthPosition, RandomStream rng);
    // Waits for the thread.
    ~DiscHeadStart();

    DiscHeadStart(const DiscHeadStart&) = delete;
    DiscHeadStart& operator=(const DiscHeadStart&) = delete;

    // Waits for the disc. If `m` has the parameters the disc was generated for (InitialDensity,
    // ScaleLength and PeakProbability all equal) and the generation succeeded, moves the disc
    // into `m`, sets `rng` to where the generation left the stream and returns true: both are
    // then what GenerateGalaxy would have made of `m` and the stream given at construction.
    // Otherwise changes neither and returns false; so does every call after the first, and
    // the caller generates as usual (an error of the generation then shows there).
    bool TakeInto(GalaxyModel& m, RandomStream& rng);

private:
    void Join();

    GalaxyModel model_;
    RandomStream rng_;
    std::exception_ptr error_;
    bool taken_ = false;
    std::thread thread_;  // last: starts once everything it uses exists
};

} // namespace galaxy
