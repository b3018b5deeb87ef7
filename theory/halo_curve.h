#pragma once
// The curves the model disc is compared with on the fitting chart, beside its own
// (theory/disc_curve.h). Qt-free.
//
// A dark-matter halo, the pseudo-isothermal sphere ρ(r) = ρ0 / (1 + (r/rc)²) as fitted to the
// rotation curves of spiral galaxies by Begeman, Broeils & Sanders (1991, MNRAS 249, 523). Its
// mass inside R, 4πρ0·rc²·(R − rc·arctan(R/rc)), gives the circular speed
//
//     v_h(R)² = 4πG·ρ0·rc²·(1 − (rc/R)·arctan(R/rc)),
//
// rising like a solid body, v ≈ √(4πGρ0/3)·R, well inside the core and flat at √(4πGρ0)·rc far
// outside it. With the disc it adds in quadrature: the total curve is √(v_disc² + v_halo²).
//
// Kepler's curve, v = √(G·M/R): the speeds if the model's whole mass sat at its centre, the
// fall-off a galaxy without dark matter would show beyond its visible disc.
//
// Units: ρ0 in kg/m³, rc and R in metres, M in kg, v in m/s, as for the disc's curve; the halo
// sliders give ρ0 in M☉/pc³ and rc in kpc.

#include <cstdint>

#include "basics/physics.h"
#include "theory/disc_curve.h"

namespace galaxy {

// One M☉/pc³ in kg/m³.
inline constexpr double kSolarMassPerCubicParsec =
    kSolarMass / (kMetresPerParsec * kMetresPerParsec * kMetresPerParsec);

// The circular speed of the halo at radius R: ρ0 finite and ≥ 0, rc and R finite and > 0.
// Inside R = rc/10, where 1 − (rc/R)·arctan(R/rc) would cancel, a series takes over: the
// relative error stays below about 1e-13 at every radius.
double HaloSpeed(double density, double coreMetres, double radiusMetres);

// The circular speed around a point mass: M finite and ≥ 0, R finite and > 0.
double KeplerSpeed(double massKg, double radiusMetres);

// The halo sliders of the first session format, which a file of that format still gives its
// halo in (the comparison's sliders are now theory/galaxy_halo_fit.h's). Density: logarithmic,
// ρ0 = 10^(position/100 − 3) M☉/pc³ for positions 0..300; core radius: rc = position/10 kpc for
// positions 5..200.
inline constexpr int kMaxHaloDensityPosition = 300;
inline constexpr int kMinHaloCorePosition = 5;
inline constexpr int kMaxHaloCorePosition = 200;
inline constexpr double kMinHaloDensity = 0.001;  // M☉/pc³
inline constexpr double kMaxHaloDensity = 1.0;
inline constexpr double kMinHaloCoreKpc = 0.5;
inline constexpr double kMaxHaloCoreKpc = 20.0;

struct HaloParameters {
    double densitySolar = 0.0;  // ρ0 in M☉/pc³, as the density box shows it
    double coreKpc = 0.0;       // rc in kpc, as the core box shows it
    double density = 0.0;       // ρ0 in kg/m³
    double coreMetres = 0.0;    // rc in m
};

// Positions outside the ranges above: ValueOutOfRange.
HaloParameters HaloParametersFromSliders(int densityPosition, int corePosition);

// The same conversion for any ρ0 (M☉/pc³) and rc (kpc); the fits use it between slider steps.
// Not checked: HaloSpeed asserts on what it cannot take.
HaloParameters HaloParametersFromValues(double densitySolar, double coreKpc);

// The chart pixels of the 560 points of the halo's curve, at the radii of ComputeCurvePoints and
// through the same FittingCurvePixel. h.density finite and ≥ 0, h.coreMetres finite and > 0;
// else ValueOutOfRange, points untouched.
void ComputeHaloCurvePoints(const HaloParameters& h, CurvePoints& points);

// The same for the total √(v_disc² + v_halo²), the disc taken from the fitting sliders. A scale
// length of 0 or below is no disc: the total is then the halo alone. disc as for
// ComputeCurvePoints, h as above; else ValueOutOfRange, points untouched.
void ComputeTotalCurvePoints(const CurveParameters& disc, const HaloParameters& h,
                             CurvePoints& points);
// The same from the disc's speeds as its own curve was drawn from them (ComputeCurveSpeeds),
// nullptr for no disc: a slider step evaluates the disc once for both curves.
void ComputeTotalCurvePoints(const CurveSpeeds* discSpeeds, const HaloParameters& h,
                             CurvePoints& points);

// The same for Kepler's curve of starCount model stars of kStarMass each (0..kStarCapacity,
// else ValueOutOfRange). Near the centre these speeds far exceed the chart: such points lie
// above it (y < 0, down to about −11,000 for a full star table) and are clipped when drawn.
void ComputeKeplerCurvePoints(std::int32_t starCount, CurvePoints& points);

} // namespace galaxy
