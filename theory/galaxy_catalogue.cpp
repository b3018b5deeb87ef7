#include "theory/galaxy_catalogue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <set>
#include <system_error>
#include <utility>

#include "basics/float_text.h"
#include "basics/shown_text.h"

namespace galaxy {
namespace {

constexpr std::size_t kFields = 19;
constexpr std::size_t kMaxNameBytes = 32;
constexpr std::string_view kBlanks = " \t";

constexpr std::array<std::string_view, 12> kHubbleTypes{
    "S0", "Sa", "Sab", "Sb", "Sbc", "Sc", "Scd", "Sd", "Sdm", "Sm", "Im", "BCD"};

std::string AtLine(std::size_t line, const std::string& problem) {
    return ShownTextArg(ShownText("GalaxyCatalogue", "Zeile %1 der Galaxientabelle: %2"),
                        {std::to_string(line), problem});
}

// The lines of `text` without their ends (LF or CR LF).
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    while (true) {
        const std::size_t first = line.find_first_not_of(kBlanks);
        if (first == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(first);
        const std::size_t end = std::min(line.find_first_of(kBlanks), line.size());
        fields.push_back(line.substr(0, end));
        line.remove_prefix(end);
    }
}

bool ReadNumber(std::string_view token, double& value) {
    const char* end = token.data() + token.size();
    const auto [ptr, ec] = ReadDouble(token.data(), end, value);
    return !token.empty() && ptr == end && ec == std::errc() && std::isfinite(value);
}

bool ReadWhole(std::string_view token, int& value) {
    const char* end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, value);
    return !token.empty() && ptr == end && ec == std::errc();
}

bool NameIsPlain(std::string_view name) {
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '-';
    });
}

// One row, or the problem with it (without the line number).
std::variant<CatalogueEntry, std::string> Row(std::string_view line) {
    const std::vector<std::string_view> f = Fields(line);
    if (f.size() != kFields) {
        return ShownTextArg(ShownText("GalaxyCatalogue", "%1 Felder statt %2."),
                            {std::to_string(f.size()), std::to_string(kFields)});
    }
    CatalogueEntry e;
    e.sparcName = std::string(f[0]);
    if (e.sparcName.size() > kMaxNameBytes || !NameIsPlain(e.sparcName)) {
        return ShownTextArg(ShownText("GalaxyCatalogue",
                                      "Der Name „%1“ ist kein Galaxienname (nur Buchstaben, "
                                      "Ziffern und „-“, höchstens %2 Bytes)."),
                            {e.sparcName.substr(0, kMaxNameBytes), std::to_string(kMaxNameBytes)});
    }
    int* wholes[] = {&e.hubbleType, &e.distanceMethod, &e.quality};
    const std::size_t wholeAt[] = {1, 4, 17};
    for (std::size_t k = 0; k < 3; ++k) {
        if (!ReadWhole(f[wholeAt[k]], *wholes[k])) {
            return ShownTextArg(ShownText("GalaxyCatalogue", "„%1“ ist keine ganze Zahl."),
                                {std::string(f[wholeAt[k]])});
        }
    }
    double* numbers[] = {&e.distanceMpc,         &e.distanceErrorMpc,
                         &e.inclinationDeg,      &e.inclinationErrorDeg,
                         &e.luminosity,          &e.luminosityError,
                         &e.effectiveRadiusKpc,  &e.effectiveBrightness,
                         &e.discScaleKpc,        &e.discCentralBrightness,
                         &e.hiMass,              &e.hiRadiusKpc,
                         &e.flatSpeedKmPerS,     &e.flatSpeedErrorKmPerS};
    const std::size_t numberAt[] = {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (std::size_t k = 0; k < std::size(numberAt); ++k) {
        if (!ReadNumber(f[numberAt[k]], *numbers[k])) {
            return ShownTextArg(ShownText("GalaxyCatalogue", "„%1“ ist keine endliche Zahl."),
                                {std::string(f[numberAt[k]]).substr(0, 24)});
        }
    }
    e.references = std::string(f[18]);
    if (e.hubbleType < 0 || e.hubbleType >= static_cast<int>(kHubbleTypes.size())) {
        return ShownTextArg(ShownText("GalaxyCatalogue", "Der Hubble-Typ %1 liegt nicht in 0 bis 11."),
                            {std::to_string(e.hubbleType)});
    }
    if (e.distanceMethod < 1 || e.distanceMethod > 5) {
        return ShownTextArg(ShownText("GalaxyCatalogue",
                                      "Die Entfernungsmethode %1 liegt nicht in 1 bis 5."),
                            {std::to_string(e.distanceMethod)});
    }
    if (e.quality < 1 || e.quality > 3) {
        return ShownTextArg(ShownText("GalaxyCatalogue", "Die Qualität %1 liegt nicht in 1 bis 3."),
                            {std::to_string(e.quality)});
    }
    if (e.distanceMpc <= 0.0) {
        return ShownText("GalaxyCatalogue", "Die Entfernung muss größer als 0 Mpc sein.");
    }
    return e;
}

} // namespace

