#pragma once
// A lesson as a class keeps it: the disc (by its seed and the density sliders it was generated
// with), where every slider stands, the mode, the open panels and every measurement taken. The
// window captures one and shows one; session_file.h reads and writes it. Qt-free.
//
// The disc itself is not kept: the same seed and density positions regenerate it star for star
// (model/disc_seed.h), and a quarter of a million stars would make the file a hundred times
// larger. The measurements are kept with their results, so that a lesson shows the numbers the
// class took even though the density sliders may have moved since.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "measure/measurement_log.h"
#include "session/slider_positions.h"
#include "theory/comparison_choice.h"
#include "session/lesson_handouts.h"

namespace galaxy {

struct Session {
    std::uint32_t seed = 0;              // the disc's seed, 0..kLargestDiscSeed
    int discDensityPosition = kSliderStart.density;  // the density sliders the disc was
    int discScaleLengthPosition = kSliderStart.scaleLength;  // generated with
    // Current positions (session/slider_positions.h).
    int rotationVertical = kSliderStart.rotationVertical;
    int rotationHorizontal = kSliderStart.rotationHorizontal;
    int densityPosition = kSliderStart.density;
    int scaleLengthPosition = kSliderStart.scaleLength;
    int curveDensityPosition = kSliderStart.curveDensity;
    int curveScalePosition = kSliderStart.curveScale;
    bool cubeVisible = true;
    bool measuring = false;              // the mode: false = 3D view, true = measuring
    bool fittingPanelOpen = false;
    bool infoBoxOpen = false;            // the main info box
    // In the order they were taken; each press on the 600 × 601 face-on view with its
    // recorded results.
    std::vector<Measurement> measurements;
    ComparisonChoice comparison;         // the curves laid over the fitting chart
    LessonHandouts handouts;             // the Messprotokoll's header and the Rätselgalaxie
    friend bool operator==(const Session&, const Session&) = default;
};

// The session's whole numbers and yes/no values, each once: where it stands in the file (its
// group, "" for the top level, and its key), its German name in the messages and, for a whole
// number, its range. The reader, the writer and SessionProblem all go by these tables, so a
// field cannot be read under one name and written under another, or checked against a range
// the reader does not know.
//
// `since` is the format version that brought the key (session/session_file.h): a file of an
// earlier version is read without it, the field keeping what that version's reader gives it.
struct SessionIntField {
    const char* group;
    const char* key;
    const char* name;
    int lowest, highest;
    int& (*at)(Session&);
    int since = 1;
    int Of(const Session& s) const { return at(const_cast<Session&>(s)); }
};
struct SessionBoolField {
    const char* group;
    const char* key;
    bool& (*at)(Session&);
    int since = 1;
    bool Of(const Session& s) const { return at(const_cast<Session&>(s)); }
};
// The group written only when the comparison differs from its start (ComparisonChoice{}), so
// that lessons without one read as before.
inline constexpr char kComparisonGroup[] = "comparison";
std::span<const SessionIntField> SessionIntFields();
std::span<const SessionBoolField> SessionBoolFields();

// The first thing that makes `s` impossible for the window to show, as a German phrase naming it
// (e.g. "Messung 3: Bildpunkt (612, 40) liegt außerhalb der Ansicht"), or nothing when valid.
// A session it accepts can be shown without any error: every slider can take its position, the
// disc can be regenerated, and every measurement has a table row, a mark on the view and a dot
// on both charts.
//
// Checked in this order: the seed, the two density positions of the disc, the six slider
// positions, the halo's two and Υ's, the galaxy compared with (none, or one of SparcGalaxyNames),
// the number of measurements (at most kMeasurementCapacity), the mode (measurements
// and an open fitting panel only while measuring; the 3D mode clears them), then measurement by
// measurement: the press inside the view and off the centre pixel, where nothing can be
// measured; the radius exactly ProbeRadiusAt of the press, as the window records it (anything
// else means a damaged file); the acceleration finite, 0 or from the smallest normal double
// (2.2e-308) up to LargestPossibleAcceleration at that radius; the speed finite and not
// negative, below the speed of light, and MeasuredSpeed (measure/force_sum.h) of radius and
// acceleration to a few units of the last place: a measurement must be one the program could
// have taken. A negative zero counts as zero.
std::optional<std::string> SessionProblem(const Session& s);

// An upper bound of the pull (m/s²) any disc of the program can give at `radius` (m, finite,
// ≥ 0): every one of kStarCapacity stars at its closest, just outside kExclusionRadius, all
// pulling the same way, each with at most G·M/r_ex² (its in-plane part is no larger), times the
// density correction of the densest disc with the longest scale length the sliders give
// (DensityCorrection is largest there, for any radius), and a margin of 1e-9 for the rounding of
// 320,000 sums. About 7.5e-7 m/s² near the centre.
//
// Why no non-zero pull can be subnormal: each star's term is G·M·d / |d|³ with a difference d
// of two doubles of at least one lattice length (3.4e18 m) in size, hence either 0 or at least
// 512 m, and |d| below 1e22 m, so every non-zero term exceeds 1e-37 m/s²; sums of such terms
// are multiples of the finest term's last place (above 1e-53), and the projection on the probe's
// direction and the correction (≥ 1) keep a non-zero result above 1e-75 m/s².
double LargestPossibleAcceleration(double radius);

// A number as the session's phrases show it: the shortest text that reads back to exactly that
// double, with the decimal separator of the program's language (a comma in German), in powers of
// ten only below 1e-5 and from 1e15 on ("300000", "0,1", "1,5E-10", "keine Zahl (NaN)"), so that a
// damaged value is shown as it stands in the file.
std::string SessionNumberText(double value);

// The phrase of a slider's position outside lowest..highest ("Dichteregler: Stellung 401 liegt
// außerhalb von 0 bis 400"), or nothing inside; `slider` is its German name, marked for
// translation in the context "SessionCheck" (as the fields' names are), and shown translated.
std::optional<std::string> SliderPositionProblem(const char* slider, int position, int lowest,
                                                 int highest);

} // namespace galaxy
