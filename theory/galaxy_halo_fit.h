#pragma once
// The dark halo of an observed galaxy, fitted on top of the galaxy's own visible mass. Qt-free.
//
// The model speed at a point is √(v_bar² + v_halo²): v_bar² from the galaxy's SPARC mass model at
// the mass-to-light ratios Υ (theory/mass_model.h), v_halo from the pseudo-isothermal halo of
// theory/halo_curve.h (Begeman, Broeils & Sanders 1991). Where v_bar² + v_halo² < 0 (an outward
// pull of the gas that no halo outweighs) the model speed is 0. The fit chooses ρ0 and rc, and
// when asked Υ_disc too (Υ_bulge stays as given), to minimise
//
//     χ² = Σ ((v_obs − v_model) / errV)²
//
// over all the galaxy's points, and reports the reduced χ², χ²/(N − k) with k = 2 or 3 fitted
// parameters. As the fits of theory/curve_fit.h it first searches a grid (log rc, and Υ_disc
// when free; ρ0 for each grid point in closed form from the linearised problem) and then lets
// ALGLIB's Levenberg–Marquardt (lsfit with box constraints) refine the best grid point. With
// Υ_disc free the result is the lowest χ² within all three ranges, found over the χ² profile in
// Υ_disc (a fit of ρ0 and rc at each Υ of the grid, then all three from each valley of that
// profile): a single search from one start can end in the wrong valley. A curve without a mass
// model (three columns) has no visible mass: the halo is then fitted alone.
//
// The ranges: ρ0 kMinHaloDensity..kMaxHaloDensity (0.001..1 M☉/pc³, as on the halo sliders of
// theory/halo_curve.h), rc 0.1..50 kpc (wider than those sliders: dwarfs need cores of a few
// hundred parsecs, the largest spirals tens of kiloparsecs), Υ_disc kMinDiscUpsilon..
// kMaxDiscUpsilon.

#include "theory/curve_fit.h"
#include "theory/halo_curve.h"
#include "theory/log_slider.h"
#include "theory/mass_model.h"
#include "theory/observed_curve.h"

namespace galaxy {

inline constexpr double kGalaxyMinCoreKpc = 0.1;
inline constexpr double kGalaxyMaxCoreKpc = 50.0;

// The sliders of a galaxy's halo: ρ0 over three decades in 600 steps, rc over 0.1..50 kpc in 540
// steps, each step a factor of about 1.0116, so that any value lies within 0.58 % of a position
// and a fitted halo can be set on the sliders to better than 1 %.
inline constexpr LogSlider kGalaxyDensitySlider{kMinHaloDensity, kMaxHaloDensity, 600};
inline constexpr LogSlider kGalaxyCoreSlider{kGalaxyMinCoreKpc, kGalaxyMaxCoreKpc, 540};

// Why the fit stopped. It has values in Converged and OnBound only.
enum class GalaxyFitStop {
    Converged,      // ALGLIB's search ended on its step tolerance, inside all bounds
    TooFewPoints,   // fewer than k + 1 points: no degree of freedom is left for χ²
    NoConvergence,  // ALGLIB failed or ran out of iterations
    OnBound,        // converged with at least one parameter on a bound of its range: the data
                    // would have it further out, so the value is a limit, not a fit
};

struct GalaxyHaloFit {
    GalaxyFitStop stop = GalaxyFitStop::TooFewPoints;
    int usedPoints = 0;
    bool upsilonFitted = false;
    // Only when HasResult().
    double densitySolar = 0.0;    // ρ0, M☉/pc³
    double coreKpc = 0.0;         // rc, kpc
    double discUpsilon = 0.0;     // fitted, or as given
    double bulgeUpsilon = 0.0;    // as given
    double reducedChiSquare = 0.0;  // at the fitted values, χ²/(N − k)
    // Where each fitted parameter ended in its range; Inside for a Υ_disc held.
    FitBound densityBound = FitBound::Inside;
    FitBound coreBound = FitBound::Inside;
    FitBound upsilonBound = FitBound::Inside;

    bool HasResult() const
    {
        return stop == GalaxyFitStop::Converged || stop == GalaxyFitStop::OnBound;
    }
    friend bool operator==(const GalaxyHaloFit&, const GalaxyHaloFit&) = default;
};

// The fit described above. discUpsilon is the fixed Υ_disc, or the fit's start when
// fitDiscUpsilon (clamped into its range); Υ finite and ≥ 0, else ValueOutOfRange.
GalaxyHaloFit FitGalaxyHalo(const ObservedCurve& curve, double discUpsilon, bool fitDiscUpsilon,
                            double bulgeUpsilon = kStartBulgeUpsilon);

// χ²/(N − freeParameters) of the model with the given values, e.g. those of the sliders after
// the fitted values were rounded onto them. ρ0 finite and ≥ 0, rc finite and > 0, Υ as above,
// freeParameters 0..N − 1; else ValueOutOfRange.
double GalaxyReducedChiSquare(const ObservedCurve& curve, double densitySolar, double coreKpc,
                              double discUpsilon, double bulgeUpsilon, int freeParameters);

// The model speed √(v_bar² + v_halo²) in km/s at a point (0 where the sum is negative).
double GalaxyModelSpeed(const ObservedPoint& point, double densitySolar, double coreKpc,
                        double discUpsilon, double bulgeUpsilon);

} // namespace galaxy
