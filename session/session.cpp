#include "session/session.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string_view>

#include "basics/float_text.h"
#include "basics/number_format.h"
#include "basics/physics.h"
#include "basics/run_error.h"
#include "measure/force_sum.h"
#include "measure/measurement_log.h"
#include "model/disc_seed.h"
#include "model/galaxy_model.h"
#include "model/generation.h"
#include "theory/comparison_choice.h"
#include "theory/disc_curve.h"
#include "theory/galaxy_halo_fit.h"
#include "views/view_geometry.h"

namespace galaxy {

namespace {

// How far a speed read from a file may lie from MeasuredSpeed of its radius and acceleration,
// in units of the last place. The program computes it from exactly these two doubles with three
// correctly rounded operations, and the file keeps every double bit for bit, so a lesson of
// this program matches exactly; the few ulps leave room for a file written where the square
// root is rounded less carefully, and still refuse any speed that was typed or damaged.
constexpr double kSpeedUlps = 4.0;

// The relative room above the exact bound for the rounding of the force sum: 320,000 terms,
// each rounded, and their running sum stay within 320,000 × 2^-53 ≈ 4e-11 of the exact value.
constexpr double kRoundingMargin = 1.0 + 1e-9;

// Σ0 and a at the ends of the density and scale-length sliders, converted as the model converts
// a slider's position (model/generation.h).
struct DensityEnds {
    double sigma0;  // kg/m²
    double scaleKpc;
};

DensityEnds LargestDensityAndScale()
{
    GalaxyModel model;
    SetInitialDensityFromPosition(model, kMaxDensityPosition);
    SetScaleLengthFromPosition(model, kMaxScaleLengthPosition);
    return {model.initialDensity, model.scaleLength};
}

std::string PixelText(const Measurement& m)
{
    return "Bildpunkt (" + std::to_string(m.pixelX) + ", " + std::to_string(m.pixelY) + ")";
}

// Checked pixel first: ProbeRadiusAt throws for a press far off the view, and a radius is only
// worth comparing once the press is one the window can have recorded.
std::optional<std::string> MeasurementProblem(const Measurement& m)
{
    if (m.pixelX < 0 || m.pixelX >= kViewWidth || m.pixelY < 0 || m.pixelY >= kViewHeight) {
        return PixelText(m) + " liegt außerhalb der Ansicht";
    }
    if (m.pixelX == kProbeCentrePixel && m.pixelY == kProbeCentrePixel) {
        return PixelText(m) + " ist der Mittelpunkt, dort ist keine Messung möglich";
    }
    if (m.radius != ProbeRadiusAt(m.pixelX, m.pixelY)) {
        return "Abstand " + SessionNumberText(m.radius) + " m passt nicht zum " +
               PixelText(m);
    }
    if (!(std::isfinite(m.acceleration) && m.acceleration >= 0.0)) {
        return "Beschleunigung " + SessionNumberText(m.acceleration) +
               " m/s² ist keine endliche Zahl ab 0";
    }
    const double largest = LargestPossibleAcceleration(m.radius);
    if (m.acceleration > largest) {
        return "Beschleunigung " + SessionNumberText(m.acceleration) +
               " m/s² ist größer als jede, die eine Scheibe des Programms dort ergeben kann "
               "(höchstens " + FormatGeneral(largest, ',', 3) + " m/s²)";
    }
    // The force sum's terms and their sums lie far above the smallest normal double (see
    // LargestPossibleAcceleration): a pull this small is no result of it.
    if (m.acceleration > 0.0 && m.acceleration < std::numeric_limits<double>::min()) {
        return "Beschleunigung " + SessionNumberText(m.acceleration) +
               " m/s² ist kleiner als jede, die Sterne der Scheibe ergeben können, und nicht 0";
    }
    if (!(std::isfinite(m.speed) && m.speed >= 0.0)) {
        return "Geschwindigkeit " + SessionNumberText(m.speed) +
               " km/s ist keine endliche Zahl ab 0";
    }
    // Also what keeps the speed's pixel on both charts within an int.
    if (!(m.speed < kSpeedOfLightKmPerS)) {
        return "Geschwindigkeit " + SessionNumberText(m.speed) +
               " km/s ist nicht kleiner als die Lichtgeschwindigkeit (" +
               SessionNumberText(kSpeedOfLightKmPerS) + " km/s)";
    }
    const double expected = MeasuredSpeed(m.radius, m.acceleration);
    if (!(std::fabs(m.speed - expected) <= kSpeedUlps * std::numeric_limits<double>::epsilon() *
                                               expected)) {
        return "Geschwindigkeit " + SessionNumberText(m.speed) +
               " km/s passt nicht zu Beschleunigung und Abstand: √(a·R) ergibt " +
               SessionNumberText(expected) + " km/s";
    }
    return std::nullopt;
}

// Checked, and so named in the messages, in this order.
constexpr SessionIntField kIntFields[] = {
    {"disc", "densityPosition", "Dichteregler bei der Erzeugung der Scheibe", 0,
     kMaxDensityPosition, [](Session& s) -> int& { return s.discDensityPosition; }},
    {"disc", "scaleLengthPosition", "Skalenlängenregler bei der Erzeugung der Scheibe",
     kMinScaleLengthPosition, kMaxScaleLengthPosition,
     [](Session& s) -> int& { return s.discScaleLengthPosition; }},
    {"sliders", "rotationVertical", "Drehregler senkrecht", -kRotationLimit, kRotationLimit,
     [](Session& s) -> int& { return s.rotationVertical; }},
    {"sliders", "rotationHorizontal", "Drehregler waagrecht", -kRotationLimit, kRotationLimit,
     [](Session& s) -> int& { return s.rotationHorizontal; }},
    {"sliders", "density", "Dichteregler", 0, kMaxDensityPosition,
     [](Session& s) -> int& { return s.densityPosition; }},
    {"sliders", "scaleLength", "Skalenlängenregler", kMinScaleLengthPosition,
     kMaxScaleLengthPosition, [](Session& s) -> int& { return s.scaleLengthPosition; }},
    {"sliders", "curveDensity", "Dichteregler der Anpassung", 0, kMaxCurveDensityPosition,
     [](Session& s) -> int& { return s.curveDensityPosition; }},
    {"sliders", "curveScale", "Skalenregler der Anpassung", 0, kMaxCurveScalePosition,
     [](Session& s) -> int& { return s.curveScalePosition; }},
    // Version 1 kept the halo at the linear sliders of before; session_file.cpp converts them.
    {kComparisonGroup, "densityStep", "Dichteregler des Halos", 0, kGalaxyDensitySlider.steps,
     [](Session& s) -> int& { return s.comparison.densityStep; }, 2},
    {kComparisonGroup, "coreStep", "Kernradiusregler des Halos", 0, kGalaxyCoreSlider.steps,
     [](Session& s) -> int& { return s.comparison.coreStep; }, 2},
    {kComparisonGroup, "upsilonStep", "Regler für Υ der Scheibe", 0, kUpsilonSteps,
     [](Session& s) -> int& { return s.comparison.upsilonStep; }, 2},
};

constexpr SessionBoolField kBoolFields[] = {
    {"", "cubeVisible", [](Session& s) -> bool& { return s.cubeVisible; }},
    {"", "fittingPanelOpen", [](Session& s) -> bool& { return s.fittingPanelOpen; }},
    {"", "infoBoxOpen", [](Session& s) -> bool& { return s.infoBoxOpen; }},
    {kComparisonGroup, "kepler", [](Session& s) -> bool& { return s.comparison.kepler; }},
    {kComparisonGroup, "halo", [](Session& s) -> bool& { return s.comparison.halo; }},
    {kComparisonGroup, "visibleMass", [](Session& s) -> bool& { return s.comparison.visibleMass; },
     2},
    {kComparisonGroup, "components", [](Session& s) -> bool& { return s.comparison.components; },
     2},
    {kComparisonGroup, "fitUpsilon", [](Session& s) -> bool& { return s.comparison.fitUpsilon; },
     2},
    {kComparisonGroup, "relation", [](Session& s) -> bool& { return s.comparison.relation; }, 2},
};

} // namespace

std::span<const SessionIntField> SessionIntFields() { return kIntFields; }

std::optional<std::string> SliderPositionProblem(std::string_view slider, int position,
                                                 int lowest, int highest)
{
    if (position >= lowest && position <= highest) {
        return std::nullopt;
    }
    std::string text(slider);
    text += ": Stellung " + std::to_string(position) + " liegt außerhalb von " +
            std::to_string(lowest) + " bis " + std::to_string(highest);
    return text;
}
std::span<const SessionBoolField> SessionBoolFields() { return kBoolFields; }

double LargestPossibleAcceleration(double radius)
{
    // The largest correction is that of the densest disc with the longest scale length (the
    // correction falls off as exp(-R / 9a)); computed once, the model being large.
    static const DensityEnds ends = LargestDensityAndScale();
    const double pullOfAll = kStarCapacity * (kStarGM / (kExclusionRadius * kExclusionRadius));
    return pullOfAll * DensityCorrection(ends.sigma0, ends.scaleKpc, radius) * kRoundingMargin;
}

std::string SessionNumberText(double value)
{
    if (!std::isfinite(value)) {
        return ValueOutOfRange::Number(value);
    }
    // Written out in full where the table would too, in powers of ten beyond. Unlike printf,
    // this ignores the C library's locale: the comma is put in below.
    const double magnitude = std::fabs(value);
    const bool fixed = magnitude == 0.0 || (magnitude >= 1e-5 && magnitude < 1e15);
    std::string out = ShortestText(value, fixed ? FloatStyle::Fixed : FloatStyle::Scientific);
    for (char& c : out) {
        c = c == '.' ? ',' : c == 'e' ? 'E' : c;
    }
    return out;
}

std::optional<std::string> SessionProblem(const Session& s)
{
    if (s.seed > kLargestDiscSeed) {
        return "Startwert der Scheibe: " + std::to_string(s.seed) +
               " liegt über dem größten erlaubten Wert " + std::to_string(kLargestDiscSeed);
    }
    for (const SessionIntField& field : SessionIntFields()) {
        if (auto problem = SliderPositionProblem(field.name, field.Of(s), field.lowest, field.highest)) {
            return problem;
        }
    }
    if (const std::string& name = s.comparison.galaxyName; !name.empty() && !IsSparcGalaxy(name)) {
        return "Die verglichene Galaxie „" + name + "“ gibt es in der SPARC-Tabelle nicht";
    }
    if (s.measurements.size() > static_cast<std::size_t>(kMeasurementCapacity)) {
        return std::to_string(s.measurements.size()) + " Messungen, höchstens " +
               std::to_string(kMeasurementCapacity) + " sind möglich";
    }
    if (!s.measuring && !s.measurements.empty()) {
        return "Messungen gibt es nur im Messmodus, die Sitzung steht aber in der 3D-Ansicht";
    }
    if (!s.measuring && s.fittingPanelOpen) {
        return "Die Anpassung kann nur im Messmodus geöffnet sein, die Sitzung steht aber in der "
               "3D-Ansicht";
    }
    for (std::size_t i = 0; i < s.measurements.size(); ++i) {
        if (auto problem = MeasurementProblem(s.measurements[i])) {
            return "Messung " + std::to_string(i + 1) + ": " + *problem;
        }
    }
    return HandoutsProblem(s.handouts, s.seed, s.discDensityPosition, s.discScaleLengthPosition);
}

} // namespace galaxy
