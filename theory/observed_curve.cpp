#include "theory/observed_curve.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

#include "basics/float_text.h"
#include "basics/physics.h"

namespace galaxy {
namespace {

constexpr std::string_view kNameKey = "galaxy:";
constexpr std::string_view kDistanceKey = "distance_mpc:";
constexpr std::string_view kBlanks = " \t";
// A value echoed in a message is cut after this many bytes: a damaged line can be long.
constexpr std::size_t kMaxEchoBytes = 24;
// Rad, Vobs, errV, Vgas, Vdisk, Vbul, SBdisk, SBbul.
constexpr std::size_t kMassModelColumns = 8;

std::string_view Trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// The value as the file writes it, in German quotes, cut at a whole UTF-8 character.
std::string Quoted(std::string_view value) {
    std::string shown(value);
    if (shown.size() > kMaxEchoBytes) {
        std::size_t cut = kMaxEchoBytes;
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        shown.resize(cut);
        shown += "…";
    }
    return "„" + shown + "“";
}

std::string AtLine(std::size_t line, std::string_view problem) {
    return "Zeile " + std::to_string(line) + ": " + std::string(problem);
}

// The whole token read as a double, or why it cannot be one of our values.
struct Parsed {
    double value = 0.0;
    std::string problem;   // the sentence's predicate; empty for a finite number
};

Parsed Number(std::string_view token) {
    Parsed parsed;
    const char* end = token.data() + token.size();
    const auto [ptr, ec] = ReadDouble(token.data(), end, parsed.value);
    if (token.empty() || ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
        parsed.problem = "ist keine Zahl";
    } else if (ec == std::errc::result_out_of_range) {
        parsed.problem = "liegt außerhalb des Zahlenbereichs";
    } else if (!std::isfinite(parsed.value)) {   // "inf" and "nan" are read as numbers
        parsed.problem = "ist keine endliche Zahl";
    }
    return parsed;
}

struct Reader {
    ObservedCurve curve;
    bool haveName = false;
    bool haveDistance = false;
    std::string_view previousRadius;

    // The problem with `line` (number `n`), or an empty string when it is taken in.
    std::string Take(std::size_t n, std::string_view line) {
        if (line.starts_with(kNameKey)) {
            return haveName ? AtLine(n, "Die Angabe „galaxy:“ darf nur einmal vorkommen.")
                            : TakeName(n, Trimmed(line.substr(kNameKey.size())));
        }
        if (line.starts_with(kDistanceKey)) {
            if (haveDistance) {
                return AtLine(n, "Die Angabe „distance_mpc:“ darf nur einmal vorkommen.");
            }
            if (!haveName) {
                return AtLine(n, "Vor der Entfernung muss „galaxy: <Name>“ stehen.");
            }
            return TakeDistance(n, Trimmed(line.substr(kDistanceKey.size())));
        }
        if (!haveName) {
            return AtLine(n, "Erwartet wird „galaxy: <Name>“, nicht " + Quoted(line) + ".");
        }
        if (!haveDistance) {
            return AtLine(n, "Erwartet wird „distance_mpc: <Zahl>“, nicht " + Quoted(line) + ".");
        }
        return TakePoint(n, line);
    }

    std::string TakeName(std::size_t n, std::string_view name) {
        if (name.empty()) {
            return AtLine(n, "Der Name der Galaxie fehlt.");
        }
        if (name.size() > kMaxObservedNameBytes) {
            return AtLine(n, "Der Name der Galaxie ist länger als " +
                                 std::to_string(kMaxObservedNameBytes) + " Bytes.");
        }
        for (const char c : name) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte == 0x7F) {
                return AtLine(n, "Der Name der Galaxie enthält ein Steuerzeichen.");
            }
        }
        curve.name = std::string(name);
        haveName = true;
        return {};
    }

    std::string TakeDistance(std::size_t n, std::string_view token) {
        const Parsed distance = Number(token);
        if (!distance.problem.empty()) {
            return AtLine(n, "Die Entfernung " + Quoted(token) + " " + distance.problem + ".");
        }
        if (distance.value <= 0.0) {
            return AtLine(n, "Die Entfernung muss größer als 0 Mpc sein, nicht " +
                                 Quoted(token) + ".");
        }
        curve.distanceMpc = distance.value;
        haveDistance = true;
        return {};
    }

