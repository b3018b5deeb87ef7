#pragma once
// The two charts of the comparison window, as numbers: the radial acceleration relation's chart
// (g_obs against g_bar, log–log) and "Masse innerhalb R" (dynamical against visible mass inside
// each radius), each for the chosen galaxy's points or the class's measurements, and where a
// value lands on the chart. Qt-free; the formulas are those of theory/radial_acceleration.h,
// theory/mass_model.h and theory/enclosed_mass.h.

#include <cstdint>
#include <span>
#include <vector>

#include "measure/measurement_log.h"
#include "model/galaxy_model.h"
#include "theory/observed_curve.h"

namespace galaxy {

// --- The accelerations, m/s².

struct AccelerationPoint {
    double visible = 0.0;   // g_bar
    double observed = 0.0;  // g_obs
};

// For each point of a galaxy with a mass model: g_bar = v_bar²/R, g_obs = v_obs²/R. Points
// where v_bar² ≤ 0 or v_obs = 0 have no place on a logarithmic axis and are left out.
std::vector<AccelerationPoint> GalaxyAccelerations(const ObservedCurve& curve, double discUpsilon,
                                                   double bulgeUpsilon);

// For each logged measurement of acceleration above 0: the model has nothing but its stars, so
// the acceleration it measured is both g_bar and g_obs = v²/R; its points lie on the 1:1 line.
std::vector<AccelerationPoint> ModelAccelerations(std::span<const Measurement> log);

// The chart: 1e-12..1e-8 m/s² on both axes, plot area left..right × top..bottom (right and
// bottom exclusive) in pixels of a kSmallChartWidth × kSmallChartHeight picture, the lowest
// values at (left, bottom − 1), the highest at (right − 1, top); g_bar to the right, g_obs
// upwards.
inline constexpr int kSmallChartWidth = 340;
inline constexpr int kSmallChartHeight = 350;
inline constexpr int kPlotLeft = 64;
inline constexpr int kPlotTop = 10;
inline constexpr int kPlotRight = 332;   // exclusive
inline constexpr int kPlotBottom = 240;  // exclusive
// Under the plot its tick numbers, then the title of the axis across (kSmallAxisTitleHeight
// high), then the legend: beside the data and the titles, never over them, however many rows.
inline constexpr int kSmallAxisTitleTop = kPlotBottom + 20;
inline constexpr int kSmallAxisTitleHeight = 14;
inline constexpr int kSmallLegendTop = 282;
static_assert(kSmallAxisTitleTop + kSmallAxisTitleHeight < kSmallLegendTop);
inline constexpr double kLowestAcceleration = 1e-12;
inline constexpr double kHighestAcceleration = 1e-8;

struct ChartPixel {
    int x = 0;
    int y = 0;
};

// Accelerations > 0 (else ValueOutOfRange); outside the axes the pixel lies outside the plot.
ChartPixel AccelerationPixel(double visible, double observed);

// --- The masses inside R, 1e10 M☉.
//
// Both curves of one chart come from the same estimator, v²R/G, so that a gap between them is
// mass that the visible matter cannot account for, not the difference between two ways of
// counting: v²R/G is the mass of a sphere that gives the speed v at R, and a flat disc's speed
// at R also feels its mass outside R, so that even a disc with nothing but stars has v²R/G 1.25
// to 1.35 times the mass of its stars inside R (at 2 to 5 scale lengths, Freeman 1970).

struct MassPoint {
    double radiusKpc = 0.0;
    double dynamical = 0.0;       // v_obs²R/G
    double dynamicalError = 0.0;  // its one standard deviation from the speed's error, 2·v·δv·R/G
    double visible = 0.0;         // v_bar²R/G: the same estimator on the visible mass's speed
    // The model only: its stars counted inside the cylinder of radius R; below 0 for a galaxy.
    double starsInside = -1.0;
};

// Each point of a galaxy with a mass model: v_obs²R/G with its error, and v_bar²R/G (0 where
// v_bar² < 0).
std::vector<MassPoint> GalaxyMasses(const ObservedCurve& curve, double discUpsilon,
                                    double bulgeUpsilon);

// Whether the dynamical mass at the point exceeds the visible one by more than the point's own
// scatter: only there is mass missing.
bool MassIsMissing(const MassPoint& point);

// The model's stars sorted by their distance from the axis in the disc plane, so that the
// stars inside any radius are counted by one search: ModelStarsInside for every radius at once.
class ModelMassProfile {
public:
    ModelMassProfile() = default;
    ModelMassProfile(std::span<const Int3> stars, std::int32_t starCount);
    std::int32_t StarsInside(double radiusMetres) const;  // R finite and ≥ 0
    double VisibleMass(double radiusMetres) const;         // × kStarMass, in 1e10 M☉

private:
    std::vector<double> squaredRadii_;  // lattice units², ascending
};

// The logged measurements by radius. The model has nothing but its stars, so the speed its
// visible mass gives at R is the measured speed: dynamical and visible mass are both v²R/G and
// coincide. Beside them, the stars counted inside R, which lie lower as said above.
std::vector<MassPoint> ModelMasses(std::span<const Measurement> log,
                                   const ModelMassProfile& profile);

// The mass chart's axes: 0..maxRadiusKpc and 0..maxMass, rounded up to 1, 2 or 5 times a power
// of ten, from the points; at least 1 kpc and 0.1 × 1e10 M☉.
struct MassAxes {
    double maxRadiusKpc = 1.0;
    double maxMass = 0.1;
};
MassAxes MassAxesFor(std::span<const MassPoint> points);
ChartPixel MassPixel(const MassAxes& axes, double radiusKpc, double mass);

// 1, 2 or 5 times a power of ten, the smallest such ≥ value (> 0).
double RoundUpNicely(double value);

} // namespace galaxy
