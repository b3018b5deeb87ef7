#pragma once
// Disc generation written plainly, as the algorithm reads: two passes over the cell indices
// (i, j, k), one square root and two exponentials per cell, the listing pass reading the grid
// back. It is kept as the reference that GenerateGalaxy (model/generation.h) must match bit for
// bit for the same random draws: the generation tests compare the two, and the benchmark times
// it beside the fast one. The program itself never calls it.
//
// Source is any random source with `double NextReal()` (uniform in [0, 1)) and
// `int NextJitter()` (uniform from {0, 1, 2}).

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "model/galaxy_model.h"
#include "model/generation.h"
#include "basics/rounding.h"

namespace galaxy {

// The occupation probability of the cell (x, y, z) by the formula, before the disc limits.
inline double LiteralCellProbability(const GalaxyModel& m, int x, int y, int z)
{
    const double r = std::sqrt(static_cast<double>(x * x + z * z + y * y));
    const double h = std::exp(-std::abs(y) / kScaleHeight);
    return std::exp(-r / (9 * m.scaleLength)) * m.peakProbability * h;
}

template <class Source>
void GenerateGalaxyLiteral(GalaxyModel& m, Source& source)
{
    std::int32_t counter = 0;

    for (int i = 1; i <= kLatticeX; ++i) {
        for (int j = 1; j <= kLatticeY; ++j) {
            for (int k = 1; k <= kLatticeZ; ++k) {
                const int x = i - 270;
                const int y = j - 20;
                const int z = k - 270;
                const double r = std::sqrt(static_cast<double>(x * x + z * z + y * y));
                const double h = std::exp(-std::abs(y) / kScaleHeight);
                const double p = std::exp(-r / (9 * m.scaleLength)) * m.peakProbability * h;
                const double u = source.NextReal();
                std::int32_t flag = u <= p ? 1 : 0;
                if (y <= -20 || y >= 20 || r > 270) {
                    flag = 0;
                }
                m.occupancyGrid.Set(OccupancyGrid::CellNumber(i, j, k), flag == 1);
            }
        }
    }

    m.cubeCorners = kCubeCorners;

    for (int i = 1; i <= kLatticeX; ++i) {
        for (int j = 1; j <= kLatticeY; ++j) {
            for (int k = 1; k <= kLatticeZ; ++k) {
                if (!m.occupancyGrid.At(OccupancyGrid::CellNumber(i, j, k))) {
                    continue;
                }
                if (counter == kStarCapacity) {
                    m.starCount = counter;
                    return;
                }
                ++counter;
                Int3& star = m.starTable[counter - 1];
                Int3& shown = m.displayStars[counter - 1];
                star.x = i - 270;
                int d = source.NextJitter();
                shown.x = Nearest(0.6666 * star.x + d - 1);
                star.y = j - 20;
                d = source.NextJitter();
                shown.y = Nearest(0.6666 * star.y + d - 1);
                star.z = k - 270;
                d = source.NextJitter();
                shown.z = Nearest(0.6666 * star.z + d - 1);
            }
        }
    }
    m.starCount = counter;
}

} // namespace galaxy
