#pragma once
// The Rätselgalaxie's code: a disc a teacher chose (its seed and both density positions) written
// as eight characters a class can copy from the board, the last of them a check character, so
// that a mistyped code is refused instead of showing another disc. Qt-free.
//
// The characters are Crockford's base 32 (digits and capitals without I, L, O and U, which are
// read as 1, 1, 0 and rejected); small letters, spaces and hyphens are accepted on reading.
// Seven characters hold 35 bits: the seed (0..kLargestRiddleSeed, 16 bits), the density position
// (0..400, 9 bits) and the scale-length position (100..600, 10 bits), stirred by a fixed
// invertible mixing so that neighbouring discs do not share their first characters and the
// density cannot be read off the code by eye. The check character is Damm's over the field of 32
// elements, which catches every single wrong character and every swap of two neighbours.
//
// Judging an estimate: how far the student's Σ0 and a are from the disc's, in per cent of the
// disc's own values, and a German verdict from those.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace galaxy {

inline constexpr std::uint32_t kLargestRiddleSeed = 65535;
inline constexpr std::size_t kRiddleCodeLength = 8;

struct RiddleDisc {
    std::uint32_t seed = 0;
    int densityPosition = 1;      // 1..kMaxDensityPosition: a disc with stars
    int scaleLengthPosition = 100;  // kMinScaleLengthPosition..kMaxScaleLengthPosition
    friend bool operator==(const RiddleDisc&, const RiddleDisc&) = default;
};

// The code of `disc`, eight capitals and digits. A disc outside the ranges above throws
// ValueOutOfRange.
std::string RiddleCode(const RiddleDisc& disc);

// The code as typed, or the German reason it is refused ("Der Code muss 8 Zeichen haben.",
// "Der Code ist vertippt: …").
struct RiddleReading {
    std::optional<RiddleDisc> disc;
    std::string problem;  // empty when disc is set
    std::string code;     // the code in its written form (capitals, no separators), when read
};
RiddleReading ReadRiddleCode(std::string_view typed);

// The student's estimate beside the disc's truth.
struct RiddleVerdict {
    double sigma0ErrorPercent = 0.0;  // |estimate − truth| / truth · 100
    double scaleErrorPercent = 0.0;
    // "Sehr gut", "Gut" or "Noch nicht": both within 10 %, both within 25 %, else.
    std::string grade;
};
// Estimate and truth in kg/m² and kpc; estimates not finite or not above 0 throw
// ValueOutOfRange, as does a truth of 0.
RiddleVerdict JudgeRiddleEstimate(double sigma0Estimate, double scaleEstimateKpc,
                                  double sigma0Truth, double scaleTruthKpc);

// Σ0 (kg/m²) and a (kpc) of the positions, as the density sliders give them.
double RiddleSigma0(const RiddleDisc& disc);
double RiddleScaleKpc(const RiddleDisc& disc);

} // namespace galaxy
