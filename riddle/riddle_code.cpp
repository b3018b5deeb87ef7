/*
 * Packs a disc's seed and two slider positions into one 35-bit number, stirs it, and writes it as
 * seven base-32 characters plus a check character. Reading walks the same path backwards: strip
 * separators, map characters to values, test the check character, unstir, unpack and test the
 * ranges. Both directions share the alphabet, the field widths and the mixing constants, so
 * changing one of these gives codes already handed out another meaning or none. The last function
 * is separate and grades a student's estimate against the disc's values.
 */
#include "riddle/riddle_code.h"

#include <cmath>

#include "basics/run_error.h"
#include "basics/shown_text.h"
#include "model/generation.h"

namespace galaxy {

namespace {

// A character's index here is its value, for writing and for reading alike.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr unsigned kBase = 32;
constexpr std::size_t kDataLength = kRiddleCodeLength - 1;
// Seven characters of 5 bits each, so the packed number fills them exactly.
constexpr int kBits = 35;
constexpr std::uint64_t kMask = (std::uint64_t{1} << kBits) - 1;
constexpr int kSeedBits = 16;
constexpr int kDensityBits = 9;
static_assert(kLargestRiddleSeed < (1u << kSeedBits));
static_assert(kMaxDensityPosition < (1 << kDensityBits));
static_assert(kMaxScaleLengthPosition - kMinScaleLengthPosition < (1 << 9));
// The scale length is stored as its distance from the minimum, which is why 9 bits are enough: 16
// + 9 + 9 = 34.
static_assert(kSeedBits + kDensityBits + 9 < kBits);  // one bit spare, always 0

// The mixing: an odd multiplier and a mask, both invertible modulo 2^35.
constexpr std::uint64_t kMultiplier = 0x2F1B3C5A7ull | 1u;
constexpr std::uint64_t kScramble = 0x5A3C96E1Dull & kMask;

constexpr std::uint64_t InverseOfMultiplier()
{
    // Newton's iteration doubles the correct low bits each round: 3 → 6 → ... → 96 ≥ 35.
    std::uint64_t x = kMultiplier;
    // The start value already has 3 correct bits because an odd number squared is 1 modulo 8.
    // Unsigned overflow wraps modulo 2^64, which leaves the low 35 bits right.
    for (int i = 0; i < 5; ++i) x *= 2 - kMultiplier * x;
    return x & kMask;
}
static_assert(((InverseOfMultiplier() * kMultiplier) & kMask) == 1);

// Maps 0..2^35−1 one to one onto itself, so no two discs share a code. Unmix must undo the steps
// in reverse order, the XOR first.
std::uint64_t Mix(std::uint64_t v) { return ((v * kMultiplier) & kMask) ^ kScramble; }
std::uint64_t Unmix(std::uint64_t v) { return ((v ^ kScramble) * InverseOfMultiplier()) & kMask; }

// Damm's check over GF(32) (x⁵ + x² + 1): each character steps the interim value by
// x ∘ d = 2·x + d, a totally anti-symmetric quasigroup, which catches every single wrong
// character and every swap of two neighbours; the check character brings the interim to 0.
unsigned TimesTwo(unsigned v)
{
    // Doubling in the field, for v below 32: when bit 5 appears, the XOR clears it and folds it
    // back in, so 16 becomes 32 and then 5.
    v <<= 1;
    return (v & kBase) != 0 ? v ^ 0x25u : v;
}

unsigned CheckValue(const unsigned (&digits)[kDataLength])
{
    unsigned interim = 0;
    for (unsigned d : digits) interim = TimesTwo(interim) ^ d;
    // The check character d must make 2·interim + d zero, and as addition is XOR, d equals
    // 2·interim. Six zeros and a 1 leave the interim at 1, so the check value is 2.
    return TimesTwo(interim);
}

// The value of a typed character, after Crockford's reading of look-alikes; none for others.
std::optional<unsigned> DigitOf(char c)
{
    // Capitals come first, so that the look-alike tests below also catch o, i and l.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 'O') c = '0';
    if (c == 'I' || c == 'L') c = '1';
    const std::size_t at = kAlphabet.find(c);
    if (at == std::string_view::npos) return std::nullopt;
    return static_cast<unsigned>(at);
}

RiddleReading Refused(std::string problem)
{
    RiddleReading r;
    r.problem = std::move(problem);
    return r;
}

} // namespace

double RiddleSigma0(const RiddleDisc& disc) { return InitialDensityAt(disc.densityPosition); }
double RiddleScaleKpc(const RiddleDisc& disc) { return ScaleLengthAt(disc.scaleLengthPosition); }

std::string RiddleCode(const RiddleDisc& disc)
{
    // The ranges must hold before packing: a value too large would spill into the neighbouring
    // field, and a negative offset would set the high bits.
    RequireWithin(disc.seed, 0, kLargestRiddleSeed,
                  GALAXY_TEXT_NOOP("ValueQuantity", "den Startwert der Rätselgalaxie"));
    RequireWithin(disc.densityPosition, 1, kMaxDensityPosition,
                  GALAXY_TEXT_NOOP("ValueQuantity", "die Position des Dichtereglers"));
    RequireWithin(disc.scaleLengthPosition, kMinScaleLengthPosition, kMaxScaleLengthPosition,
                  GALAXY_TEXT_NOOP("ValueQuantity", "die Position des Skalenlängenreglers"));
    // Seed in bits 0 to 15, density from bit 16, scale offset from bit 25. Seed 2026 with density
    // position 1 and the smallest scale length gives 2026 + 65536 = 67562.
    const std::uint64_t plain =
        std::uint64_t{disc.seed} |
        std::uint64_t(disc.densityPosition) << kSeedBits |
        std::uint64_t(disc.scaleLengthPosition - kMinScaleLengthPosition) << (kSeedBits + kDensityBits);
    std::uint64_t mixed = Mix(plain);
    unsigned digits[kDataLength];
    // Remainders come out lowest first, so the array is filled from its end and the highest digit
    // leads the code.
    for (std::size_t i = kDataLength; i-- > 0;) {
        digits[i] = static_cast<unsigned>(mixed % kBase);
        mixed /= kBase;
    }
    std::string code;
    for (unsigned d : digits) code += kAlphabet[d];
    code += kAlphabet[CheckValue(digits)];
    return code;
}

RiddleReading ReadRiddleCode(std::string_view typed)
{
    std::string kept;
    for (char c : typed) {
        if (c == ' ' || c == '-' || c == '\t') continue;
        kept += c;
    }
    // Tested after the separators are gone, so input of only spaces or hyphens is also treated as
    // no code.
    if (kept.empty()) return Refused(ShownText("RiddleCode", "Bitte einen Code eingeben."));
    if (kept.size() != kRiddleCodeLength) {
        return Refused(
            ShownTextArg(ShownText("RiddleCode", "Der Code muss %1 Zeichen haben, dieser hat %2."),
                         {std::to_string(kRiddleCodeLength), std::to_string(kept.size())}));
    }
    unsigned digits[kDataLength];
    std::string written;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const std::optional<unsigned> d = DigitOf(kept[i]);
        if (!d) {
            return Refused(ShownTextArg(ShownText("RiddleCode",
                                                  "Das Zeichen „%1“ kommt in keinem Code vor "
                                                  "(erlaubt sind Ziffern und Buchstaben außer I, "
                                                  "L, O und U)."),
                                        {kept.substr(i, 1)}));
        }
        // The check character takes part in the written form but not in the data digits.
        if (i < kDataLength) digits[i] = *d;
        // Writes the character from its value, so a typed o appears as 0 and l as 1.
        written += kAlphabet[*d];
    }
    // The loop above has already refused unreadable characters, so DigitOf holds a value here.
    if (CheckValue(digits) != DigitOf(kept.back())) {
        return Refused(ShownText("RiddleCode", "Der Code ist vertippt: Das Prüfzeichen passt "
                                               "nicht. Bitte genau abschreiben."));
    }
    std::uint64_t mixed = 0;
    for (unsigned d : digits) mixed = mixed * kBase + d;
    const std::uint64_t plain = Unmix(mixed);
    RiddleDisc disc;
    disc.seed = static_cast<std::uint32_t>(plain & ((1u << kSeedBits) - 1));
    disc.densityPosition = static_cast<int>((plain >> kSeedBits) & ((1u << kDensityBits) - 1));
    // Left unmasked so that a set spare bit makes the value at least 512 and fails the range test
    // below.
    const std::uint64_t scale = plain >> (kSeedBits + kDensityBits);
    // A matching check character does not prove a disc: 9 bits can also hold density 0 or values
    // above the maximum. The seed needs no test, as its 16 bits cover exactly the allowed range.
    if (disc.densityPosition < 1 || disc.densityPosition > kMaxDensityPosition ||
        scale > std::uint64_t(kMaxScaleLengthPosition - kMinScaleLengthPosition)) {
        return Refused(ShownText("RiddleCode",
                                 "Der Code gehört zu keiner Rätselgalaxie. Bitte genau "
                                 "abschreiben."));
    }
    disc.scaleLengthPosition = static_cast<int>(scale) + kMinScaleLengthPosition;
    RiddleReading r;
    r.disc = disc;
    r.code = written;
    return r;
}

