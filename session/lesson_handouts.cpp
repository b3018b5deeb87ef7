/*
 * Checks and trims what a lesson keeps for its report header and riddle. WithinHeaderField
 * shortens a field when it is stored, while HandoutsProblem judges a whole set of handouts and
 * returns the first problem as a phrase to show. The fields are checked before the riddle code.
 */
#include "session/lesson_handouts.h"

#include <cstdint>

#include "basics/shown_text.h"
#include "riddle/riddle_code.h"

namespace galaxy {

namespace {

// Reads the lead byte of each character for the number of bytes that must follow, then checks
// those. For "ä", C3 A4, C3 >> 5 is 6, so one byte follows, and A4 >> 6 is 2, as required. An
// empty text passes.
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
        // Refuses a character cut off at the end, and keeps the loop below within the text: a lone
        // C3 gives 0 + 1 >= 1.
        if (i + follow >= text.size() && follow > 0) return false;
        for (std::size_t k = 1; k <= follow; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        }
        i += follow + 1;
    }
    return true;
}

// `name` is the field's caption as the report's header shows it, in quotes.
std::optional<std::string> FieldProblem(const std::string& value, const std::string& name)
{
    // Counted in bytes: 100 times "ä" is exactly 200 and passes.
    if (value.size() > kLongestHeaderField) {
        return ShownTextArg(ShownText("LessonHandouts",
                                      "Kopfzeile des Messprotokolls: %1 ist länger als %2 Zeichen"),
                            {name, std::to_string(kLongestHeaderField)});
    }
    if (!IsUtf8(value)) {
        return ShownTextArg(
            ShownText("LessonHandouts", "Kopfzeile des Messprotokolls: %1 ist kein gültiger Text"),
            {name});
    }
    return std::nullopt;
}

} // namespace

std::string WithinHeaderField(std::string text)
{
    if (text.size() <= kLongestHeaderField) return text;
    // text[end] is the first byte to be dropped, and it exists because the text is longer than the
    // limit. If an "ä" lies on bytes 199 and 200, end steps back from 200 to 199 and the whole
    // character goes, leaving 199 bytes.
    std::size_t end = kLongestHeaderField;
    // Back to the first byte of a character: continuation bytes are 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(text[end]) >> 6) == 0x2) --end;
    text.resize(end);
    return text;
}

std::optional<std::string> HandoutsProblem(const LessonHandouts& h, std::uint32_t /*seed*/,
                                           int densityPosition, int scaleLengthPosition)
{
    if (auto p = FieldProblem(h.header.names, ShownText("LessonHandouts", "„Namen“"))) return p;
    if (auto p =
            FieldProblem(h.header.schoolClass, ShownText("LessonHandouts", "„Klasse / Kurs“"))) {
        return p;
    }
    if (auto p = FieldProblem(h.header.date, ShownText("LessonHandouts", "„Datum“"))) return p;
    if (!h.riddle) return std::nullopt;
    const RiddleReading read = ReadRiddleCode(h.riddle->code);
    // Must come before the comparisons below, which read through `read.disc`.
    if (!read.disc) {
        return ShownTextArg(ShownText("LessonHandouts", "Rätselgalaxie: %1"), {read.problem});
    }
    // ReadRiddleCode may accept a code spelled differently from the form it returns; only that
    // returned form may be stored.
    if (read.code != h.riddle->code) {
        return ShownText("LessonHandouts",
                         "Rätselgalaxie: der Code ist nicht in seiner Schreibweise");
    }
    // The seed may have moved on ("Galaxie neu berechnen"); the hidden density may not.
    if (read.disc->densityPosition != densityPosition ||
        read.disc->scaleLengthPosition != scaleLengthPosition) {
        return ShownText("LessonHandouts",
                         "Rätselgalaxie: der Code gehört nicht zur Scheibe der Sitzung");
    }
    return std::nullopt;
}

} // namespace galaxy
