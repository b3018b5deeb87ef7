#pragma once
// What the comparison window lays over the fitting chart besides the disc curve: Kepler's curve
// of the model's mass, the observed curve and the visible mass of one real galaxy of the SPARC
// catalogue, a dark-matter halo on top of the disc or of that visible mass, and the radial
// acceleration relation. The window, the chart and the session file share it. Qt-free.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "theory/galaxy_halo_fit.h"
#include "theory/halo_curve.h"
#include "theory/log_slider.h"
#include "theory/mass_model.h"

namespace galaxy {

// The galaxies lessons used before the whole catalogue shipped, first in the chooser: their
// names as the legend gives them (and as session files of format version 1 name them), and
// their files (the catalogue's names).
struct ObservedGalaxy {
    std::string_view name;  // "NGC 3198"
    std::string_view file;  // "NGC3198"
};
inline constexpr std::array<ObservedGalaxy, 3> kObservedGalaxies{{
    {"NGC 3198", "NGC3198"},
    {"NGC 2403", "NGC2403"},
    {"DDO 154", "DDO154"},
}};

// The names of the galaxies of SPARC's Table 1 (Lelli, McGaugh & Schombert 2016, AJ 152, 157)
// whose curves ship with the program, as SPARC writes them ("UGC02953"), in the order of their
// file names. The build writes the list from the files of assets/galaxies, which are named after
// their galaxies; the table itself is a resource of the window, and the session's checks must
// not need a window. A test holds the list to the shipped table.
std::span<const std::string_view> SparcGalaxyNames();
bool IsSparcGalaxy(std::string_view sparcName);

// The halo sliders: logarithmic in ρ0 and rc (theory/galaxy_halo_fit.h), so that a fitted halo
// lies within 0.6 % of a slider position. They start at ρ0 = 0.01 M☉/pc³ and rc = 5 kpc, a halo
// of the kind fitted to bright spirals, whose flat part (about 70 km/s) shows at once beside a
// disc's curve.
inline constexpr int kHaloDensityStartStep = 200;  // 0.001·1000^(200/600) = 0.01
inline constexpr int kHaloCoreStartStep = 340;     // 0.1·500^(340/540) ≈ 5.005

// The slider of the disc's mass-to-light ratio Υ_disc: kMinDiscUpsilon..kMaxDiscUpsilon in
// steps of 0.01, starting at kStartDiscUpsilon.
inline constexpr int kUpsilonSteps = 140;
inline constexpr int kUpsilonStartStep = 40;
double DiscUpsilonAt(int step);          // step 0..kUpsilonSteps, else ValueOutOfRange
int DiscUpsilonStep(double discUpsilon); // the nearest step, clamped; NaN: ValueOutOfRange

struct ComparisonChoice {
    bool kepler = false;
    bool halo = false;
    std::string galaxyName;                     // the catalogue's name ("NGC3198"), "" for none
    int densityStep = kHaloDensityStartStep;    // on kGalaxyDensitySlider
    int coreStep = kHaloCoreStartStep;          // on kGalaxyCoreSlider
    int upsilonStep = kUpsilonStartStep;        // Υ_disc, DiscUpsilonAt
    bool fitUpsilon = false;                    // "Υ mitanpassen"
    bool visibleMass = true;                    // the galaxy's visible curve, gas and stars
    bool components = false;                    // gas and stars each alone as well
    bool relation = false;                      // the radial acceleration relation's speeds

    bool AnyShown() const { return kepler || !galaxyName.empty() || halo || relation; }
    friend bool operator==(const ComparisonChoice&, const ComparisonChoice&) = default;
};

// The halo the sliders give, for HaloSpeed and the curves.
HaloParameters ChosenHalo(const ComparisonChoice& c);
double ChosenDiscUpsilon(const ComparisonChoice& c);

// The index into kObservedGalaxies for `name` (the legend's name), or −1.
int ObservedGalaxyIndex(std::string_view name);

} // namespace galaxy
