#pragma once
// "Halo anpassen" of the comparison window, beside TForm1's own FitHaloToComparison: the halo
// fitted on top of the chosen galaxy's own visible mass, with Υ_disc when asked, and the figures
// the window reports. Defined in ui/form1_analysis.cpp.

#include "theory/comparison_fit.h"

namespace galaxy {

class TForm1;


// Fits the halo to the chosen galaxy (FitGalaxyHalo at the Υ_disc of its slider, Υ_disc free
// when "Υ mitanpassen" is on), or without a galaxy to the logged measurements on the disc of
// the fitting sliders (TForm1::FitHaloToComparison). On success the halo is switched on and its
// sliders, and Υ_disc's when it was fitted, move to the fit.
ComparisonHaloFit FitComparisonHalo(TForm1& form);

// √(mean of (v − √(v_disc² + v_halo²))²) in km/s over the logged measurements, the disc of the
// fitting sliders and the halo of the comparison's sliders; 0 without measurements.
double ModelHaloDeviation(const TForm1& form);

} // namespace galaxy