std::variant<std::vector<CatalogueEntry>, std::string> ParseGalaxyCatalogue(std::string_view text) {
    if (text.size() > kMaxCatalogueBytes) {
        return ShownTextArg(ShownText("GalaxyCatalogue", "Die Galaxientabelle ist größer als %1 KiB."),
                            {std::to_string(kMaxCatalogueBytes / 1024)});
    }
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    const std::vector<std::string_view> lines = Lines(text);
    const auto marker = std::find(lines.begin(), lines.end(), kCatalogueMarker);
    if (marker == lines.end()) {
        return ShownTextArg(ShownText("GalaxyCatalogue", "Der Galaxientabelle fehlt die Zeile „%1“."),
                            {std::string(kCatalogueMarker)});
    }
    std::size_t dashed = lines.size();
    for (std::size_t i = static_cast<std::size_t>(marker - lines.begin()) + 1; i < lines.size(); ++i) {
        if (lines[i].starts_with("-----")) {
            dashed = i;
        }
    }
    if (dashed == lines.size()) {
        return ShownText("GalaxyCatalogue",
                         "Der Galaxientabelle fehlt die gestrichelte Linie vor den Zeilen der "
                         "Galaxien.");
    }
    std::vector<CatalogueEntry> entries;
    std::set<std::string> names;
    for (std::size_t i = dashed + 1; i < lines.size(); ++i) {
        if (lines[i].find_first_not_of(kBlanks) == std::string_view::npos) {
            continue;
        }
        if (entries.size() == kMaxCatalogueGalaxies) {
            return AtLine(i + 1, ShownTextArg(ShownText("GalaxyCatalogue", "Mehr als %1 Galaxien."),
                                              {std::to_string(kMaxCatalogueGalaxies)}));
        }
        auto row = Row(lines[i]);
        if (auto* problem = std::get_if<std::string>(&row)) {
            return AtLine(i + 1, *problem);
        }
        CatalogueEntry& e = std::get<CatalogueEntry>(row);
        if (!names.insert(e.sparcName).second) {
            return AtLine(i + 1, ShownTextArg(ShownText("GalaxyCatalogue",
                                                        "Die Galaxie „%1“ steht schon weiter oben."),
                                              {e.sparcName}));
        }
        entries.push_back(std::move(e));
    }
    if (entries.empty()) {
        return ShownText("GalaxyCatalogue", "Die Galaxientabelle enthält keine Galaxie.");
    }
    return entries;
}

std::string_view HubbleTypeName(int hubbleType) {
    if (hubbleType < 0 || hubbleType >= static_cast<int>(kHubbleTypes.size())) {
        return "?";
    }
    return kHubbleTypes[static_cast<std::size_t>(hubbleType)];
}

std::string GalaxyDisplayName(std::string_view sparcName) {
    // Longest prefix first: UGCA before UGC.
    constexpr std::string_view kNumbered[] = {"NGC", "UGCA", "UGC", "DDO", "IC", "PGC"};
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (const std::string_view prefix : kNumbered) {
        if (!sparcName.starts_with(prefix) || sparcName.size() == prefix.size()) {
            continue;
        }
        std::string_view number = sparcName.substr(prefix.size());
        if (!std::all_of(number.begin(), number.end(), isDigit)) {
            break;
        }
        while (number.size() > 1 && number.front() == '0') {
            number.remove_prefix(1);
        }
        return std::string(prefix) + " " + std::string(number);
    }
    if (sparcName.starts_with("ESO") && sparcName.size() > 3 && isDigit(sparcName[3])) {
        return "ESO " + std::string(sparcName.substr(3));
    }
    return std::string(sparcName);
}

} // namespace galaxy
