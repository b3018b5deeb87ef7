#pragma once
// The comparison laid over the fitting chart after the disc curve: Kepler's curve (dashed), an
// observed galaxy's speeds as markers with error bars and the speeds of its visible mass (solid;
// gas and stars alone dashed), the halo alone (dashed) and the halo on top of the disc or of the
// galaxy's visible mass (solid), the speeds of the radial acceleration relation (solid), each in
// its own colour, and a legend naming every curve shown, placed where it hides no point, error
// bar or measured dot and as little of the curves as the chart allows (above the radius axis's
// title, lower right where that is free). Dashed curves are dashed along their own length, so
// that a curve through a galaxy's few points shows whole and dashed. Drawn onto the fitting
// panel's surface in chart coordinates at every redraw of the curve, so that the clipboard, the
// PNG and the screen show the same.

#include <cstdint>
#include <span>
#include <vector>

#include <QString>

#include "basics/color.h"
#include "measure/measurement_log.h"
#include "theory/comparison_choice.h"
#include "theory/disc_curve.h"
#include "theory/fitting_chart.h"
#include "theory/observed_curve.h"
#include "widgets/canvas.h"

namespace galaxy {

// BGR, as every TColor.
inline constexpr TColor kKeplerColor = 0x000080FF;     // orange
inline constexpr TColor kObservedColor = 0x00A00000;   // dark blue
inline constexpr TColor kHaloColor = 0x00009000;       // green
inline constexpr TColor kTotalColor = 0x00C000C0;      // purple
inline constexpr TColor kVisibleColor = 0x00205090;    // brown
inline constexpr TColor kGasColor = 0x00C0A000;        // steel blue
inline constexpr TColor kStarsColor = 0x000000C8;      // red
inline constexpr TColor kRelationColor = 0x00808000;   // teal

// The legend's box: the farthest right and down its edges (exclusive) may lie in chart pixels;
// each entry one row between paddings of 4 pixels.
inline constexpr int kLegendRight = 594;
inline constexpr int kLegendBottom = 390;
inline constexpr int kLegendRowHeight = 14;
inline constexpr int kLegendPadding = 4;

struct ComparisonScene {
    ComparisonChoice choice;
    const CurveSpeeds* discSpeeds = nullptr;  // of the disc curve as drawn; nullptr: no disc
    std::int32_t starCount = 0;    // the model's stars, for Kepler's mass
    bool measurements = false;     // red dots on the chart, for the legend
    // The logged measurements, whose accelerations give the relation's speeds for the model.
    std::span<const Measurement> log;
    // The chosen galaxy's curve (KeptGalaxyCurve(choice.galaxyName)), nullptr for none.
    const ObservedCurve* galaxy = nullptr;
    // The chart's scale: its own, or grown for a large galaxy (ChartScaleFor).
    FittingScale scale = kFittingChartScale;
};

// The scale the fitting chart is drawn at for `galaxy` (nullptr for none): FittingScaleFor its
// outermost radius and its highest speed with its error bar; the chart's own without a galaxy.
FittingScale ChartScaleFor(const ObservedCurve* galaxy);

// The legend's texts, top to bottom, as DrawComparisonOverlays writes them.
std::vector<QString> ComparisonLegend(const ComparisonScene& scene);

// The relation's speed for the model, in km/s, at each logged measurement (in the log's order):
// g_bar the measured acceleration, v = √(g_obs·R).
std::vector<double> ModelRelationSpeeds(std::span<const Measurement> log);

// Draws what `scene.choice` switches on; with nothing switched on it draws nothing at all, so
// the chart is exactly the disc curve's. Returns the legend's box (right and bottom
// exclusive), empty without a legend.
TRect DrawComparisonOverlays(const ComparisonScene& scene, TCanvas& canvas);

} // namespace galaxy
