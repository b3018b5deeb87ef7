#include "theory/observed_curve.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

#include "basics/float_text.h"
#include "basics/physics.h"
#include "basics/shown_text.h"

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

// The value as the file writes it, in the quotes of the program's language, cut at a whole
// UTF-8 character.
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
    return ShownTextArg(ShownText("ObservedCurve", "„%1“"), {shown});
}

std::string AtLine(std::size_t line, std::string_view problem) {
    return ShownTextArg(ShownText("ObservedCurve", "Zeile %1: %2"),
                        {std::to_string(line), std::string(problem)});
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
        parsed.problem = ShownText("ObservedCurve", "ist keine Zahl");
    } else if (ec == std::errc::result_out_of_range) {
        parsed.problem = ShownText("ObservedCurve", "liegt außerhalb des Zahlenbereichs");
    } else if (!std::isfinite(parsed.value)) {   // "inf" and "nan" are read as numbers
        parsed.problem = ShownText("ObservedCurve", "ist keine endliche Zahl");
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
            return haveName ? AtLine(n, ShownText("ObservedCurve",
                                                  "Die Angabe „galaxy:“ darf nur einmal vorkommen."))
                            : TakeName(n, Trimmed(line.substr(kNameKey.size())));
        }
        if (line.starts_with(kDistanceKey)) {
            if (haveDistance) {
                return AtLine(n, ShownText("ObservedCurve",
                                           "Die Angabe „distance_mpc:“ darf nur einmal vorkommen."));
            }
            if (!haveName) {
                return AtLine(n, ShownText("ObservedCurve",
                                           "Vor der Entfernung muss „galaxy: <Name>“ stehen."));
            }
            return TakeDistance(n, Trimmed(line.substr(kDistanceKey.size())));
        }
        if (!haveName) {
            return AtLine(n, ShownTextArg(ShownText("ObservedCurve",
                                                    "Erwartet wird „galaxy: <Name>“, nicht %1."),
                                          {Quoted(line)}));
        }
        if (!haveDistance) {
            return AtLine(n, ShownTextArg(ShownText("ObservedCurve",
                                                    "Erwartet wird „distance_mpc: <Zahl>“, nicht %1."),
                                          {Quoted(line)}));
        }
        return TakePoint(n, line);
    }

    std::string TakeName(std::size_t n, std::string_view name) {
        if (name.empty()) {
            return AtLine(n, ShownText("ObservedCurve", "Der Name der Galaxie fehlt."));
        }
        if (name.size() > kMaxObservedNameBytes) {
            return AtLine(n, ShownTextArg(ShownText("ObservedCurve",
                                                    "Der Name der Galaxie ist länger als %1 Bytes."),
                                          {std::to_string(kMaxObservedNameBytes)}));
        }
        for (const char c : name) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte == 0x7F) {
                return AtLine(n, ShownText("ObservedCurve",
                                           "Der Name der Galaxie enthält ein Steuerzeichen."));
            }
        }
        curve.name = std::string(name);
        haveName = true;
        return {};
    }

    std::string TakeDistance(std::size_t n, std::string_view token) {
        const Parsed distance = Number(token);
        if (!distance.problem.empty()) {
            return AtLine(n, ShownTextArg(ShownText("ObservedCurve", "Die Entfernung %1 %2."),
                                          {Quoted(token), distance.problem}));
        }
        if (distance.value <= 0.0) {
            return AtLine(n, ShownTextArg(ShownText("ObservedCurve",
                                                    "Die Entfernung muss größer als 0 Mpc sein, nicht %1."),
                                          {Quoted(token)}));
        }
        curve.distanceMpc = distance.value;
        haveDistance = true;
        return {};
    }

    std::string TakePoint(std::size_t n, std::string_view line) {
        if (curve.points.size() == kMaxObservedPoints) {
            return AtLine(n, ShownTextArg(ShownText("ObservedCurve", "Mehr als %1 Messpunkte."),
                                          {std::to_string(kMaxObservedPoints)}));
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
            const std::string columns =
                expected == 3 ? ShownText("ObservedCurve", "3 (Radius, Geschwindigkeit, Fehler).")
                              : ShownText("ObservedCurve",
                                          "8 (Radius, Geschwindigkeit, Fehler, Gas, Scheibe, "
                                          "Bulge, Helligkeit von Scheibe und Bulge).");
            return AtLine(n, ShownTextArg(count == 1 ? ShownText("ObservedCurve", "%1 Wert statt %2")
                                                     : ShownText("ObservedCurve", "%1 Werte statt %2"),
                                          {std::to_string(count), columns}));
        }
        for (std::size_t i = 0; i < count; ++i) {
            const Parsed value = Number(tokens[i]);
            if (!value.problem.empty()) {
                return AtLine(n, ShownTextArg(ShownText("ObservedCurve", "%1 %2."),
                                              {Quoted(tokens[i]), value.problem}));
            }
            values[i] = value.value;
        }
        const ObservedPoint point{values[0], values[1], values[2], values[3],
                                  values[4], values[5], values[6], values[7]};
        if (point.radiusKpc <= 0.0) {
            return AtLine(n, ShownTextArg(ShownText("ObservedCurve",
                                                    "Der Radius muss größer als 0 kpc sein, nicht %1."),
                                          {Quoted(tokens[0])}));
        }
        if (!curve.points.empty() && point.radiusKpc <= curve.points.back().radiusKpc) {
            return AtLine(n, ShownTextArg(ShownText("ObservedCurve",
                                                    "Der Radius %1 ist nicht größer als der vorige (%2)."),
                                          {Quoted(tokens[0]), Quoted(previousRadius)}));
        }
        if (point.speedKmPerS < 0.0) {
            return AtLine(n, ShownTextArg(ShownText("ObservedCurve", "Die Geschwindigkeit %1 ist negativ."),
                                          {Quoted(tokens[1])}));
        }
        if (point.errorKmPerS <= 0.0) {
            return AtLine(n, ShownTextArg(ShownText("ObservedCurve",
                                                    "Der Fehler muss größer als 0 km/s sein, nicht %1."),
                                          {Quoted(tokens[2])}));
        }
        // The components' speeds keep their sign (see the header); a brightness cannot be
        // negative.
        for (std::size_t i = 6; i < count; ++i) {
            if (values[i] < 0.0) {
                return AtLine(n, ShownTextArg(ShownText("ObservedCurve",
                                                        "Die Flächenhelligkeit %1 ist negativ."),
                                              {Quoted(tokens[i])}));
            }
        }
        curve.hasMassModel = count == kMassModelColumns;
        curve.points.push_back(point);
        previousRadius = tokens[0];
        return {};
    }

    // What is missing once the text has ended after `lines` lines.
    std::string Finish(std::size_t lines) const {
        const std::string after = std::to_string(lines);
        if (!haveName) {
            return ShownTextArg(ShownText("ObservedCurve", "Nach Zeile %1 endet der Text ohne die "
                                                           "Angabe „galaxy: <Name>“."),
                                {after});
        }
        if (!haveDistance) {
            return ShownTextArg(ShownText("ObservedCurve", "Nach Zeile %1 endet der Text ohne die "
                                                           "Angabe „distance_mpc: <Zahl>“."),
                                {after});
        }
        if (curve.points.size() < kMinObservedPoints) {
            const std::string pattern =
                curve.points.size() == 1
                    ? ShownText("ObservedCurve", "Nach Zeile %1 endet der Text mit %2 Messpunkt; "
                                                 "nötig sind mindestens %3.")
                    : ShownText("ObservedCurve", "Nach Zeile %1 endet der Text mit %2 Messpunkten; "
                                                 "nötig sind mindestens %3.");
            return ShownTextArg(pattern, {after, std::to_string(curve.points.size()),
                                          std::to_string(kMinObservedPoints)});
        }
        return {};
    }
};

} // namespace

std::variant<ObservedCurve, std::string> ParseObservedCurve(std::string_view text) {
    if (text.size() > kMaxObservedCurveBytes) {
        return ShownTextArg(ShownText("ObservedCurve", "Der Text ist größer als %1 KiB."),
                            {std::to_string(kMaxObservedCurveBytes / 1024)});
    }
    if (text.empty()) {
        return ShownText("ObservedCurve", "Der Text ist leer.");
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
