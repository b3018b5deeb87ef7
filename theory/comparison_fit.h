#pragma once
// "Halo anpassen" of the comparison window, whole: the dark halo fitted on top of the chosen
// galaxy's own visible mass (theory/galaxy_halo_fit.h, with Υ_disc when "Υ mitanpassen" is on),
// or, without a galaxy, on top of the disc of the fitting sliders to the logged measurements
// (theory/curve_fit.h); the slider steps nearest to the result and the deviation the curve drawn
// at those steps has. The lesson keeps the result, so that a window built anew shows it again;
// it belongs to the galaxy (or the model disc) and the choice it was made for. Qt-free.

#include <span>
#include <string>
#include <vector>

#include "measure/measurement_log.h"
#include "theory/comparison_choice.h"
#include "theory/curve_fit.h"
#include "theory/observed_curve.h"

namespace galaxy {

// What of the lesson the fit reads.
struct ComparisonFitInput {
    ComparisonChoice choice;             // the galaxy, Υ_disc and "Υ mitanpassen"
    std::span<const Measurement> log;    // the model's measurements, without a galaxy
    int curveDensityPosition = 0;        // the fitting sliders: the model's disc
    int curveScalePosition = 0;
};

struct ComparisonHaloFit {
    std::string galaxyName;     // the catalogue's name of the galaxy fitted, "" for the model
    std::string subject;        // as the result names it: "NGC 3198", or "Modell"
    FitEnd end = FitEnd::TooFewPoints;
    int usedPoints = 0;         // set also when it failed
    bool upsilonFitted = false; // Υ_disc was fitted; only with a galaxy
    // The rest only when HasResult().
    double densitySolar = 0.0;  // ρ0, M☉/pc³
    double coreKpc = 0.0;       // rc, kpc
    double discUpsilon = 0.0;   // fitted, or as chosen; only with a galaxy
    FitBound densityBound = FitBound::Inside;
    FitBound coreBound = FitBound::Inside;
    FitBound upsilonBound = FitBound::Inside;
    // At the fitted values and at the slider steps nearest to them: the reduced χ² for a
    // galaxy, the RMS deviation in km/s for the measurements.
    double atFit = 0.0;
    double atSliders = 0.0;
    // The choice with the halo switched on and its sliders (and Υ_disc's when fitted) at the
    // result; on failure the choice as it was.
    ComparisonChoice fitted;
    // What the model's fit was made from besides the choice.
    std::vector<Measurement> log;
    int curveDensityPosition = 0;
    int curveScalePosition = 0;

    bool HasResult() const { return end == FitEnd::Converged || end == FitEnd::OnBound; }
    bool ByErrors() const { return !galaxyName.empty(); }
    friend bool operator==(const ComparisonHaloFit&, const ComparisonHaloFit&) = default;
};

// The fit described above. `galaxy` is the chosen galaxy's curve (input.choice.galaxyName
// names it), or nullptr for the model.
ComparisonHaloFit FitComparisonHalo(const ComparisonFitInput& input, const ObservedCurve* galaxy);

// Whether the result still describes what the lesson shows: the same galaxy (or the model), Υ,
// check boxes and halo sliders as after the fit, and for the model the same measurements and
// disc. A result that no longer does is shown as old.
bool FitStillHolds(const ComparisonHaloFit& fit, const ComparisonFitInput& now);

// √(mean of (v − √(v_disc² + v_halo²))²) in km/s over the measurements, with the disc of the
// fitting sliders and the halo of the choice's sliders; 0 without measurements.
double ModelHaloDeviation(std::span<const Measurement> log, int curveDensityPosition,
                          int curveScalePosition, const ComparisonChoice& choice);

} // namespace galaxy
