#pragma once
// What a lesson keeps for what leaves the room: the Messprotokoll's header, asked once and then
// prefilled, and the Rätselgalaxie the class works on. Qt-free.

#include <cstdint>
#include <optional>
#include <string>

namespace galaxy {

// The longest name, class or date the header keeps, in UTF-8 bytes: a line of the report.
inline constexpr std::size_t kLongestHeaderField = 200;

struct ReportHeader {
    std::string names;        // "Namen", as typed (UTF-8)
    std::string schoolClass;  // "Klasse / Kurs"
    std::string date;         // "Datum", as the class writes it
    bool asked = false;       // the header was asked for once; later reports take it as it is
    friend bool operator==(const ReportHeader&, const ReportHeader&) = default;
};

struct RiddleState {
    std::string code;         // the code entered (riddle/riddle_code.h), written form
    bool solved = false;      // the estimate was given and the truth shown
    friend bool operator==(const RiddleState&, const RiddleState&) = default;
};

struct LessonHandouts {
    ReportHeader header;
    std::optional<RiddleState> riddle;  // none: no Rätselgalaxie in this lesson
    friend bool operator==(const LessonHandouts&, const LessonHandouts&) = default;
};

// `text` cut to at most kLongestHeaderField bytes, at the end of a whole UTF-8 character.
std::string WithinHeaderField(std::string text);

// The first problem of `h` as a German phrase, or nothing: a header field longer than
// kLongestHeaderField or not UTF-8, a riddle code that ReadRiddleCode refuses or that does
// does not name the density of the disc it is kept with (the seed may have changed since).
std::optional<std::string> HandoutsProblem(const LessonHandouts& h, std::uint32_t seed,
                                           int densityPosition, int scaleLengthPosition);

} // namespace galaxy
