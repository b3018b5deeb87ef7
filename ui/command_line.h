#pragma once
// The program's arguments: a disc's seed to start with, or a saved lesson to open, the window's
// zoom and language, the usual help and version, and Qt's standard options. They are read before Qt starts,
// because the first disc is generated while Qt starts and must already be the one the seed asks
// for.

#include <cstdint>
#include <optional>

#include <QString>
#include <QStringList>

#include "ui/program_language.h"

namespace galaxy {

struct CommandLine {
    std::optional<std::uint32_t> seed;
    std::optional<QString> sessionFile;
    std::optional<int> zoomPercent;  // one of the zoom steps; else the kept choice
    std::optional<Language> language;  // for this run; else the kept choice, else the desktop's
};

// What to do with the arguments: run with `line`, or stop at once with `exitCode` after writing
// `standardOutput` (help, version) or `standardError` (a message in the run's language and a hint to --help).
// The texts end with a line break and are meant to be written as UTF-8.
struct CommandLineOutcome {
    CommandLine line;
    std::optional<int> exitCode;  // 0 after help or version, 2 after a usage error
    QString standardOutput;
    QString standardError;
};

// `arguments[0]` is the program, as in argv. Needs no QCoreApplication. A session file is taken
// as given: whether it exists is found out when it is opened. Qt's standard options (below) are
// accepted and left to QApplication, which is given the untouched argv.
CommandLineOutcome ParseCommandLine(const QStringList& arguments);

// Qt's standard options as the documentation of QGuiApplication and QApplication lists them:
// -platform, -platformpluginpath, -platformtheme, -plugin, -qwindowgeometry, -qwindowicon,
// -qwindowtitle, -session, -display and -geometry (X11), each with the next argument as its
// value; -style, -stylesheet and -qmljsdebugger with the next argument or an attached one
// (-style=fusion); -reverse and -widgetcount alone. Qt also takes them with two dashes.
// QApplication removes them from argv when it starts, wherever they stand (also after "--") and
// whatever their value looks like; the arguments are read before Qt starts, so the same ones are
// set aside here first.
struct QtOptionsSplit {
    QStringList remaining;  // the program and what is left for our own options and the file
    QStringList qt;         // Qt's options with their values, in the order written
    QString missingValue;   // a Qt option written last without its value, as typed; else empty
};
QtOptionsSplit SplitOffQtOptions(const QStringList& arguments);

// The program's version, as the build names it; for --version and the "Über" dialog.
QString ProgramVersion();

} // namespace galaxy
