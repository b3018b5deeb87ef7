#include "ui/command_line.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

#include "model/disc_seed.h"
#include "session/quoted_text.h"
#include "session/regular_file.h"
#include "ui/program_language.h"
#include "ui/zoom.h"

// The build passes the project's version to this file alone, so that a new version number
// recompiles one file and is written down in one place only.
#ifndef GALAXY_VERSION
#error "GALAXY_VERSION must be defined by the build as the project's version"
#endif

namespace galaxy {

namespace {

// The context of these texts in the translation.
struct CommandLineText {
    Q_DECLARE_TR_FUNCTIONS(CommandLineText)
};

} // namespace
namespace {

// Written out, not taken from argv[0]: the help and the messages name the command a user types,
// whatever path or link started the program.
QString ProgramName()
{
    return QStringLiteral("galaxy-rotation");
}

// "1, 1.25, 1.5, 2, 2.5 oder 3": the factors as typed, whatever the language writes numbers in
QString ZoomFactorList()
{
    QStringList factors;
    for (const int step : kZoomSteps) factors << ZoomStepFactorText(step);
    const QString last = factors.takeLast();
    return factors.join(QStringLiteral(", ")) + CommandLineText::tr(" oder ") + last;
}

struct Options {
    QCommandLineOption seed{
        {QStringLiteral("s"), QStringLiteral("seed")},
        CommandLineText::tr("Erzeugt die Scheibe zum Startwert (0 bis %1).")
            .arg(kLargestDiscSeed),
        CommandLineText::tr("Startwert")};
    QCommandLineOption zoom{
        {QStringLiteral("z"), QStringLiteral("zoom")},
        CommandLineText::tr("Vergrößert das Fenster (%1).").arg(ZoomFactorList()),
        CommandLineText::tr("Faktor")};
    QCommandLineOption language{
        QStringList{QStringLiteral("language")},
        CommandLineText::tr("Spricht Deutsch (de) oder Englisch (en)."),
        CommandLineText::tr("Sprache")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            CommandLineText::tr("Zeigt diese Hilfe an.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               CommandLineText::tr("Zeigt die Versionsnummer an.")};

    // In the order the help lists them.
    std::array<const QCommandLineOption*, 5> All() const
    {
        return {&seed, &zoom, &language, &help, &version};
    }
    // Those that take a value, with what the value is called in a message.
    std::array<std::pair<const QCommandLineOption*, const char*>, 3> WithValues() const
    {
        return {{{&seed, QT_TRANSLATE_NOOP("CommandLineText", "der Startwert")},
                 {&zoom, QT_TRANSLATE_NOOP("CommandLineText", "der Faktor")},
                 {&language, QT_TRANSLATE_NOOP("CommandLineText", "die Sprache")}}};
    }
};

QString SessionArgumentName()
{
    return CommandLineText::tr("Sitzungsdatei");
}

QString SessionArgumentDescription()
{
    return CommandLineText::tr("Öffnet eine gespeicherte Sitzung (*.galaxie).");
}

// The parser names options without their dashes: one for a letter, two for a word.
QString Spelled(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// As a user writes the option: "-s, --seed <Startwert>".
QString OptionLabel(const QCommandLineOption& option)
{
    QStringList spellings;
    for (const QString& name : option.names()) spellings << Spelled(name);
    QString label = spellings.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty()) label += QStringLiteral(" <%1>").arg(option.valueName());
    return label;
}

// Windows has no man pages: there the guide shipped beside the program lists Qt's options.
QString QtOptionsReference()
{
#if defined(Q_OS_WIN)
    return CommandLineText::tr("die LIESMICH.txt neben dem Programm");
#else
    return CommandLineText::tr("die Handbuchseite galaxy-rotation(1)");
#endif
}

using HelpRows = std::vector<std::pair<QString, QString>>;

// QCommandLineParser::helpText() has English headings and no room for examples, so the help is
// laid out here from the same option definitions the parser reads.
QString HelpText(const Options& options)
{
    HelpRows optionRows;
    for (const QCommandLineOption* option : options.All()) {
        optionRows.emplace_back(OptionLabel(*option), option->description());
    }
    const HelpRows argumentRows{{SessionArgumentName(), SessionArgumentDescription()}};
    const HelpRows exampleRows{
        {ProgramName() + QStringLiteral(" --seed 2026"),
         CommandLineText::tr("Erzeugt die Scheibe zum Startwert 2026.")},
        {ProgramName() + CommandLineText::tr(" stunde.galaxie"),
         CommandLineText::tr("Öffnet die Sitzung „stunde.galaxie“.")},
        {ProgramName() + QStringLiteral(" --zoom 2"),
         CommandLineText::tr("Vergrößert das Fenster auf 200 %.")},
    };

    // Options and arguments share one column of descriptions, as in most programs' help; the
    // examples' longer commands get their own, so that the lines stay within 80 columns.
    const auto widest = [](std::initializer_list<const HelpRows*> sections) {
        qsizetype width = 0;
        for (const HelpRows* rows : sections) {
            for (const auto& [label, description] : *rows) width = std::max(width, label.size());
        }
        return width;
    };
    const qsizetype optionWidth = widest({&optionRows, &argumentRows});
    const qsizetype exampleWidth = widest({&exampleRows});
    const auto section = [](const QString& heading, const HelpRows& rows, qsizetype labelWidth) {
        QString text = QStringLiteral("\n%1:\n").arg(heading);
        for (const auto& [label, description] : rows) {
            text += QStringLiteral("  %1  %2\n").arg(label.leftJustified(labelWidth), description);
        }
        return text;
    };

    return CommandLineText::tr("Aufruf: %1 [Optionen] [%2]\n").arg(ProgramName(), SessionArgumentName())
        + CommandLineText::tr("Rotationskurven von Scheibengalaxien messen und mit der Theorie "
                         "vergleichen.\n")
        + section(CommandLineText::tr("Optionen"), optionRows, optionWidth)
        + section(CommandLineText::tr("Argumente"), argumentRows, optionWidth)
        + CommandLineText::tr("\nDazu die Standardoptionen von Qt, etwa -platform <Name>, -style <Name> "
                         "oder\n-reverse; alle nennt %1.\n")
              .arg(QtOptionsReference())
        + section(CommandLineText::tr("Beispiele"), exampleRows, exampleWidth);
}

CommandLineOutcome Finished(QString standardOutput)
{
    CommandLineOutcome outcome;
    outcome.exitCode = 0;
    outcome.standardOutput = std::move(standardOutput);
    return outcome;
}

CommandLineOutcome UsageError(const QString& message)
{
    CommandLineOutcome outcome;
    outcome.exitCode = 2;
    outcome.standardError =
        CommandLineText::tr("%1: %2\nHilfe: %1 --help\n").arg(ProgramName(), message);
    return outcome;
}

// "„a“, „b“": texts a user typed, quoted as every message quotes a value from outside (cut to
// sixty characters, control and bidirectional characters written out).
QString Quoted(const QStringList& texts)
{
    QStringList quoted;
    for (const QString& text : texts) quoted << QuotedText(text);
    return quoted.join(QStringLiteral(", "));
}

// The parser reports unknown options without their dashes; they are shown as typed. A single
// letter may also stand inside a group of short options ("-hx").
QString UnknownOptionsMessage(const QStringList& names, const QStringList& arguments)
{
    QStringList spelled;
    for (const QString& name : names) {
        const QString longForm = QStringLiteral("--") + name;
        const bool typedLong =
            std::any_of(arguments.begin(), arguments.end(), [&](const QString& argument) {
                return argument == longForm || argument.startsWith(longForm + QLatin1Char('='));
            });
        spelled << (typedLong ? longForm : QStringLiteral("-") + name);
    }
    return spelled.size() == 1
               ? CommandLineText::tr("Die Option %1 gibt es nicht.").arg(Quoted(spelled))
               : CommandLineText::tr("Die Optionen %1 gibt es nicht.").arg(Quoted(spelled));
}

// Digits only: a sign, a space or a fraction is a mistake to report, not to round away.
std::optional<std::uint32_t> SeedFromText(const QString& text)
{
    if (text.isEmpty()) return std::nullopt;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    }
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    if (!ok || value > kLargestDiscSeed) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// How a Qt option takes its value.
enum class QtValue {
    None,              // -reverse
    Next,              // -platform xcb
    NextOrAttached,    // -style fusion, -style=fusion
};

struct QtOption {
    const char* name;  // without its dash
    QtValue value;
};

// As QGuiApplication's and QApplication's documentation lists them (Qt 6), in that order. The
// X11 ones are set aside on every platform: elsewhere Qt leaves them in argv unread.
constexpr std::array kQtOptions{
    QtOption{"platform", QtValue::Next},
    QtOption{"platformpluginpath", QtValue::Next},
    QtOption{"platformtheme", QtValue::Next},
    QtOption{"plugin", QtValue::Next},
    // Documented as "-qmljsdebugger=port:1234"; Qt takes the value after a space as well.
    QtOption{"qmljsdebugger", QtValue::NextOrAttached},
    QtOption{"qwindowgeometry", QtValue::Next},
    QtOption{"qwindowicon", QtValue::Next},
    QtOption{"qwindowtitle", QtValue::Next},
    QtOption{"reverse", QtValue::None},
    QtOption{"session", QtValue::Next},
    QtOption{"display", QtValue::Next},
    QtOption{"geometry", QtValue::Next},
    QtOption{"style", QtValue::NextOrAttached},
    QtOption{"stylesheet", QtValue::NextOrAttached},
    QtOption{"widgetcount", QtValue::None},
};

// Whether `argument` is one of Qt's options, and then whether its value is the next argument.
std::optional<bool> QtOptionTakesNext(const QString& argument)
{
    if (!argument.startsWith(QLatin1Char('-'))) return std::nullopt;
    // Qt reads "--platform" as "-platform".
    const QString word = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    for (const QtOption& option : kQtOptions) {
        const QString name = QString::fromLatin1(option.name);
        const bool alone = word == name;
        const bool attached = word.startsWith(name + QLatin1Char('='));
        switch (option.value) {
        case QtValue::None:
            if (alone) return false;
            break;
        case QtValue::Next:
            if (alone) return true;
            break;
        case QtValue::NextOrAttached:
            if (alone || attached) return alone;
            break;
        }
    }
    return std::nullopt;
}

// Qt's options that make Qt read a file, and the most it may hold: a style sheet or a window
// icon of a school's is small, and Qt reads them whole, on the window's thread, before the window.
struct QtFileOption {
    const char* name;
    qint64 maxBytes;
};
constexpr std::array kQtFileOptions{
    QtFileOption{"stylesheet", 1024 * 1024},
    QtFileOption{"qwindowicon", 16 * 1024 * 1024},
};

// Why the file a Qt option names would not be read, or nothing. `qt` holds the options with
// their values as SplitOffQtOptions set them aside.
std::optional<QString> QtFileProblem(const QStringList& qt)
{
    for (qsizetype i = 0; i < qt.size(); ++i) {
        const QString word = qt[i].mid(qt[i].startsWith(QStringLiteral("--")) ? 2 : 1);
        for (const QtFileOption& option : kQtFileOptions) {
            const QString name = QString::fromLatin1(option.name);
            QString file;
            if (word == name && i + 1 < qt.size()) {
                file = qt[i + 1];
            } else if (word.startsWith(name + QLatin1Char('='))) {
                file = word.mid(name.size() + 1);
            } else {
                continue;
            }
            const PathFound found = ExamineForReading(file, option.maxBytes);
            if (found.kind != PathFound::Regular) {
                return CommandLineText::tr("Die Datei %1 von %2 wird nicht gelesen: %3.")
                    .arg(QuotedText(file), QuotedText(QLatin1Char('-') + name), found.problem);
            }
        }
    }
    return std::nullopt;
}

// A file whose name starts with a dash reads as options ("-stunde.galaxie" as "-s tunde.galaxie").
bool NamesAFileWithADash(const QStringList& arguments)
{
    return std::any_of(arguments.begin() + std::min<qsizetype>(1, arguments.size()), arguments.end(),
                       [](const QString& argument) {
                           return argument.startsWith(QLatin1Char('-')) &&
                                  !argument.startsWith(QStringLiteral("--")) &&
                                  argument.endsWith(QStringLiteral(".galaxie"), Qt::CaseInsensitive);
                       });
}

} // namespace

QtOptionsSplit SplitOffQtOptions(const QStringList& arguments)
{
    QtOptionsSplit split;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const std::optional<bool> takesNext = i == 0 ? std::nullopt : QtOptionTakesNext(argument);
        if (!takesNext) {
            split.remaining << argument;
            continue;
        }
        split.qt << argument;
        if (!*takesNext) continue;
        if (i + 1 == arguments.size()) {
            split.missingValue = argument;
            break;
        }
        split.qt << arguments[++i];
    }
    return split;
}

QString ProgramVersion()
{
    return QStringLiteral(GALAXY_VERSION);
}

namespace {

CommandLineOutcome ParseArguments(const QStringList& arguments)
{
    const Options options;
    QCommandLineParser parser;
    for (const QCommandLineOption* option : options.All()) parser.addOption(*option);
    parser.addPositionalArgument(SessionArgumentName(), SessionArgumentDescription(),
                                 QStringLiteral("[%1]").arg(SessionArgumentName()));

    // The parser wants the program in front; an empty list is as if nothing was given. Qt's
    // options are Qt's: QApplication takes them out of argv and reads their values itself.
    const QtOptionsSplit split =
        SplitOffQtOptions(arguments.isEmpty() ? QStringList{ProgramName()} : arguments);
    const QStringList& withProgram = split.remaining;

    // How often an option was written, with or without a value.
    const auto timesWritten = [&parser](const QCommandLineOption& option) {
        const QStringList found = parser.optionNames();
        return std::count_if(found.begin(), found.end(),
                             [&](const QString& name) { return option.names().contains(name); });
    };

    if (!parser.parse(withProgram)) {
        // errorText() is English, so the message is chosen from what the parser found. Besides
        // unknown options it fails only on a value missing after an option that takes one or on
        // a value given to an option that takes none (--help=x).
        if (!parser.unknownOptionNames().isEmpty()) {
            return UsageError(UnknownOptionsMessage(parser.unknownOptionNames(), withProgram));
        }
        // The parser stops at the first option without its value: the last one written.
        const QStringList found = parser.optionNames();
        for (const auto& [option, valueName] : options.WithValues()) {
            if (timesWritten(*option) <= parser.values(*option).size()) continue;
            const QStringList names = option->names();
            const auto last = std::find_if(found.rbegin(), found.rend(), [&names](const QString& name) {
                return names.contains(name);
            });
            return UsageError(CommandLineText::tr("Nach %1 fehlt %2.")
                                  .arg(Quoted({Spelled(*last)}), CommandLineText::tr(valueName)));
        }
        return UsageError(CommandLineText::tr("Die Optionen %1 und %2 nehmen keinen Wert an.")
                              .arg(Quoted({Spelled(options.help.names().constLast())}),
                                   Quoted({Spelled(options.version.names().constLast())})));
    }

    if (parser.isSet(options.help)) return Finished(HelpText(options));
    if (parser.isSet(options.version)) {
        return Finished(QStringLiteral("%1 %2\n").arg(ProgramName(), ProgramVersion()));
    }
    if (!split.missingValue.isEmpty()) {
        return UsageError(
            CommandLineText::tr("Nach %1 fehlt der Wert.").arg(Quoted({split.missingValue})));
    }
    if (const std::optional<QString> problem = QtFileProblem(split.qt)) return UsageError(*problem);

    CommandLineOutcome outcome;
    if (timesWritten(options.seed) > 1) {
        return UsageError(CommandLineText::tr("Der Startwert ist mehrfach angegeben."));
    }
    if (timesWritten(options.seed) == 1) {
        // "--seed=" is accepted by the parser without any value: an empty seed.
        const QStringList values = parser.values(options.seed);
        const QString text = values.isEmpty() ? QString() : values.constFirst();
        outcome.line.seed = SeedFromText(text);
        if (!outcome.line.seed) {
            return UsageError(
                CommandLineText::tr("Der Startwert %1 ist keine ganze Zahl von 0 bis %2.")
                    .arg(Quoted({text}), QString::number(kLargestDiscSeed)));
        }
    }

    if (timesWritten(options.zoom) > 1) {
        return UsageError(CommandLineText::tr("Die Vergrößerung ist mehrfach angegeben."));
    }
    if (timesWritten(options.zoom) == 1) {
        const QStringList values = parser.values(options.zoom);
        const QString text = values.isEmpty() ? QString() : values.constFirst();
        outcome.line.zoomPercent = ZoomStepFromFactorText(text);
        if (!outcome.line.zoomPercent) {
            return UsageError(CommandLineText::tr("Die Vergrößerung %1 ist keiner der Faktoren %2.")
                                  .arg(Quoted({text}), ZoomFactorList()));
        }
    }

    if (timesWritten(options.language) > 1) {
        return UsageError(CommandLineText::tr("Die Sprache ist mehrfach angegeben."));
    }
    if (timesWritten(options.language) == 1) {
        const QStringList values = parser.values(options.language);
        const QString text = values.isEmpty() ? QString() : values.constFirst();
        outcome.line.language = LanguageFromCode(text);
        if (!outcome.line.language) {
            return UsageError(CommandLineText::tr("Die Sprache %1 ist weder de noch en.")
                                  .arg(Quoted({text})));
        }
    }

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        return UsageError(
            CommandLineText::tr("Es lässt sich nur eine Sitzungsdatei öffnen, angegeben sind %1.")
                .arg(Quoted(files)));
    }
    if (files.size() == 1) {
        if (files.constFirst().isEmpty()) {
            return UsageError(CommandLineText::tr("Der Name der Sitzungsdatei ist leer."));
        }
        // A name in another encoding than the system's UTF-8 (Latin-1 from an old USB stick)
        // arrives with its bytes replaced, and no file has that name: the true reason is the
        // encoding, not a missing file.
        const QString& file = files.constFirst();
        if (file.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(file)) {
            return UsageError(CommandLineText::tr("Der Dateiname %1 ist nicht in UTF-8 geschrieben, wie "
                                             "das System Dateinamen schreibt, und lässt sich so "
                                             "nicht öffnen. Benennen Sie die Datei um, etwa im "
                                             "Dateimanager.")
                                  .arg(QuotedText(file)));
        }
        outcome.line.sessionFile = file;
    }
    return outcome;
}

} // namespace

CommandLineOutcome ParseCommandLine(const QStringList& arguments)
{
    CommandLineOutcome outcome = ParseArguments(arguments);
    if (outcome.exitCode == 2 && NamesAFileWithADash(arguments)) {
        outcome.standardError += CommandLineText::tr(
            "Eine Sitzungsdatei, deren Name mit „-“ beginnt, wird mit „./“ davor oder nach „--“ "
            "angegeben, etwa: %1 ./-stunde.galaxie\n")
                                     .arg(ProgramName());
    }
    return outcome;
}

} // namespace galaxy
