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
#include "basics/shown_text.h"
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

// The context of this file's phrases; the sliders' names are looked up in it where they are
// shown.
constexpr char kContext[] = "SessionCheck";

std::string PixelText(const Measurement& m)
{
    return ShownTextArg(ShownText("SessionCheck", "Bildpunkt (%1, %2)"),
                        {std::to_string(m.pixelX), std::to_string(m.pixelY)});
}

// Checked pixel first: ProbeRadiusAt throws for a press far off the view, and a radius is only
// worth comparing once the press is one the window can have recorded.
std::optional<std::string> MeasurementProblem(const Measurement& m)
{
    if (m.pixelX < 0 || m.pixelX >= kViewWidth || m.pixelY < 0 || m.pixelY >= kViewHeight) {
        return ShownTextArg(ShownText("SessionCheck", "%1 liegt außerhalb der Ansicht"),
                            {PixelText(m)});
    }
    if (m.pixelX == kProbeCentrePixel && m.pixelY == kProbeCentrePixel) {
        return ShownTextArg(
            ShownText("SessionCheck", "%1 ist der Mittelpunkt, dort ist keine Messung möglich"),
            {PixelText(m)});
    }
    if (m.radius != ProbeRadiusAt(m.pixelX, m.pixelY)) {
        return ShownTextArg(ShownText("SessionCheck", "Abstand %1 m passt nicht zum %2"),
                            {SessionNumberText(m.radius), PixelText(m)});
    }
    if (!(std::isfinite(m.acceleration) && m.acceleration >= 0.0)) {
        return ShownTextArg(
            ShownText("SessionCheck", "Beschleunigung %1 m/s² ist keine endliche Zahl ab 0"),
            {SessionNumberText(m.acceleration)});
    }
    const double largest = LargestPossibleAcceleration(m.radius);
    if (m.acceleration > largest) {
        return ShownTextArg(ShownText("SessionCheck",
                                      "Beschleunigung %1 m/s² ist größer als jede, die eine "
                                      "Scheibe des Programms dort ergeben kann (höchstens %2 "
                                      "m/s²)"),
                            {SessionNumberText(m.acceleration),
                             FormatGeneral(largest, ShownDecimalSeparator(), 3)});
    }
    // The force sum's terms and their sums lie far above the smallest normal double (see
    // LargestPossibleAcceleration): a pull this small is no result of it.
    if (m.acceleration > 0.0 && m.acceleration < std::numeric_limits<double>::min()) {
        return ShownTextArg(ShownText("SessionCheck",
                                      "Beschleunigung %1 m/s² ist kleiner als jede, die Sterne "
                                      "der Scheibe ergeben können, und nicht 0"),
                            {SessionNumberText(m.acceleration)});
    }
    if (!(std::isfinite(m.speed) && m.speed >= 0.0)) {
        return ShownTextArg(
            ShownText("SessionCheck", "Geschwindigkeit %1 km/s ist keine endliche Zahl ab 0"),
            {SessionNumberText(m.speed)});
    }
    // Also what keeps the speed's pixel on both charts within an int.
    if (!(m.speed < kSpeedOfLightKmPerS)) {
        return ShownTextArg(ShownText("SessionCheck",
                                      "Geschwindigkeit %1 km/s ist nicht kleiner als die "
                                      "Lichtgeschwindigkeit (%2 km/s)"),
                            {SessionNumberText(m.speed), SessionNumberText(kSpeedOfLightKmPerS)});
    }
    const double expected = MeasuredSpeed(m.radius, m.acceleration);
    if (!(std::fabs(m.speed - expected) <= kSpeedUlps * std::numeric_limits<double>::epsilon() *
                                               expected)) {
        return ShownTextArg(ShownText("SessionCheck",
                                      "Geschwindigkeit %1 km/s passt nicht zu Beschleunigung und "
                                      "Abstand: √(a·R) ergibt %2 km/s"),
                            {SessionNumberText(m.speed), SessionNumberText(expected)});
    }
    return std::nullopt;
}

