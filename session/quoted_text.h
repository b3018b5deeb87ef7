#pragma once
// A value from outside (a file's content or name, a command-line argument, a setting) as the
// program's messages quote it. QtCore only.
//
// Such a value can be anything: markup, a megabyte of text, twenty thousand lines, control
// characters, or the bidirectional controls that make a line read in another order than it is
// stored in (Unicode Standard Annex #9). Every message shows it through QuotedText alone, so
// that a message stays a few lines long, reads in the order it was written, and shows each
// character as what it is.

#include <QString>
#include <QStringView>

namespace galaxy {

// The most characters (code points, an escape counting as its full length) of a value a
// message shows; a longer value is cut and ends in "…".
inline constexpr int kQuotedTextLimit = 60;

// `text` between the quotation marks of the program's language („…“ in German, “…” in English),
// with
//  - every control character (U+0000–U+001F, U+007F–U+009F, so also the line breaks and the
//    tab), the line and paragraph separators U+2028 and U+2029, the bidirectional marks and
//    controls U+200E, U+200F, U+202A–U+202E, U+2066–U+2069 and U+061C, and any surrogate
//    without its partner written as "[U+XXXX]", four or more hex digits;
//  - everything after the first kQuotedTextLimit characters left out and "…" put in its place.
// The cut never falls inside a surrogate pair or an escape. Reads no more of `text` than it
// shows, so a megabyte costs no more than sixty characters. The empty text gives „“ (“”).
//
// The result is meant for plain text (Qt::PlainText): it does not escape '<' or '&', which a
// plain-text label shows as they stand.
QString QuotedText(QStringView text);

// The file at `path` named for a message: its name without the folder, quoted as above; for a
// path ending in a separator its last name with the separator („stunde.galaxie/“), for one
// without any name ("/", "") the whole path as given. Never „“ unless `path` itself is empty.
QString QuotedFileName(const QString& path);

} // namespace galaxy
