#pragma once
// The seed a disc is generated from. A disc is GenerateGalaxy run on a fresh RandomStream of its
// seed, with the density sliders at their positions: the same seed and positions give the same
// disc on every machine, so a class can share a disc by its number and a saved lesson can
// regenerate its disc instead of storing a quarter of a million stars.

#include <cstdint>

#include "basics/random_stream.h"

namespace galaxy {

// Seeds a user may enter: what a spin box and a JSON number hold exactly.
inline constexpr std::uint32_t kLargestDiscSeed = 2147483647;

// The seeds the program picks itself stay short enough to read out to a class.
inline constexpr std::uint32_t kLargestDrawnSeed = 999999;

// A seed from 1..kLargestDrawnSeed, uniform: one real draw of `source`.
inline std::uint32_t DrawDiscSeed(RandomStream& source)
{
    return 1 + static_cast<std::uint32_t>(source.NextReal() * kLargestDrawnSeed);
}

// Where the disc on show came from.
struct DiscOrigin {
    std::uint32_t seed = 0;
    int densityPosition = 0;      // the "Anfangsdichte" slider at the generation
    int scaleLengthPosition = 0;  // the "Skalenlänge" slider at the generation
    friend bool operator==(const DiscOrigin&, const DiscOrigin&) = default;
};

} // namespace galaxy
