#pragma once
// The visible mass of an observed galaxy, from its SPARC mass model (theory/observed_curve.h):
// the circular speed its gas and stars alone would give. Qt-free.
//
// SPARC gives for every radius the speeds Vgas, Vdisk and Vbul that gas, stellar disc and bulge
// would each give on their own, disc and bulge for a mass-to-light ratio of Υ = 1 M☉/L☉ at
// 3.6 µm. Speeds add in quadrature and a component's squared speed scales with its mass, so the
// visible (baryonic) speed is
//
//     v_bar² = |Vgas|·Vgas + Υ_disc·|Vdisk|·Vdisk + Υ_bulge·|Vbul|·Vbul
//
// (Lelli, McGaugh & Schombert 2016, AJ 152, 157, eq. 2), the signed squares keeping a
// component's outward pull (a negative Vgas) as a negative term. Υ_disc = 0.5 and Υ_bulge = 0.7
// are the values of stellar population models at 3.6 µm that McGaugh, Lelli & Schombert (2016,
// PRL 117, 201101) use for every galaxy; a fit may move Υ_disc within 0.1..1.5, from far below
// any population model to about three times the usual value.

#include "theory/observed_curve.h"

namespace galaxy {

inline constexpr double kStartDiscUpsilon = 0.5;   // M☉/L☉ at 3.6 µm
inline constexpr double kStartBulgeUpsilon = 0.7;
inline constexpr double kMinDiscUpsilon = 0.1;
inline constexpr double kMaxDiscUpsilon = 1.5;

// v_bar² in (km/s)² at the point, signed: below 0 where the outward pull of the gas outweighs the
// stars. Υ finite and ≥ 0, else ValueOutOfRange.
double VisibleSpeedSquared(const ObservedPoint& point, double discUpsilon, double bulgeUpsilon);

// √v_bar² in km/s, 0 where v_bar² < 0 (no visible pull inwards there).
double VisibleSpeed(const ObservedPoint& point, double discUpsilon, double bulgeUpsilon);

} // namespace galaxy
