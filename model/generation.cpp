#include "model/generation.h"

#include <cmath>
#include <cstdlib>

#include "platform/number_format.h"
#include "platform/rounding.h"

namespace galaxy {

namespace {

constexpr int kLowestCoordinate = -269;   // x and z of the first cell (index 1)
constexpr int kHighestCoordinate = 270;   // x and z of the last cell (index 540)
constexpr int kLowestHeight = -19;        // y of the first layer (index 1)
constexpr int kHighestHeight = 20;        // y of the last layer (index 40), always empty

} // namespace

void SetInitialDensityFromPosition(GalaxyModel& m, int position)
{
    m.initialDensity = position * 0.01;
    m.peakProbability = 1.16 * m.initialDensity / 1.37;
}

void SetScaleLengthFromPosition(GalaxyModel& m, int position)
{
    m.scaleLength = position / 100.0;
}

CellProbability::CellProbability(const GalaxyModel& m) : radial_(kDiscRadiusSquared + 1)
{
    for (int s = 0; s <= kDiscRadiusSquared; ++s) {
        const double r = std::sqrt(static_cast<double>(s));
        radial_[s] = std::exp(-r / (9 * m.scaleLength)) * m.peakProbability;
    }
    for (int a = 0; a <= kDiscHalfThickness; ++a) {
        height_[a] = std::exp(-a / kScaleHeight);
    }
}

std::int32_t DisplayCoordinate(int latticeCoordinate, int jitter)
{
    return Nearest(kDisplayScale * latticeCoordinate + jitter - 1);
}

void GenerateGalaxy(GalaxyModel& m, RandomStream& rng)
{
    const CellProbability probability(m);
    const double* const radial = probability.RadialTable();

    // Work on a local copy of the stream so its state stays in registers; it is handed back at
    // the end, positioned exactly after the draws made here.
    RandomStream stream = rng;
    std::int32_t* cell = m.occupancyGrid.data();
    Int3* const stars = m.starTable.data();
    std::int32_t count = 0;

    // Occupancy pass. The occupied cells are listed as they are found, which gives the same
    // stars in the same order as a second walk over the grid would; their jitter draws follow
    // after the last cell draw.
    for (int x = kLowestCoordinate; x <= kHighestCoordinate; ++x) {
        for (int y = kLowestHeight; y <= kHighestHeight; ++y) {
            // z^2 <= reach2 is inside the disc; a negative reach2 leaves the whole row outside.
            const int reach2 = std::abs(y) <= kDiscHalfThickness
                                   ? kDiscRadiusSquared - x * x - y * y
                                   : -1;
            const double* const radialRow = radial + (reach2 >= 0 ? x * x + y * y : 0);
            const double height = probability.HeightFactor(
                std::abs(y) <= kDiscHalfThickness ? std::abs(y) : 0);
            for (int z = kLowestCoordinate; z <= kHighestCoordinate; ++z) {
                const double u = stream.NextReal();
                std::int32_t occupied = 0;
                if (z * z <= reach2) {
                    occupied = u <= radialRow[z * z] * height ? 1 : 0;
                    if (occupied != 0 && count < kStarCapacity) {
                        stars[count] = Int3{x, y, z};
                        ++count;
                    }
                }
                *cell++ = occupied;
            }
        }
    }

    m.cubeCorners = kCubeCorners;

    // Listing pass: the display coordinates, three jitter draws per star in the order x, y, z.
    std::array<std::array<std::int32_t, 3>, kLatticeX> display;
    for (int c = kLowestCoordinate; c <= kHighestCoordinate; ++c) {
        for (int d = 0; d < 3; ++d) {
            display[c - kLowestCoordinate][d] = DisplayCoordinate(c, d);
        }
    }
    Int3* const shown = m.displayStars.data();
    for (std::int32_t n = 0; n < count; ++n) {
        const Int3 star = stars[n];
        shown[n].x = display[star.x - kLowestCoordinate][stream.NextJitter()];
        shown[n].y = display[star.y - kLowestCoordinate][stream.NextJitter()];
        shown[n].z = display[star.z - kLowestCoordinate][stream.NextJitter()];
    }

    m.starCount = count;
    rng = stream;
}

ModelSummary Summary(const GalaxyModel& m, char decimalSeparator)
{
    return ModelSummary{
        std::to_string(m.starCount),
        FormatFixed(m.starCount * 3e36 / 2e39, 4, 1, decimalSeparator),
    };
}

} // namespace galaxy
