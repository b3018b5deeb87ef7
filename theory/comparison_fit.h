#pragma once
// The last "Halo anpassen" of the comparison window as the lesson keeps it, so that its result
// is shown again in a window built anew. Qt-free.

#include "theory/curve_fit.h"
#include "theory/galaxy_halo_fit.h"

namespace galaxy {

struct ComparisonHaloFit {
    bool toGalaxy = false;        // a galaxy was chosen: `galaxy` holds the fit, else `model`
    GalaxyHaloFit galaxy;
    HaloFit model;
    // At the sliders after the fit (the fitted values rounded onto their steps): the reduced χ²
    // for a galaxy, the RMS deviation in km/s for the measurements.
    double atSliders = 0.0;
    friend bool operator==(const ComparisonHaloFit&, const ComparisonHaloFit&) = default;
};

} // namespace galaxy
