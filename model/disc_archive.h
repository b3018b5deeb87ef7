#pragma once
// Discs that have left the window's two models, kept as their stars alone, so that an undo
// further back than the disc before brings its disc back by a copy instead of generating it
// again (a few milliseconds against some thirty on the largest disc). The archive holds the
// newest discs up to a budget of bytes and forgets the oldest first; a disc it no longer holds
// is generated again from its seed, which gives the very same stars.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "model/disc_seed.h"
#include "model/galaxy_model.h"

namespace galaxy {

class DiscArchive {
public:
    // Five of the largest discs (6.5 MB each), or a lesson's worth of smaller ones; the disc on
    // show and the one before are among them once archived.
    static constexpr std::size_t kDefaultBudgetBytes = std::size_t{32} << 20;

    explicit DiscArchive(std::size_t budgetBytes = kDefaultBudgetBytes) : budget_(budgetBytes) {}

    // Keeps a copy of the disc `m` holds, generated as `origin` says, as the newest. A disc
    // the archive already holds only becomes the newest; one larger than the whole budget is
    // not kept.
    void Keep(const DiscOrigin& origin, const GalaxyModel& m);
    bool Holds(const DiscOrigin& origin) const;
    // Writes the disc of `origin` into `m`'s stars, star count and cube corners, and makes it
    // the newest; false, with `m` unchanged, when the archive does not hold it. `m`'s
    // parameters are the caller's to set from the origin's slider positions.
    bool Restore(const DiscOrigin& origin, GalaxyModel& m);

    std::size_t Bytes() const { return bytes_; }
    std::size_t Count() const { return discs_.size(); }

private:
    struct Disc {
        DiscOrigin origin;
        std::vector<Int3> lattice;  // starTable's valid entries
        std::vector<Int3> display;  // displayStars' valid entries
        std::array<Int3, 8> cubeCorners{};
        std::size_t Bytes() const { return (lattice.size() + display.size()) * sizeof(Int3); }
    };

    // The disc of `origin`, moved to the back (the newest); null when not held.
    Disc* MakeNewest(const DiscOrigin& origin);

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::deque<Disc> discs_;  // oldest first
};

} // namespace galaxy
