#pragma once
// The catalogue of the observed galaxies: SPARC's Table 1 (Lelli, McGaugh & Schombert 2016,
// AJ 152, 157, file SPARC_Lelli2016c.mrt), one row per galaxy with its Hubble type, distance,
// quality flag and more. Qt-free.
//
// The shipped file (assets/galaxies/SPARC_Lelli2016c.txt) is a few comment lines of our own,
// each starting with '#', then the line kCatalogueMarker, then SPARC's file unchanged: a
// description of the columns, closed by a line of dashes, and after the last such line one row
// per galaxy. A row holds 19 fields separated by blanks, in the order of the columns below; the
// name and the references contain no blanks. Numbers are read with '.' whatever the locale.
//
// The observed curve of a catalogue galaxy ships beside it as <sparcName>.txt
// (theory/observed_curve.h), its name as the legend shows it being GalaxyDisplayName(sparcName).

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace galaxy {

inline constexpr std::string_view kCatalogueMarker =
    "# --- Es folgt die SPARC-Tabelle SPARC_Lelli2016c.mrt unverändert ---";
// SPARC's table is 28 KB; a file much larger is not it.
inline constexpr std::size_t kMaxCatalogueBytes = 256 * 1024;
// SPARC has 175 galaxies; room for a later release, not for anything else.
inline constexpr std::size_t kMaxCatalogueGalaxies = 1000;

struct CatalogueEntry {
    std::string sparcName;           // as SPARC writes it and names the file: "NGC3198"
    int hubbleType = 0;              // 0 S0, 1 Sa, 2 Sab, 3 Sb, 4 Sbc, 5 Sc, 6 Scd, 7 Sd, 8 Sdm,
                                     // 9 Sm, 10 Im, 11 BCD
    double distanceMpc = 0.0;
    double distanceErrorMpc = 0.0;
    int distanceMethod = 0;          // 1 Hubble flow, 2 TRGB, 3 Cepheids, 4 Ursa Major, 5 SN
    double inclinationDeg = 0.0;
    double inclinationErrorDeg = 0.0;
    double luminosity = 0.0;         // at 3.6 µm, 1e9 L☉
    double luminosityError = 0.0;
    double effectiveRadiusKpc = 0.0;
    double effectiveBrightness = 0.0;  // L☉/pc²
    double discScaleKpc = 0.0;
    double discCentralBrightness = 0.0;  // L☉/pc²
    double hiMass = 0.0;             // 1e9 M☉
    double hiRadiusKpc = 0.0;
    double flatSpeedKmPerS = 0.0;    // Vflat; 0 where SPARC found no flat part
    double flatSpeedErrorKmPerS = 0.0;
    int quality = 0;                 // 1 high, 2 medium, 3 low
    std::string references;          // "Da06,Be91,Be87"
};

// The catalogue in `text`, or the first problem as a German sentence naming its line. Refused:
// more than kMaxCatalogueBytes; no kCatalogueMarker, or no dashed line after it; a row without
// 19 fields; a number that is not one or not finite; a Hubble type outside 0..11, a distance
// method outside 1..5, a quality outside 1..3; a distance of 0 or below; a name repeated, empty,
// longer than 32 bytes or holding characters other than letters, digits and '-'; no row, or
// more than kMaxCatalogueGalaxies.
std::variant<std::vector<CatalogueEntry>, std::string> ParseGalaxyCatalogue(std::string_view text);

// The Hubble type's name: "Sc" for 5; "?" outside 0..11.
std::string_view HubbleTypeName(int hubbleType);

// The name as the legend shows it: a space after the catalogue's letters and no leading zeros in
// its number, "NGC0024" → "NGC 24", "DDO064" → "DDO 64", "UGCA442" → "UGCA 442", "ESO079-G014" →
// "ESO 079-G014" (ESO's field number keeps its zero); names of other forms ("F568-1", "CamB",
// "KK98-251") as they are.
std::string GalaxyDisplayName(std::string_view sparcName);

} // namespace galaxy
