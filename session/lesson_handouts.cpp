#include "session/lesson_handouts.h"

#include <cstdint>

#include "riddle/riddle_code.h"

namespace galaxy {

namespace {

bool IsUtf8(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t follow = 0;
        if (c >= 0x80) {
            if ((c >> 5) == 0x6) follow = 1;
            else if ((c >> 4) == 0xE) follow = 2;
            else if ((c >> 3) == 0x1E) follow = 3;
            else return false;
        }
        if (i + follow >= text.size() && follow > 0) return false;
        for (std::size_t k = 1; k <= follow; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        }
        i += follow + 1;
    }
    return true;
}

std::optional<std::string> FieldProblem(const std::string& value, const char* name)
{
    if (value.size() > kLongestHeaderField) {
        return std::string("Kopfzeile des Messprotokolls: ") + name + " ist länger als " +
               std::to_string(kLongestHeaderField) + " Zeichen";
    }
    if (!IsUtf8(value)) {
        return std::string("Kopfzeile des Messprotokolls: ") + name + " ist kein gültiger Text";
    }
    return std::nullopt;
}

} // namespace

std::string WithinHeaderField(std::string text)
{
    if (text.size() <= kLongestHeaderField) return text;
    std::size_t end = kLongestHeaderField;
    // Back to the first byte of a character: continuation bytes are 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(text[end]) >> 6) == 0x2) --end;
    text.resize(end);
    return text;
}

std::optional<std::string> HandoutsProblem(const LessonHandouts& h, std::uint32_t /*seed*/,
                                           int densityPosition, int scaleLengthPosition)
{
    if (auto p = FieldProblem(h.header.names, "„Namen“")) return p;
    if (auto p = FieldProblem(h.header.schoolClass, "„Klasse / Kurs“")) return p;
    if (auto p = FieldProblem(h.header.date, "„Datum“")) return p;
    if (!h.riddle) return std::nullopt;
    const RiddleReading read = ReadRiddleCode(h.riddle->code);
    if (!read.disc) return "Rätselgalaxie: " + read.problem;
    if (read.code != h.riddle->code) return std::string("Rätselgalaxie: der Code ist nicht in seiner Schreibweise");
    // The seed may have moved on ("Galaxie neu berechnen"); the hidden density may not.
    if (read.disc->densityPosition != densityPosition ||
        read.disc->scaleLengthPosition != scaleLengthPosition) {
        return std::string("Rätselgalaxie: der Code gehört nicht zur Scheibe der Sitzung");
    }
    return std::nullopt;
}

} // namespace galaxy
