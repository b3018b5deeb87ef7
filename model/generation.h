#pragma once
// Setting the model's parameters from the two density sliders, generating a random model disc,
// and the two summary texts the window shows for it.
//
// The disc: every cell (x, y, z) of the 540 x 40 x 540 lattice (lattice units, x and z from -269
// to 270, y from -19 to 20) inside the disc, x^2 + y^2 + z^2 <= 270^2 and |y| <= 19, is occupied
// independently with probability min(1, p), where
//     p = exp(-r / (9 a)) * PeakProbability * exp(-|y| / 2.304),   r = sqrt(x^2 + y^2 + z^2),
// a the ScaleLength in kpc (9 lattice units per kpc) and 2.304 lattice units the scale height.
// Every other cell is empty.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/galaxy_model.h"
#include "basics/random_stream.h"
#include "basics/run_error.h"

namespace galaxy {

inline constexpr int kDiscRadius = 270;                              // lattice units (30 kpc)
inline constexpr int kDiscRadiusSquared = kDiscRadius * kDiscRadius;  // 72,900
inline constexpr int kDiscHalfThickness = 19;                        // |y| <= 19; y = 20 is empty
inline constexpr double kScaleHeight = 2.304;                        // lattice units
inline constexpr double kDisplayScale = 0.6666;                      // display units per lattice unit
static_assert(kRadialProbabilityEntries == kDiscRadiusSquared + 1);

// The reference cube in display units: the lattice ends -269 and 270 times 0.6666, rounded.
// Corners 1 to 4 are the face z = -179, corners 5 to 8 the face z = 180.
inline constexpr std::array<Int3, 8> kCubeCorners{{
    {-179, -179, -179},
    {-179, 180, -179},
    {180, 180, -179},
    {180, -179, -179},
    {180, -179, 180},
    {180, 180, 180},
    {-179, 180, 180},
    {-179, -179, 180},
}};

// InitialDensity := position * 0.01 (kg/m^2), and with it PeakProbability :=
// 1.16 * InitialDensity / 1.37 (the product first). The slider gives 0..400; the model accepts
// any position from 0 up, and the tests use far larger ones to reach the capacity limit. A
// negative position throws ValueOutOfRange and leaves the model unchanged.
void SetInitialDensityFromPosition(GalaxyModel& m, int position);
inline constexpr int kMaxDensityPosition = 400;
// Σ0 (kg/m²) and a (kpc) of a density slider's position, as the two setters give them.
inline constexpr double InitialDensityAt(int position) { return position * 0.01; }
inline constexpr double ScaleLengthAt(int position) { return position / 100.0; }

// ScaleLength := position / 100 (kpc). The slider gives 100..600; the model accepts any position
// from 1 up. 0 or less would leave no disc to generate: ValueOutOfRange, model unchanged.
void SetScaleLengthFromPosition(GalaxyModel& m, int position);
inline constexpr int kMinScaleLengthPosition = 100;
inline constexpr int kMaxScaleLengthPosition = 600;

// What GenerateGalaxy and CellProbability read from the model: ScaleLength finite and above 0,
// PeakProbability finite and at least 0. Anything else throws ValueOutOfRange.
void RequireGenerationParameters(const GalaxyModel& m);

// The occupation probability p of a cell inside the disc, looked up instead of recomputed: the
// radial factor exp(-sqrt(s) / (9 a)) * PeakProbability depends only on the integer
// s = x^2 + y^2 + z^2 and the height factor only on |y|, and their product is formed in the
// formula's own order, so At() is bit-identical to evaluating the formula for the cell.
// Built from the model's ScaleLength and PeakProbability as they are at construction (checked
// as RequireGenerationParameters does).
class CellProbability {
public:
    // With a table of its own.
    explicit CellProbability(const GalaxyModel& m);
    // With its table in `storage` (kRadialProbabilityEntries values, else RangeError), which
    // must outlive it; nothing is allocated.
    CellProbability(const GalaxyModel& m, std::span<double> storage);

    CellProbability(const CellProbability&) = delete;
    CellProbability& operator=(const CellProbability&) = delete;

    // squaredDistance 0..kDiscRadiusSquared, absHeight 0..kDiscHalfThickness; outside them
    // RangeError.
    double At(int squaredDistance, int absHeight) const
    {
        if (static_cast<unsigned>(squaredDistance) > static_cast<unsigned>(kDiscRadiusSquared)) {
            throw RangeError();
        }
        return radial_[squaredDistance] * HeightFactor(absHeight);
    }

    // kDiscRadiusSquared + 1 entries, index s.
    const double* RadialTable() const { return radial_; }
    // absHeight 0..kDiscHalfThickness, else RangeError.
    double HeightFactor(int absHeight) const
    {
        if (static_cast<unsigned>(absHeight) > static_cast<unsigned>(kDiscHalfThickness)) {
            throw RangeError();
        }
        return height_[absHeight];
    }

private:
    void Build(const GalaxyModel& m);

    std::vector<double> own_;  // empty when the table lives in caller's storage
    double* radial_ = nullptr;  // index s; exp(-sqrt(s) / (9 a)) * PeakProbability
    std::array<double, kDiscHalfThickness + 1> height_{};  // index |y|; exp(-|y| / 2.304)
};

// The display coordinate of a lattice coordinate (-269..270) with jitter draw d (0, 1 or 2):
// the integer nearest to 0.6666 * latticeCoordinate + d - 1. No ties occur in that range. Both
// ranges are asserted (the generation's own table is their only caller).
std::int32_t DisplayCoordinate(int latticeCoordinate, int jitter);

// Replaces the disc: decides every lattice cell with one real draw, in the order x (outermost),
// y, z (innermost), writing every OccupancyGrid flag (a cell outside the disc is empty whatever
// its draw, so those draws are skipped over with RandomStream::SkipReals, which leaves the
// stream exactly where drawing them would); sets the CubeCorners; lists the occupied
// cells in the same order as stars 1..StarCount of StarTable, and then gives each listed star
// its DisplayStars entry with three jitter draws (x, y, z), all after the cell draws. Entries
// above the new StarCount keep what an earlier generation left. Reads ScaleLength and
// PeakProbability only (see RequireGenerationParameters); InitialDensity is not read.
//
// Capacity: when more than kStarCapacity cells are occupied (no slider setting leads there),
// listing stops after the first kStarCapacity of them, StarCount is kStarCapacity and only those
// stars take jitter draws; the grid still holds every cell's flag.
//
// The stream advances by 11,664,000 real draws and 3 * StarCount jitter draws. Nothing is
// allocated: the probability table is built in the model's radialProbability.
//
// Errors, all thrown before anything changes (model and stream as they were): parameters out of
// range, ValueOutOfRange; a star table shorter than kStarCapacity or a radialProbability of
// another size than kRadialProbabilityEntries, RangeError.
void GenerateGalaxy(GalaxyModel& m, RandomStream& rng);

// The two texts of the model summary: the star count as a plain decimal integer (Edit1), and the
// total mass StarCount * 3e36 kg / 2e39 kg in billions of suns with one decimal and at most four
// significant digits (Edit6): 28368 stars -> "28368" and "42,6". StarCount must lie within
// 0..kStarCapacity, else ValueOutOfRange.
struct ModelSummary {
    std::string starCountText;
    std::string massText;
};
ModelSummary Summary(const GalaxyModel& m, char decimalSeparator);

} // namespace galaxy
