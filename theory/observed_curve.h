#pragma once
// Observed rotation curves of real disc galaxies, laid over the chart so that the class can set
// the model's curve against what telescopes measure. Qt-free.
//
// The curves come as small UTF-8 text files (assets/galaxies/*.txt):
//
//     # any number of comment lines, each starting with '#'
//     galaxy: NGC 3198
//     distance_mpc: 13.80
//     0.32 24.40 35.90
//     ...
//
// After the name and the distance in Mpc, one line per measured point: the radius in kpc, the
// observed rotation speed in km/s and its error in km/s, separated by spaces or tabs. Comment
// and empty lines may stand anywhere; lines may end in CR LF, and a byte-order mark may lead. Numbers are read with '.' as the
// decimal point whatever the user's regional settings, so that one file serves every desktop.
//
// A point line may instead carry the eight columns of a SPARC mass model (Lelli, McGaugh &
// Schombert 2016, AJ 152, 157, the files <name>_rotmod.dat): Rad, Vobs, errV as above, then Vgas,
// Vdisk and Vbul, the speeds in km/s that the gas, the stellar disc and the bulge would give on
// their own (disc and bulge at a mass-to-light ratio Υ = 1 M☉/L☉ at 3.6 µm), and SBdisk and
// SBbul, the surface brightness of disc and bulge in L☉/pc² at 3.6 µm. SPARC gives the
// components' speeds with a sign: a negative Vgas is a net outward pull of the gas (a ring of gas
// outside the point pulls outwards more than the gas inside pulls in), so they may be negative.
// All point lines of one file have the same number of values. The shipped files hold SPARC's
// file unchanged after a header of our own (tools/sparc_data.py).

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace galaxy {

struct ObservedPoint {
    double radiusKpc = 0.0;
    double speedKmPerS = 0.0;
    double errorKmPerS = 0.0;   // one standard deviation, as the source quotes it
    // The mass model (0 where the file has only three columns): signed speeds in km/s, disc and
    // bulge at Υ = 1 M☉/L☉; surface brightness in L☉/pc² at 3.6 µm.
    double gasKmPerS = 0.0;
    double discKmPerS = 0.0;
    double bulgeKmPerS = 0.0;
    double discBrightness = 0.0;
    double bulgeBrightness = 0.0;
};

struct ObservedCurve {
    std::string name;           // as the chart's legend shows it, e.g. "NGC 3198"
    double distanceMpc = 0.0;   // the distance the radii were computed with
    bool hasMassModel = false;  // the points carry SPARC's eight columns
    std::vector<ObservedPoint> points;
};

// A curve file is a few kilobytes; anything much larger is not one of ours.
inline constexpr std::size_t kMaxObservedCurveBytes = 64 * 1024;
// Fewer points do not show a curve's shape; many more would crowd the chart's markers into one
// another.
inline constexpr std::size_t kMinObservedPoints = 3;
inline constexpr std::size_t kMaxObservedPoints = 500;
// The legend has room for this many bytes of a name.
inline constexpr std::size_t kMaxObservedNameBytes = 64;

// The curve in `text`, or the first problem as a German sentence naming its line (counted
// from 1), e.g. „Zeile 9: „1O.5“ ist keine Zahl.“ Refused: more than kMaxObservedCurveBytes;
// the name or the distance missing, out of order, repeated, or the name empty, longer than
// kMaxObservedNameBytes or holding control characters; a point line without exactly three or
// eight values, or with another number of values than the first point line; a value that is not
// a number or not finite; a distance or a radius of 0 or below; a radius not larger than the one
// before; a negative observed speed; an error of 0 or below; a negative surface brightness;
// fewer than kMinObservedPoints or more than kMaxObservedPoints points. A curve returned has
// none of these.
std::variant<ObservedCurve, std::string> ParseObservedCurve(std::string_view text);

// The point's radius in metres, as the model measures its own.
double ObservedRadiusMetres(const ObservedPoint& point);

} // namespace galaxy
