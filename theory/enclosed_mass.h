#pragma once
// The mass inside a radius, in units of 1e10 M☉, the unit in which galaxy masses are usually
// quoted. Qt-free.
//
// Dynamical mass: the mass a circular speed v at radius R needs, M(<R) = v²·R/G, exact for a
// spherical distribution and close (within tens of per cent) for a flat disc, whose speed at R
// also feels the mass outside R. Visible mass: for the model disc, the number of its stars inside
// R (measured in the disc plane, as the rotation curve's radius is) times the star mass; for an
// observed galaxy, v_bar²·R/G from its mass model (theory/mass_model.h) — the same formula, so
// that the two masses of one galaxy are compared like with like.

#include <cstdint>
#include <span>

#include "basics/physics.h"
#include "model/galaxy_model.h"
#include "theory/observed_curve.h"

namespace galaxy {

// 1e10 M☉ in kg, with the solar mass of basics/physics.h.
inline constexpr double kTenBillionSolarMasses = 1e10 * kSolarMass;

// v²·R/G in 1e10 M☉ for v (m/s) finite and R (m) finite and > 0, else ValueOutOfRange.
double DynamicalMass(double speed, double radiusMetres);

// The model stars, of the first starCount entries of a star table in lattice units, whose
// distance from the disc's axis, √(x² + z²)·kLatticeLength, is at most R: in the disc plane,
// whatever their height y. starCount 0..stars.size() and R finite and ≥ 0, else ValueOutOfRange.
std::int32_t ModelStarsInside(std::span<const Int3> stars, std::int32_t starCount,
                              double radiusMetres);

// Those stars' mass, ModelStarsInside × kStarMass, in 1e10 M☉.
double ModelVisibleMass(std::span<const Int3> stars, std::int32_t starCount, double radiusMetres);

// v_bar²·R/G in 1e10 M☉ at an observed galaxy's point (0 where v_bar² < 0), Υ as in
// VisibleSpeedSquared.
double GalaxyVisibleMass(const ObservedPoint& point, double discUpsilon, double bulgeUpsilon);

} // namespace galaxy
