#pragma once
// The radial acceleration relation: the pull g_obs = v²/R that rotation curves show, as one
// function of the pull g_bar that the visible mass alone exerts, found in all 2693 points of 153
// SPARC galaxies by McGaugh, Lelli & Schombert (2016, PRL 117, 201101, eq. 4):
//
//     g_obs = g_bar / (1 − exp(−√(g_bar/g†))),   g† = 1.20e-10 m/s²
//
// Far above g† the visible mass accounts for the whole pull (g_obs → g_bar); far below it the
// observed pull tends to √(g_bar·g†), which is what makes outer rotation curves flat. A speed
// follows as v = √(g_obs·R); for a galaxy g_bar = v_bar²/R (theory/mass_model.h). Qt-free.
//
// SI units: accelerations in m/s², R in m, v in m/s.

#include "theory/observed_curve.h"

namespace galaxy {

// g†, the fitted acceleration scale (± 0.02 random, ± 0.24 systematic; PRL 117, 201101).
inline constexpr double kAccelerationScale = 1.20e-10;

// g_obs for g_bar ≥ 0 and finite (else ValueOutOfRange); 0 for 0. Far below g† the closed form's
// 1 − exp(−x) would lose its digits; expm1 keeps them.
double ObservedAcceleration(double visibleAcceleration);

// √(g_obs·R) for g_bar ≥ 0 and R > 0, both finite (else ValueOutOfRange).
double RelationSpeed(double visibleAcceleration, double radiusMetres);

// The relation's speed at an observed galaxy's point, km/s, from its visible speed at the given
// Υ: g_bar = v_bar²/R, 0 where v_bar² < 0. The point's radius > 0 (as the reader guarantees).
double RelationSpeedAt(const ObservedPoint& point, double discUpsilon, double bulgeUpsilon);

} // namespace galaxy
