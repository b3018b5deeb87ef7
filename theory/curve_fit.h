#pragma once
// Least-squares fits of the theoretical curves to rotation speeds: the exponential disc alone to
// the speeds measured in the model disc, and a dark halo added to a fixed disc, to the measured
// speeds or to the observed curve of a real galaxy. Qt-free.
//
// Both fits first search a coarse grid over the one parameter that enters nonlinearly, solving
// for the other in closed form at each grid value, and then let ALGLIB's Levenberg–Marquardt
// (lsfit, with box constraints) refine the best grid point on the exact model. The grid is what
// keeps the result from depending on where a local search starts: a start in the wrong valley
// ends in a poor local minimum.
//
// The models are exactly those the chart draws: DiscSpeed with a in kScaleMetresPerKpc as the
// fitting sliders give it, HaloSpeed with HaloParametersFromValues. Fitted values are then set
// on the sliders, so the disc's result also carries the nearest slider positions and the
// deviation of the points from the curve drawn at those positions: the figure a user sees
// beside the curve. The halo's sliders are the comparison's (theory/comparison_fit.h).
//
// No data throws. A point that cannot enter a fit is left out: a radius that is not finite and
// above 0 (the centre has no circular speed, and the disc's y = R/2a must be positive), a speed
// that is not finite, and, when the fit weighs by errors, an error that is not finite and above
// 0. The log itself never holds such points, but saved lessons and tables of galaxies come from
// outside.

#include <span>
#include <vector>

#include "measure/measurement_log.h"
#include "theory/disc_curve.h"
#include "theory/halo_curve.h"
#include "theory/observed_curve.h"

namespace galaxy {

// Why a fit stopped. Only Converged and OnBound give a result.
enum class FitEnd {
    Converged,      // the refinement converged with both parameters inside their ranges
    TooFewPoints,   // fewer usable points than the fit needs (see FitDisc, FitHalo)
    NoConvergence,  // the refinement did not converge: ALGLIB reported a failure, or the
                    // iteration limit ended it before its step fell below the tolerance
    OnBound,        // converged with a parameter on a bound of its range: the best curve
                    // within the ranges, but no minimum of the deviation, which lies beyond
};

// Where a fitted parameter ended within its range.
enum class FitBound {
    Inside,
    AtLowest,
    AtHighest,
};

struct FitPoint {
    double radius = 0.0;  // m
    double speed = 0.0;   // km/s
    double error = 0.0;   // km/s, one standard deviation; 0 where there is none
};

// The logged measurements as points without errors.
std::vector<FitPoint> FitPointsFromLog(std::span<const Measurement> entries);
// An observed galaxy's points with their errors.
std::vector<FitPoint> FitPointsFromCurve(const ObservedCurve& curve);

// --- The disc alone.

// The ranges the disc fit searches: the density slider's Σ0 and a scale length from the scale
// slider's first step (a = 0 is no disc) to its end.
inline constexpr double kFitMaxSigma0 = 4.0;      // kg/m²; the lowest is 0
inline constexpr double kFitMinScaleKpc = 0.01;
inline constexpr double kFitMaxScaleKpc = 6.0;

struct DiscFit {
    bool succeeded = false;   // a result: end is Converged or OnBound
    FitEnd end = FitEnd::TooFewPoints;
    int usedPoints = 0;       // the points that entered the fit; set also when it failed
    // The rest only when succeeded.
    FitBound sigma0Bound = FitBound::Inside;  // where Σ0 and a ended; OnBound when either is
    FitBound scaleBound = FitBound::Inside;   // not Inside
    double sigma0 = 0.0;      // kg/m², within 0..kFitMaxSigma0
    double scaleKpc = 0.0;    // within kFitMinScaleKpc..kFitMaxScaleKpc
    int densityPosition = 0;  // 0..400: Σ0·100 rounded
    int scalePosition = 0;    // 1..600: a·100 rounded
    // √(mean of (v − model)²), km/s, with the model at the two slider positions.
    double rmsKmPerS = 0.0;
    friend bool operator==(const DiscFit&, const DiscFit&) = default;
};

// Σ0 and a of the disc curve nearest to the points in the least-squares sense. Needs at least 2
// usable points; `end` says why it stopped, and where Σ0 and a ended when on a bound.
DiscFit FitDisc(std::span<const FitPoint> points);

// The refinement alone, from a given start (Σ0 in kg/m², a in kpc, each clamped into its
// range) instead of the grid's best point: what the fit would find without its grid.
DiscFit RefineDiscFit(std::span<const FitPoint> points, double sigma0Start, double scaleKpcStart);

// --- A halo added to a fixed disc.

enum class HaloWeighting {
    ByErrors,  // points of an observed galaxy: each weighed by 1/error, χ² minimised
    Equal,     // measurements without errors: plain least squares in km/s
};

struct HaloFit {
    bool succeeded = false;  // a result: end is Converged or OnBound
    FitEnd end = FitEnd::TooFewPoints;
    int usedPoints = 0;      // set also when it failed
    HaloWeighting weighting = HaloWeighting::Equal;
    // The rest only when succeeded.
    FitBound densityBound = FitBound::Inside;  // where ρ0 and rc ended; OnBound when either is
    FitBound coreBound = FitBound::Inside;     // not Inside
    double densitySolar = 0.0;  // ρ0, M☉/pc³, within kMinHaloDensity..kMaxHaloDensity
    double coreKpc = 0.0;       // rc, kpc, within kMinHaloCoreKpc..kMaxHaloCoreKpc
    // Of the total curve at the fitted values (and the fixed disc). ByErrors: the reduced χ²,
    // Σ((v − model)/error)² / (N − 2). Equal: the RMS deviation in km/s, as for the disc.
    double deviation = 0.0;
    friend bool operator==(const HaloFit&, const HaloFit&) = default;
};

// ρ0 and rc of the halo which, added to `disc`, comes nearest to the points. Needs at least 2
// usable points, 3 when weighing by errors: with only two, two parameters leave no degree of
// freedom for a reduced χ². A disc with a scale length of 0 or below is no disc, as on the
// chart. disc.sigma0 finite and ≥ 0, disc.scaleMetres finite, else ValueOutOfRange (a
// programming mistake, not a matter of the data). `end` says why it stopped.
HaloFit FitHalo(std::span<const FitPoint> points, const CurveParameters& disc,
                HaloWeighting weighting);

} // namespace galaxy
