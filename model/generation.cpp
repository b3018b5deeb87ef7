#include "model/generation.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "basics/assertion.h"
#include "basics/number_format.h"
#include "basics/physics.h"
#include "basics/rounding.h"

namespace galaxy {

namespace {

constexpr int kLowestCoordinate = -269;   // x and z of the first cell (index 1)
constexpr int kHighestCoordinate = 270;   // x and z of the last cell (index 540)
constexpr int kLowestHeight = -19;        // y of the first layer (index 1)
constexpr int kHighestHeight = 20;        // y of the last layer (index 40), always empty

} // namespace

void SetInitialDensityFromPosition(GalaxyModel& m, int position)
{
    RequireWithin(position, 0, INT_MAX,
                  GALAXY_TEXT_NOOP("ValueQuantity", "die Position des Dichtereglers"));
    m.initialDensity = InitialDensityAt(position);
    m.peakProbability = kPeakProbabilityFactor * m.initialDensity / kPeakProbabilityDivisor;
}

void SetScaleLengthFromPosition(GalaxyModel& m, int position)
{
    RequireWithin(position, 1, INT_MAX,
                  GALAXY_TEXT_NOOP("ValueQuantity", "die Position des Skalenlängenreglers"));
    m.scaleLength = ScaleLengthAt(position);
}

void RequireGenerationParameters(const GalaxyModel& m)
{
    RequireFinitePositive(m.scaleLength,
                          GALAXY_TEXT_NOOP("ValueQuantity", "die Skalenlänge (kpc)"));
    RequireFiniteFrom(m.peakProbability, 0.0,
                      GALAXY_TEXT_NOOP("ValueQuantity", "die Spitzenwahrscheinlichkeit"));
}

CellProbability::CellProbability(const GalaxyModel& m)
{
    RequireGenerationParameters(m);
    own_.resize(kRadialProbabilityEntries);
    radial_ = own_.data();
    Build(m);
}

CellProbability::CellProbability(const GalaxyModel& m, std::span<double> storage)
{
    RequireGenerationParameters(m);
    if (storage.size() != static_cast<std::size_t>(kRadialProbabilityEntries)) {
        throw RangeError();
    }
    radial_ = storage.data();
    Build(m);
}

void CellProbability::Build(const GalaxyModel& m)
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
    GALAXY_ASSERT(latticeCoordinate >= kLowestCoordinate && latticeCoordinate <= kHighestCoordinate);
    GALAXY_ASSERT(jitter >= 0 && jitter <= 2);
    return Nearest(kDisplayScale * latticeCoordinate + jitter - 1);
}

void GenerateGalaxy(GalaxyModel& m, RandomStream& rng)
{
    RequireGenerationParameters(m);
    if (m.starTable.size() < static_cast<std::size_t>(kStarCapacity) ||
        m.displayStars.size() < static_cast<std::size_t>(kStarCapacity)) {
        throw RangeError();
    }
    const CellProbability probability(m, m.radialProbability);
    const double* const radial = probability.RadialTable();

    // Work on a local copy of the stream so its state stays in registers; it is handed back at
    // the end, positioned exactly after the draws made here.
    RandomStream stream = rng;
    Int3* const stars = m.starTable.data();
    std::int32_t count = 0;

    // The grid's bits are gathered in a register and stored a word at a time; the walk below
    // visits the cells in the grid's own order.
    std::uint64_t* gridWord = m.occupancyGrid.Words();
    std::uint64_t bits = 0;
    int bit = 0;
    const auto appendEmpty = [&](int cells) {
        bit += cells;
        while (bit >= 64) {
            *gridWord++ = bits;
            bits = 0;
            bit -= 64;
        }
    };

    // A cell outside the disc takes its draw like every other, but its value decides nothing:
    // those draws (about a quarter) are counted and skipped over in one jump before the next
    // draw that matters, and the stream ends where drawing them all would have left it.
    std::uint64_t skipped = 0;

    // Occupancy pass. The occupied cells are listed as they are found, which gives the same
    // stars in the same order as a second walk over the grid would; their jitter draws follow
    // after the last cell draw.
    for (int x = kLowestCoordinate; x <= kHighestCoordinate; ++x) {
        for (int y = kLowestHeight; y <= kHighestHeight; ++y) {
            // The row's cells inside the disc: z^2 <= reach2, an unbroken run of z around 0.
            const int reach2 = std::abs(y) <= kDiscHalfThickness
                                   ? kDiscRadiusSquared - x * x - y * y
                                   : -1;
            if (reach2 < 0) {
                skipped += kLatticeZ;
                appendEmpty(kLatticeZ);
                continue;
            }
            int reach = static_cast<int>(std::sqrt(static_cast<double>(reach2)));
            while (reach * reach > reach2) --reach;
            while ((reach + 1) * (reach + 1) <= reach2) ++reach;
            const int first = std::max(-reach, kLowestCoordinate);
            const int last = std::min(reach, kHighestCoordinate);

            skipped += static_cast<std::uint64_t>(first - kLowestCoordinate);
            appendEmpty(first - kLowestCoordinate);
            stream.SkipReals(skipped);
            skipped = static_cast<std::uint64_t>(kHighestCoordinate - last);

            const double* const radialRow = radial + x * x + y * y;
            const double height = probability.HeightFactor(std::abs(y));
            for (int z = first; z <= last; ++z) {
                const double u = stream.NextReal();
                const std::uint64_t occupied = u <= radialRow[z * z] * height ? 1 : 0;
                if (occupied != 0 && count < kStarCapacity) {
                    stars[count] = Int3{x, y, z};
                    ++count;
                }
                bits |= occupied << bit;
                if (++bit == 64) {
                    *gridWord++ = bits;
                    bits = 0;
                    bit = 0;
                }
            }
            appendEmpty(kHighestCoordinate - last);
        }
    }
    if (bit != 0) {
        *gridWord = bits;
    }
    stream.SkipReals(skipped);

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
    RequireWithin(m.starCount, 0, kStarCapacity,
                  GALAXY_TEXT_NOOP("ValueQuantity", "die Sternzahl"));
    return ModelSummary{
        std::to_string(m.starCount),
        FormatFixed(m.starCount * kStarMass / kBillionSuns, 4, 1, decimalSeparator),
    };
}

} // namespace galaxy