// Checked, and so named in the messages, in this order.
constexpr SessionIntField kIntFields[] = {
    {"disc", "densityPosition",
     GALAXY_TEXT_NOOP("SessionCheck", "Dichteregler bei der Erzeugung der Scheibe"), 0,
     kMaxDensityPosition, [](Session& s) -> int& { return s.discDensityPosition; }},
    {"disc", "scaleLengthPosition",
     GALAXY_TEXT_NOOP("SessionCheck", "Skalenlängenregler bei der Erzeugung der Scheibe"),
     kMinScaleLengthPosition, kMaxScaleLengthPosition,
     [](Session& s) -> int& { return s.discScaleLengthPosition; }},
    {"sliders", "rotationVertical", GALAXY_TEXT_NOOP("SessionCheck", "Drehregler senkrecht"),
     -kRotationLimit, kRotationLimit, [](Session& s) -> int& { return s.rotationVertical; }},
    {"sliders", "rotationHorizontal", GALAXY_TEXT_NOOP("SessionCheck", "Drehregler waagrecht"),
     -kRotationLimit, kRotationLimit, [](Session& s) -> int& { return s.rotationHorizontal; }},
    {"sliders", "density", GALAXY_TEXT_NOOP("SessionCheck", "Dichteregler"), 0, kMaxDensityPosition,
     [](Session& s) -> int& { return s.densityPosition; }},
    {"sliders", "scaleLength", GALAXY_TEXT_NOOP("SessionCheck", "Skalenlängenregler"),
     kMinScaleLengthPosition, kMaxScaleLengthPosition,
     [](Session& s) -> int& { return s.scaleLengthPosition; }},
    {"sliders", "curveDensity", GALAXY_TEXT_NOOP("SessionCheck", "Dichteregler der Anpassung"), 0,
     kMaxCurveDensityPosition, [](Session& s) -> int& { return s.curveDensityPosition; }},
    {"sliders", "curveScale", GALAXY_TEXT_NOOP("SessionCheck", "Skalenregler der Anpassung"), 0,
     kMaxCurveScalePosition, [](Session& s) -> int& { return s.curveScalePosition; }},
    // Version 1 kept the halo at the linear sliders of before; session_file.cpp converts them.
    {kComparisonGroup, "densityStep", GALAXY_TEXT_NOOP("SessionCheck", "Dichteregler des Halos"), 0,
     kGalaxyDensitySlider.steps, [](Session& s) -> int& { return s.comparison.densityStep; }, 2},
    {kComparisonGroup, "coreStep", GALAXY_TEXT_NOOP("SessionCheck", "Kernradiusregler des Halos"),
     0, kGalaxyCoreSlider.steps, [](Session& s) -> int& { return s.comparison.coreStep; }, 2},
    {kComparisonGroup, "upsilonStep", GALAXY_TEXT_NOOP("SessionCheck", "Regler für Υ der Scheibe"),
     0, kUpsilonSteps, [](Session& s) -> int& { return s.comparison.upsilonStep; }, 2},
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

std::optional<std::string> SliderPositionProblem(const char* slider, int position, int lowest,
                                                 int highest)
{
    if (position >= lowest && position <= highest) {
        return std::nullopt;
    }
    return ShownTextArg(ShownText("SessionCheck", "%1: Stellung %2 liegt außerhalb von %3 bis %4"),
                        {ShownText(kContext, slider), std::to_string(position),
                         std::to_string(lowest), std::to_string(highest)});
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
    const char decimal = ShownDecimalSeparator();
    for (char& c : out) {
        c = c == '.' ? decimal : c == 'e' ? 'E' : c;
    }
    return out;
}

std::optional<std::string> SessionProblem(const Session& s)
{
    if (s.seed > kLargestDiscSeed) {
        return ShownTextArg(ShownText("SessionCheck", "Startwert der Scheibe: %1 liegt über dem "
                                                      "größten erlaubten Wert %2"),
                            {std::to_string(s.seed), std::to_string(kLargestDiscSeed)});
    }
    for (const SessionIntField& field : SessionIntFields()) {
        if (auto problem = SliderPositionProblem(field.name, field.Of(s), field.lowest, field.highest)) {
            return problem;
        }
    }
    if (const std::string& name = s.comparison.galaxyName; !name.empty() && !IsSparcGalaxy(name)) {
        return ShownTextArg(ShownText("SessionCheck",
                                      "Die verglichene Galaxie „%1“ gibt es in der SPARC-Tabelle "
                                      "nicht"),
                            {name});
    }
    if (s.measurements.size() > static_cast<std::size_t>(kMeasurementCapacity)) {
        return ShownTextArg(
            ShownText("SessionCheck", "%1 Messungen, höchstens %2 sind möglich"),
            {std::to_string(s.measurements.size()), std::to_string(kMeasurementCapacity)});
    }
    if (!s.measuring && !s.measurements.empty()) {
        return ShownText("SessionCheck",
                         "Messungen gibt es nur im Messmodus, die Sitzung steht aber in der "
                         "3D-Ansicht");
    }
    if (!s.measuring && s.fittingPanelOpen) {
        return ShownText("SessionCheck", "Die Anpassung kann nur im Messmodus geöffnet sein, die "
                                         "Sitzung steht aber in der 3D-Ansicht");
    }
    for (std::size_t i = 0; i < s.measurements.size(); ++i) {
        if (auto problem = MeasurementProblem(s.measurements[i])) {
            return ShownTextArg(ShownText("SessionCheck", "Messung %1: %2"),
                                {std::to_string(i + 1), *problem});
        }
    }
    return HandoutsProblem(s.handouts, s.seed, s.discDensityPosition, s.discScaleLengthPosition);
}

} // namespace galaxy
