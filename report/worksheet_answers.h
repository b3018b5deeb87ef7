#pragma once
// The expected values of the three worksheets for one disc, computed as the program computes
// them: each probe measured by MeasureAtProbe at its pixel, exactly as a press there measures
// it, the disc curve fitted by the automatic fit, NGC 3198 from its shipped SPARC curve. The
// teacher's copies print these, so that a class's sheets can be marked.

#include <cstdint>
#include <string>
#include <vector>

#include "measure/force_sum.h"
#include "measure/measurement_format.h"
#include "model/disc_seed.h"
#include "theory/curve_fit.h"
#include "theory/galaxy_halo_fit.h"

namespace galaxy {

struct GalaxyModel;

// Where a worksheet asks to measure: a radius along one of the four directions of the face-on
// view, and the pixel of the view that lies there.
struct WorksheetProbe {
    std::string direction;  // "rechts", "oben", "links", "unten" of the centre (German; the sheet
                            // shows it in its language, context WorksheetDirections)
    double radiusKpc = 0;   // as the sheet names it
    int pixelX = 0;
    int pixelY = 0;
};

// The radii and directions of the sheet "Messen und Deuten", in the order of its table.
std::vector<WorksheetProbe> WorksheetProbes();

struct ProbeAnswer {
    WorksheetProbe probe;
    Measurement measured;        // what a press at the pixel records
    MeasurementRowTexts texts;   // and the window's table shows, in the decimal separator of the
                                 // program's language (the sheets' own)
};

struct GalaxyAnswer {
    double outerRadiusKpc = 0;   // NGC 3198's outermost point
    double observedKmPerS = 0;   // its observed speed there
    double visibleKmPerS = 0;    // the speed its gas and stars give there (Υ as below)
    double discUpsilon = 0;
    double dynamicMassSuns = 0;  // v²R/G with the observed speed
    double visibleMassSuns = 0;  // the same with the visible speed
    double missingFraction = 0;  // 1 − visible / dynamic
    GalaxyHaloFit halo;          // the halo fitted to it on the visible mass
};

struct WorksheetAnswers {
    DiscOrigin disc;
    double sigma0 = 0;           // the disc's density parameters, kg/m² and kpc
    double scaleKpc = 0;
    std::vector<ProbeAnswer> probes;
    std::size_t fastest = 0;     // index of the highest speed among the probes
    DiscFit fit;                 // the automatic fit through the probes' speeds
    GalaxyAnswer galaxy;
};

// `model` holds the disc of `disc`, generated; the probes are measured with the density sliders
// at the disc's positions, wherever they stand in the window.
WorksheetAnswers ComputeWorksheetAnswers(const GalaxyModel& model, const DiscOrigin& disc);

} // namespace galaxy