    std::string TakePoint(std::size_t n, std::string_view line) {
        if (curve.points.size() == kMaxObservedPoints) {
            return AtLine(n, "Mehr als " + std::to_string(kMaxObservedPoints) + " Messpunkte.");
        }
        std::string_view tokens[kMassModelColumns];
        double values[kMassModelColumns] = {};
        std::size_t count = 0;
        for (std::string_view rest = line; !rest.empty(); rest = Trimmed(rest)) {
            const std::size_t end = std::min(rest.find_first_of(kBlanks), rest.size());
            if (count < kMassModelColumns) {
                tokens[count] = rest.substr(0, end);
            }
            ++count;
            rest.remove_prefix(end);
        }
        // The first point line decides whether the file carries the mass model.
        const std::size_t expected = curve.points.empty()
                                         ? (count == kMassModelColumns ? kMassModelColumns : 3)
                                         : (curve.hasMassModel ? kMassModelColumns : 3);
        if (count != expected) {
            return AtLine(n, std::to_string(count) + (count == 1 ? " Wert" : " Werte") + " statt " +
                                 (expected == 3 ? "3 (Radius, Geschwindigkeit, Fehler)."
                                                : "8 (Radius, Geschwindigkeit, Fehler, Gas, "
                                                  "Scheibe, Bulge, Helligkeit von Scheibe und "
                                                  "Bulge)."));
        }
        for (std::size_t i = 0; i < count; ++i) {
            const Parsed value = Number(tokens[i]);
            if (!value.problem.empty()) {
                return AtLine(n, Quoted(tokens[i]) + " " + value.problem + ".");
            }
            values[i] = value.value;
        }
        const ObservedPoint point{values[0], values[1], values[2], values[3],
                                  values[4], values[5], values[6], values[7]};
        if (point.radiusKpc <= 0.0) {
            return AtLine(n, "Der Radius muss größer als 0 kpc sein, nicht " +
                                 Quoted(tokens[0]) + ".");
        }
        if (!curve.points.empty() && point.radiusKpc <= curve.points.back().radiusKpc) {
            return AtLine(n, "Der Radius " + Quoted(tokens[0]) +
                                 " ist nicht größer als der vorige (" +
                                 Quoted(previousRadius) + ").");
        }
        if (point.speedKmPerS < 0.0) {
            return AtLine(n, "Die Geschwindigkeit " + Quoted(tokens[1]) +
                                 " ist negativ.");
        }
        if (point.errorKmPerS <= 0.0) {
            return AtLine(n, "Der Fehler muss größer als 0 km/s sein, nicht " +
                                 Quoted(tokens[2]) + ".");
        }
        // The components' speeds keep their sign (see the header); a brightness cannot be
        // negative.
        for (std::size_t i = 6; i < count; ++i) {
            if (values[i] < 0.0) {
                return AtLine(n, "Die Flächenhelligkeit " + Quoted(tokens[i]) + " ist negativ.");
            }
        }
        curve.hasMassModel = count == kMassModelColumns;
        curve.points.push_back(point);
        previousRadius = tokens[0];
        return {};
    }

    // What is missing once the text has ended after `lines` lines.
    std::string Finish(std::size_t lines) const {
        const std::string after = "Nach Zeile " + std::to_string(lines) + " endet der Text";
        if (!haveName) {
            return after + " ohne die Angabe „galaxy: <Name>“.";
        }
        if (!haveDistance) {
            return after + " ohne die Angabe „distance_mpc: <Zahl>“.";
        }
        if (curve.points.size() < kMinObservedPoints) {
            return after + " mit " + std::to_string(curve.points.size()) +
                   (curve.points.size() == 1 ? " Messpunkt" : " Messpunkten") +
                   "; nötig sind mindestens " + std::to_string(kMinObservedPoints) + ".";
        }
        return {};
    }
};

} // namespace

std::variant<ObservedCurve, std::string> ParseObservedCurve(std::string_view text) {
    if (text.size() > kMaxObservedCurveBytes) {
        return std::string("Der Text ist größer als ") +
               std::to_string(kMaxObservedCurveBytes / 1024) + " KiB.";
    }
    if (text.empty()) {
        return std::string("Der Text ist leer.");
    }
    // Editors on Windows start UTF-8 with a byte-order mark; it is no part of the first line.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    Reader reader;
    std::size_t lines = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lines;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        line = Trimmed(line);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        if (std::string problem = reader.Take(lines, line); !problem.empty()) {
            return problem;
        }
    }
    if (std::string problem = reader.Finish(lines); !problem.empty()) {
        return problem;
    }
    return std::move(reader.curve);
}

double ObservedRadiusMetres(const ObservedPoint& point) {
    return point.radiusKpc * kMetresPerKpc;
}

} // namespace galaxy
