#pragma once
// The physical and unit constants of the model, each once, with where it comes from and what it
// is used for. SI throughout unless a name says otherwise. Several are given as the rounded
// numbers the program has always computed with, not as today's best values: every figure it
// shows depends on them bit for bit.

namespace galaxy {

// --- Lengths.

// One kiloparsec in metres: the program's fixed value, 0.003 % above IAU 2015's (1 pc =
// 3.0856776e16 m gives 3.0856776e19 m, which rounds to 3.08568e19, not to this). Every radius
// shown to the user: the table, both charts, the curve's radii.
inline constexpr double kMetresPerKpc = 3.08577e19;
// One kiloparsec in metres for the curve's scale length a alone. It differs from kMetresPerKpc
// in the sixth digit because the curve has always been computed with this shorter value; it
// shifts the curve by far less than a pixel.
inline constexpr double kScaleMetresPerKpc = 3.0857e19;
// One parsec in metres, the step of the curve's radii (kMetresPerKpc / 1000).
inline constexpr double kMetresPerParsec = 3.08577e16;
// One lattice unit (one cell of the model's lattice, nominally 1/9 kpc) in metres: the factor
// of the star coordinates in the force sum.
inline constexpr double kLatticeLength = 3.4285185185185183e18;
// One face-on pixel (= one lattice unit) in metres, as the product of these two factors, which
// is how a probe position has always been computed.
inline constexpr double kPixelScale = 1e20;
inline constexpr double kPixelFactor = 0.034285185185185185187;

// --- Masses and gravity.

// Newton's constant of gravitation, m³/(kg s²) (CODATA 2018: 6.67430e-11, to four digits).
inline constexpr double kGravitationalConstant = 6.674e-11;
// The mass of one model star, kg: 1.5 million suns of 2e30 kg.
inline constexpr double kStarMass = 3e36;
// The unit of the total mass read-out, kg: a billion suns ("Milliarden Sonnen").
inline constexpr double kBillionSuns = 2e39;
// G times one star's mass, m³/s² (6.674e-11 × 3e36), the numerator of each star's pull.
inline constexpr double kStarGM = 2.0022e26;
// 4πG, m³/(kg s²), the factor of the exponential disc's rotation curve.
inline constexpr double kFourPiG = 8.38679574802331203e-10;

// --- Speeds.

// The speed of light in vacuum, km/s: 299 792 458 m/s, exact by the SI definition of the metre.
// No rotation speed reaches it; a saved lesson that claims one is damaged.
inline constexpr double kSpeedOfLightKmPerS = 299792.458;

// --- The model's density.

// The peak filling probability of a lattice cell is 1.16 × Σ0 / 1.37 (Σ0 in kg/m²): the
// generation fills cells with it, the force sum's density correction weighs the pull with it.
inline constexpr double kPeakProbabilityFactor = 1.16;
inline constexpr double kPeakProbabilityDivisor = 1.37;

// --- The dark halo's units.

// The mass of the Sun in kg, the unit of the halo's central density (M☉/pc³): the nominal solar
// mass parameter GM☉ = 1.3271244e20 m³/s² (IAU 2015 Resolution B3) divided by CODATA 2018's
// G = 6.67430e-11 m³/(kg s²), 1.98841e30 kg. The often quoted 1.98847e30 kg is the same quotient
// with CODATA 2014's G; 2018 is the G that kGravitationalConstant rounds. A halo speed depends on
// G·M☉ only, which with the rounded G comes out 4.5e-5 below the nominal GM☉: a speed 2.2e-5
// lower, under a hundredth of a pixel anywhere on the chart. The model star's mass and the total
// mass read-out keep their own round suns of 2e30 kg (kStarMass, kBillionSuns): where the two
// meet, a star of 3e36 kg is 1.509 million of these suns against 1.5 million round ones, so that
// the mass chart's model mass lies 0.58 % above "Gesamtmasse" (both say so to the user).
inline constexpr double kSolarMass = 1.98841e30;

} // namespace galaxy