RiddleVerdict JudgeRiddleEstimate(double sigma0Estimate, double scaleEstimateKpc,
                                  double sigma0Truth, double scaleTruthKpc)
{
    RequireFinitePositive(sigma0Estimate,
                          GALAXY_TEXT_NOOP("ValueQuantity", "den geschätzten Wert von Σ0"));
    RequireFinitePositive(scaleEstimateKpc,
                          GALAXY_TEXT_NOOP("ValueQuantity", "die geschätzte Skalenlänge"));
    RequireFinitePositive(sigma0Truth,
                          GALAXY_TEXT_NOOP("ValueQuantity", "den Wert von Σ0 der Rätselgalaxie"));
    RequireFinitePositive(scaleTruthKpc,
                          GALAXY_TEXT_NOOP("ValueQuantity", "die Skalenlänge der Rätselgalaxie"));
    RiddleVerdict v;
    v.sigma0ErrorPercent = std::abs(sigma0Estimate - sigma0Truth) / sigma0Truth * 100.0;
    v.scaleErrorPercent = std::abs(scaleEstimateKpc - scaleTruthKpc) / scaleTruthKpc * 100.0;
    // The worse of the two errors decides, and the limits are inclusive: a scale length of 5
    // against 4 is 25 % off and still "Gut" if Σ0 is no further out.
    const double worse = std::max(v.sigma0ErrorPercent, v.scaleErrorPercent);
    v.grade = worse <= 10.0   ? ShownText("RiddleCode", "Sehr gut")
              : worse <= 25.0 ? ShownText("RiddleCode", "Gut")
                              : ShownText("RiddleCode", "Noch nicht");
    return v;
}

} // namespace galaxy
