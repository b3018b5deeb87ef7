#pragma once
// "Halo anpassen" of the comparison window, beside TForm1's own FitHaloToComparison: the halo
// fitted on top of the chosen galaxy's own visible mass, with Υ_disc when asked, and the figures
// the window reports. Defined in ui/form1_analysis.cpp.

#include <functional>

#include "theory/curve_fit.h"
#include "theory/galaxy_halo_fit.h"

namespace galaxy {

class TForm1;

struct ComparisonHaloFit {
    bool toGalaxy = false;        // a galaxy was chosen: `galaxy` holds the fit, else `model`
    GalaxyHaloFit galaxy;
    HaloFit model;
    // At the sliders after the fit (the fitted values rounded onto their steps): the reduced χ²
    // for a galaxy, the RMS deviation in km/s for the measurements.
    double atSliders = 0.0;
};

// Fits the halo to the chosen galaxy (FitGalaxyHalo at the Υ_disc of its slider, Υ_disc free
// when "Υ mitanpassen" is on), or without a galaxy to the logged measurements on the disc of
// the fitting sliders (TForm1::FitHaloToComparison). On success the halo is switched on and its
// sliders, and Υ_disc's when it was fitted, move to the fit.
ComparisonHaloFit FitComparisonHalo(TForm1& form);

// √(mean of (v − √(v_disc² + v_halo²))²) in km/s over the logged measurements, the disc of the
// fitting sliders and the halo of the comparison's sliders; 0 without measurements.
double ModelHaloDeviation(const TForm1& form);

// Runs `onChange` after TForm1::OnStateChange's own work at every change of what the window
// shows (a measurement, a new disc, a session opened): the comparison's charts follow the log.
void WatchState(TForm1& form, std::function<void()> onChange);

} // namespace galaxy
