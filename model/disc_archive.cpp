/*
 * Keeps star copies of past discs in a deque where storing or restoring a disc moves it to the
 * back. bytes_ tracks their total size, and eviction from the front brings it back within budget_.
 * Holds leaves the order alone.
 */
#include "model/disc_archive.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace galaxy {

DiscArchive::Disc* DiscArchive::MakeNewest(const DiscOrigin& origin)
{
    const auto found = std::find_if(discs_.begin(), discs_.end(),
                                    [&](const Disc& d) { return d.origin == origin; });
    if (found == discs_.end()) return nullptr;
    if (std::next(found) != discs_.end()) {
        // Moved out first because erase destroys the slot and invalidates found; bytes_ stays
        // right since the same disc goes back in.
        Disc disc = std::move(*found);
        discs_.erase(found);
        discs_.push_back(std::move(disc));
    }
    return &discs_.back();
}

void DiscArchive::Keep(const DiscOrigin& origin, const GalaxyModel& m)
{
    if (MakeNewest(origin) != nullptr) return;
    const auto n = static_cast<std::size_t>(std::max(m.starCount, 0));
    // Checked before anything is copied; it also means the eviction loop below stops before
    // reaching the new disc.
    if (2 * n * sizeof(Int3) > budget_) return;
    Disc disc{origin,
              std::vector<Int3>(m.starTable.begin(), m.starTable.begin() + n),
              std::vector<Int3>(m.displayStars.begin(), m.displayStars.begin() + n),
              m.cubeCorners};
    bytes_ += disc.Bytes();
    discs_.push_back(std::move(disc));
    while (bytes_ > budget_) {
        bytes_ -= discs_.front().Bytes();
        discs_.pop_front();
    }
}

bool DiscArchive::Holds(const DiscOrigin& origin) const
{
    return std::any_of(discs_.begin(), discs_.end(),
                       [&](const Disc& d) { return d.origin == origin; });
}

bool DiscArchive::Restore(const DiscOrigin& origin, GalaxyModel& m)
{
    const Disc* disc = MakeNewest(origin);
    if (disc == nullptr) return false;
    // Entries of m beyond the restored stars keep their old values; starCount marks where the
    // valid ones end.
    std::copy(disc->lattice.begin(), disc->lattice.end(), m.starTable.begin());
    std::copy(disc->display.begin(), disc->display.end(), m.displayStars.begin());
    m.starCount = static_cast<std::int32_t>(disc->lattice.size());
    m.cubeCorners = disc->cubeCorners;
    return true;
}

} // namespace galaxy
