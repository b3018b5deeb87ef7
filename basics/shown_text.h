#pragma once
// The texts the core makes for people to read (messages about a refused file, a riddle's verdict,
// a chart's axis) in the language the program runs in. The core stays free of Qt: the program
// installs a lookup once at start, before any text is made; without one every text stays in
// German, the language the program is written in.
//
// Texts are marked where they are written, so that the translation tools find them:
//     ShownText("Session", "Die Sitzung ist leer")
//     ShownTextArg(ShownText("Session", "%1 Messungen"), {std::to_string(n)})
// and in tables that are read later, with GALAXY_TEXT_NOOP("Context", "text") and then
// ShownText(context, entry) where the text is shown.

#include <vector>
#include <string>
#include <string_view>

// Marks a text for translation where it cannot be looked up yet (a table's entry); the text
// itself is unchanged.
#define GALAXY_TEXT_NOOP(context, text) text

namespace galaxy {

// Looks a German text up in `context`; returns the translation, or the text when there is none.
using ShownTextLookup = std::string (*)(const char* context, const char* germanText);

// Installed once, before the first text, with the decimal separator of the language's messages;
// nullptr puts German back.
void InstallShownTextLookup(ShownTextLookup lookup, char decimalSeparator);

// The text in the program's language.
std::string ShownText(const char* context, const char* germanText);

// The pattern with %1 ... %9 replaced by the values in order; any other "%" stays as written.
// A placeholder without its value is left as written.
std::string ShownTextArg(std::string_view pattern, const std::vector<std::string>& values);

// The decimal separator numbers in shown texts use: ',' in German, '.' in English.
char ShownDecimalSeparator();

} // namespace galaxy
