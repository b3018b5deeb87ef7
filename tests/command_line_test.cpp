// The program's arguments: which ones start it with a seed or a session file, which ones stop it
// at once with help, version or a German usage message, that Qt's standard options are left to Qt
// as QApplication takes them, and that the help tells the truth about the options the parser
// takes.

#include <cstdint>
#include <optional>
#include <vector>

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "ui/command_line.h"
#include "ui/program_language.h"

namespace galaxy {
namespace {

// As argv gives them: the program first, here by a path a user would not type.
CommandLineOutcome Parse(QStringList arguments)
{
    arguments.prepend(QStringLiteral("/usr/local/bin/galaxy-rotation"));
    return ParseCommandLine(arguments);
}

std::string Shown(const QStringList& arguments)
{
    return arguments.join(QLatin1Char(' ')).toStdString();
}

TEST(CommandLine, RunsWithTheSeedAndFileGiven)
{
    struct Row {
        QStringList arguments;
        std::optional<std::uint32_t> seed;
        std::optional<QString> file;
    };
    const std::vector<Row> rows = {
        {{}, std::nullopt, std::nullopt},
        {{"--seed", "2026"}, 2026, std::nullopt},
        {{"--seed=17"}, 17, std::nullopt},
        {{"-s", "0"}, 0, std::nullopt},
        {{"-s2147483647"}, 2147483647, std::nullopt},
        {{"--seed", "007"}, 7, std::nullopt},
        {{"stunde.galaxie"}, std::nullopt, "stunde.galaxie"},
        // Not checked here: opening the file reports a missing one.
        {{"gibt/es/nicht.galaxie"}, std::nullopt, "gibt/es/nicht.galaxie"},
        {{"Übung 3.galaxie", "--seed", "5"}, 5, "Übung 3.galaxie"},
        {{"--", "-vorsicht.galaxie"}, std::nullopt, "-vorsicht.galaxie"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Shown(row.arguments));
        const CommandLineOutcome outcome = Parse(row.arguments);
        EXPECT_FALSE(outcome.exitCode.has_value());
        EXPECT_EQ(outcome.line.seed, row.seed);
        EXPECT_EQ(outcome.line.sessionFile, row.file);
        EXPECT_TRUE(outcome.standardOutput.isEmpty());
        EXPECT_TRUE(outcome.standardError.isEmpty());
    }
}

TEST(CommandLine, UsageErrorsStopWithCodeTwoAndAGermanMessage)
{
    struct Row {
        QStringList arguments;
        QString message;  // the line after "galaxy-rotation: "
    };
    const QString notASeed = "ist keine ganze Zahl von 0 bis 2147483647.";
    const std::vector<Row> rows = {
        {{"--seed", "12x"}, "Der Startwert „12x“ " + notASeed},
        {{"--seed", "-1"}, "Der Startwert „-1“ " + notASeed},
        {{"-s", "2147483648"}, "Der Startwert „2147483648“ " + notASeed},
        {{"-s", "99999999999999999999999"}, "Der Startwert „99999999999999999999999“ " + notASeed},
        {{"--seed", ""}, "Der Startwert „“ " + notASeed},
        {{"--seed="}, "Der Startwert „“ " + notASeed},
        {{"--seed", "+5"}, "Der Startwert „+5“ " + notASeed},
        {{"--seed", " 5"}, "Der Startwert „ 5“ " + notASeed},
        {{"--seed", "3.0"}, "Der Startwert „3.0“ " + notASeed},
        {{"--seed", "٣"}, "Der Startwert „٣“ " + notASeed},
        // What the user typed is quoted, never read as a placeholder of the message.
        {{"--seed", "%2"}, "Der Startwert „%2“ " + notASeed},
        {{"--seed"}, "Nach „--seed“ fehlt der Startwert."},
        {{"stunde.galaxie", "-s"}, "Nach „-s“ fehlt der Startwert."},
        {{"--seed", "1", "--seed", "2"}, "Der Startwert ist mehrfach angegeben."},
        {{"--farbe", "rot"}, "Die Option „--farbe“ gibt es nicht."},
        {{"-x"}, "Die Option „-x“ gibt es nicht."},
        {{"-hxy"}, "Die Optionen „-x“, „-y“ gibt es nicht."},
        {{"--help=ja"}, "Die Optionen „--help“ und „--version“ nehmen keinen Wert an."},
        {{"a.galaxie", "b.galaxie"},
         "Es lässt sich nur eine Sitzungsdatei öffnen, angegeben sind „a.galaxie“, „b.galaxie“."},
        {{""}, "Der Name der Sitzungsdatei ist leer."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Shown(row.arguments));
        const CommandLineOutcome outcome = Parse(row.arguments);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.standardError.toStdString(),
                  ("galaxy-rotation: " + row.message + "\nHilfe: galaxy-rotation --help\n")
                      .toStdString());
        EXPECT_TRUE(outcome.standardOutput.isEmpty());
    }
}

TEST(CommandLine, HelpAndVersionStopWithCodeZero)
{
    struct Row {
        QStringList arguments;
        QString outputStart;
    };
    const QString usage = "Aufruf: galaxy-rotation [Optionen] [Sitzungsdatei]\n";
    const QString version =
        QStringLiteral("galaxy-rotation %1\n").arg(QString::fromUtf8(GALAXY_EXPECTED_VERSION));
    const std::vector<Row> rows = {
        {{"--help"}, usage},
        {{"-h"}, usage},
        {{"-vh"}, usage},
        // Asked for help, the user gets it before the mistakes are pointed out.
        {{"--seed", "12x", "a", "b", "--help"}, usage},
        {{"--version"}, version},
        {{"-v"}, version},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Shown(row.arguments));
        const CommandLineOutcome outcome = Parse(row.arguments);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_TRUE(outcome.standardOutput.startsWith(row.outputStart))
            << outcome.standardOutput.toStdString();
        EXPECT_TRUE(outcome.standardError.isEmpty());
    }
    EXPECT_EQ(Parse({"--version"}).standardOutput, version);
}

TEST(CommandLine, VersionIsTheProjectVersion)
{
    EXPECT_EQ(ProgramVersion().toStdString(), GALAXY_EXPECTED_VERSION);
}

// Qt's standard options are Qt's: the program starts with its own options and file read from the
// rest, and the values go to Qt whatever they look like.
// Files a Qt option names, there to be read.
class QtFiles {
public:
    QtFiles()
    {
        for (const char* name : {"schule.qss", "rot.qss", "g.png"}) {
            QFile file(Path(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("QWidget {}\n");
        }
    }
    QString Path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

private:
    QTemporaryDir folder_;
};

TEST(CommandLine, QtStandardOptionsAreLeftToQt)
{
    const QtFiles files;
    struct Row {
        QStringList arguments;
        std::optional<std::uint32_t> seed;
        std::optional<QString> file;
        std::optional<int> zoom;
    };
    const std::vector<Row> rows = {
        {{"-platform", "xcb"}, std::nullopt, std::nullopt, std::nullopt},
        {{"-platform", "wayland", "stunde.galaxie"}, std::nullopt, "stunde.galaxie", std::nullopt},
        {{"-platform", "offscreen:fontengine=freetype", "-s", "7"}, 7, std::nullopt, std::nullopt},
        {{"--platform", "xcb", "--seed", "3"}, 3, std::nullopt, std::nullopt},
        {{"-style", "fusion", "--seed", "5", "a.galaxie"}, 5, "a.galaxie", std::nullopt},
        {{"-style=fusion", "-z", "2"}, std::nullopt, std::nullopt, 200},
        {{"-stylesheet", files.Path("schule.qss"), "-stylesheet=" + files.Path("rot.qss")},
         std::nullopt, std::nullopt, std::nullopt},
        {{"-display", ":1", "-geometry", "800x600+0+0", "b.galaxie"}, std::nullopt, "b.galaxie",
         std::nullopt},
        {{"-reverse", "-s", "3"}, 3, std::nullopt, std::nullopt},
        {{"--reverse", "-widgetcount"}, std::nullopt, std::nullopt, std::nullopt},
        {{"-qwindowgeometry", "1200x800", "-qwindowtitle", "Physik 10b", "-qwindowicon",
          files.Path("g.png")},
         std::nullopt, std::nullopt, std::nullopt},
        {{"-platformpluginpath", "/opt/qt", "-platformtheme", "gtk3", "-plugin", "evdevmouse",
          "-plugin", "evdevkeyboard"},
         std::nullopt, std::nullopt, std::nullopt},
        {{"-qmljsdebugger=port:1234", "-qmljsdebugger", "port:1235"}, std::nullopt, std::nullopt,
         std::nullopt},
        {{"-session", "10abc_2"}, std::nullopt, std::nullopt, std::nullopt},
        // Values that look like our options or a file are still Qt's.
        {{"-qwindowtitle", "--seed", "-s", "4"}, 4, std::nullopt, std::nullopt},
        {{"-style", "x.galaxie", "y.galaxie"}, std::nullopt, "y.galaxie", std::nullopt},
        // QApplication takes them also after "--".
        {{"--", "-reverse", "-x.galaxie"}, std::nullopt, "-x.galaxie", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Shown(row.arguments));
        const CommandLineOutcome outcome = Parse(row.arguments);
        EXPECT_FALSE(outcome.exitCode.has_value()) << outcome.standardError.toStdString();
        EXPECT_EQ(outcome.line.seed, row.seed);
        EXPECT_EQ(outcome.line.sessionFile, row.file);
        EXPECT_EQ(outcome.line.zoomPercent, row.zoom);
    }
}

#if !defined(_WIN32)
// Qt reads the file of -stylesheet and -qwindowicon whole before the window shows: one that is
// no regular file, reports no size or is far too large is refused before Qt starts. (A named
// pipe, /dev/zero and /proc are the POSIX cases of it.)
TEST(CommandLine, AQtOptionsFileThatWouldHoldTheStartIsRefused)
{
    QTemporaryDir folder;
    const QString large = folder.filePath(QStringLiteral("gross.qss"));
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(2 * 1024 * 1024));
    }
    const QString fifo = folder.filePath(QStringLiteral("fifo.qss"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Row {
        QStringList arguments;
        QString problem;
    };
    const std::vector<Row> rows = {
        {{"-stylesheet", "/dev/zero"}, "Das ist ein Gerät, keine Datei"},
        {{"-stylesheet=" + fifo}, "Das ist eine benannte Pipe (FIFO), keine Datei"},
        {{"-stylesheet", "/proc/self/status"}, "Die Datei ist leer oder nennt keine Größe"},
        {{"--stylesheet", large}, "Die Datei ist größer als 1024 KiB"},
        {{"-qwindowicon", folder.filePath(QStringLiteral("fehlt.png"))}, "Die Datei gibt es nicht (mehr)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Shown(row.arguments));
        const CommandLineOutcome outcome = Parse(row.arguments);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_TRUE(outcome.standardError.contains(row.problem)) << outcome.standardError.toStdString();
    }
}
#endif

// --language chooses German or English for the run; anything else, or two of them, is refused,
// and the early look at the arguments (for the language of --help itself) agrees.
TEST(CommandLine, TheLanguageIsGermanOrEnglish)
{
    struct Row {
        QStringList arguments;
        std::optional<Language> language;  // for the run
        const char* problem;               // in the message when refused, else nullptr
    };
    const std::vector<Row> rows = {
        {{"--language", "de"}, Language::German, nullptr},
        {{"--language=en", "stunde.galaxie"}, Language::English, nullptr},
        {{"-s", "4", "--language", "en"}, Language::English, nullptr},
        {{}, std::nullopt, nullptr},
        {{"--language", "fr"}, std::nullopt, "Die Sprache „fr“ ist weder de noch en."},
        {{"--language", "EN"}, std::nullopt, "Die Sprache „EN“ ist weder de noch en."},
        {{"--language", "de", "--language", "en"}, std::nullopt, "Die Sprache ist mehrfach angegeben."},
        {{"--language"}, std::nullopt, "Nach „--language“ fehlt die Sprache."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Shown(row.arguments));
        const CommandLineOutcome outcome = Parse(row.arguments);
        QStringList all{QStringLiteral("galaxy-rotation")};
        all << row.arguments;
        if (row.problem) {
            EXPECT_EQ(outcome.exitCode, 2);
            EXPECT_TRUE(outcome.standardError.contains(QString::fromUtf8(row.problem)))
                << outcome.standardError.toStdString();
            EXPECT_EQ(LanguageFromArguments(all), std::nullopt);
        } else {
            EXPECT_FALSE(outcome.exitCode.has_value()) << outcome.standardError.toStdString();
            EXPECT_EQ(outcome.line.language, row.language);
            EXPECT_EQ(LanguageFromArguments(all), row.language);
        }
    }
}

// "-stunde.galaxie" reads as "-s tunde.galaxie"; the message says how to name such a file.
TEST(CommandLine, AFileNameStartingWithADashIsExplained)
{
    const CommandLineOutcome outcome = Parse({"-stunde.galaxie"});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_TRUE(outcome.standardError.contains(QStringLiteral("„./“ davor oder nach „--“")))
        << outcome.standardError.toStdString();
    for (const QStringList& named : {QStringList{"./-stunde.galaxie"}, QStringList{"--", "-stunde.galaxie"}}) {
        SCOPED_TRACE(Shown(named));
        const CommandLineOutcome ok = Parse(named);
        EXPECT_FALSE(ok.exitCode.has_value()) << ok.standardError.toStdString();
        EXPECT_EQ(ok.line.sessionFile, named.constLast());
    }
}

#if !defined(_WIN32)
// "Übung.galaxie" in Latin-1 arrives as "\uFFFDbung.galaxie" (the byte 0xDC is no UTF-8): the
// message names the encoding, not a missing file. (Windows names its files in UTF-16: no name
// there is bytes of another encoding.)
TEST(CommandLine, ANameNotInUtf8IsRefusedForItsEncoding)
{
    const QString latin1 = QString::fromLocal8Bit(QByteArray("\xDC" "bung.galaxie"));
    ASSERT_TRUE(latin1.contains(QChar::ReplacementCharacter));
    const CommandLineOutcome outcome = Parse({latin1});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_TRUE(outcome.standardError.contains(QStringLiteral("ist nicht in UTF-8 geschrieben")))
        << outcome.standardError.toStdString();
}
#endif

// Forms Qt does not take stay ours and are refused as ours are; a Qt option without its value is
// a usage error of its own.
TEST(CommandLine, QtOptionsInFormsQtDoesNotTakeAreRefused)
{
    struct Row {
        QStringList arguments;
        QString message;  // the line after "galaxy-rotation: "; empty: any message
    };
    const std::vector<Row> rows = {
        {{"-style"}, "Nach „-style“ fehlt der Wert."},
        {{"a.galaxie", "--platform"}, "Nach „--platform“ fehlt der Wert."},
        {{"-reverse", "-session"}, "Nach „-session“ fehlt der Wert."},
        {{"-platform=xcb"}, ""},
        {{"-reverse=ja"}, ""},
        {{"---style", "fusion"}, "Die Option „---style“ gibt es nicht."},
        {{"--widgetcounts"}, "Die Option „--widgetcounts“ gibt es nicht."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Shown(row.arguments));
        const CommandLineOutcome outcome = Parse(row.arguments);
        EXPECT_EQ(outcome.exitCode, 2);
        if (!row.message.isEmpty()) {
            EXPECT_EQ(outcome.standardError.toStdString(),
                      ("galaxy-rotation: " + row.message + "\nHilfe: galaxy-rotation --help\n")
                          .toStdString());
        }
    }
    // Help and version still come first.
    EXPECT_EQ(Parse({"--help", "-style"}).exitCode, 0);
    EXPECT_EQ(Parse({"-v", "-platform"}).exitCode, 0);
}

// What is set aside for Qt is what QApplication itself takes out of argv, so that the arguments
// read here are the ones the running program has. -display and -geometry are taken only by X11's
// platform plugin, and are left out here, where the platform is offscreen.
TEST(CommandLine, SetAsideAreTheOptionsQApplicationTakes)
{
    const std::vector<QStringList> lines = {
        {"-platform", "offscreen", "-style", "fusion", "--seed", "5", "stunde.galaxie"},
        {"--platform", "offscreen", "--reverse", "-s", "3", "-z", "2"},
        {"-qwindowtitle", "--seed", "a.galaxie", "-widgetcount"},
        {"--", "-reverse", "a.galaxie"},
        {"-style=fusion", "-stylesheet", "keine.qss", "-stylesheet=auch-keine.qss"},
        {"-qmljsdebugger=port:4711", "-qmljsdebugger", "port:4712"},
        {"-platformpluginpath", "/gibt/es/nicht", "-platformtheme", "keines"},
        {"-plugin", "keines", "-plugin", "auch-keines"},
        {"-qwindowgeometry", "640x480+10+10", "-qwindowicon", "keines.png"},
        {"-session", "abc_1", "b.galaxie"},
        // Not Qt's forms: they stay, and are refused as unknown.
        {"-platform=offscreen", "-reverse=1", "---style", "fusion"},
    };
    for (const QStringList& line : lines) {
        SCOPED_TRACE(Shown(line));
        QStringList arguments = line;
        arguments.prepend(QStringLiteral("galaxy-rotation"));
        std::vector<QByteArray> bytes;
        for (const QString& argument : arguments) bytes.push_back(argument.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& argument : bytes) argv.push_back(argument.data());
        argv.push_back(nullptr);
        int argc = static_cast<int>(arguments.size());

        const QtOptionsSplit split = SplitOffQtOptions(arguments);
        QApplication app(argc, argv.data());
        QStringList leftByQt;
        for (int i = 0; i < argc; ++i) leftByQt << QString::fromLocal8Bit(argv[i]);
        EXPECT_EQ(split.remaining, leftByQt)
            << "set aside here: " << Shown(split.qt) << "\nleft by Qt: " << Shown(leftByQt);
        EXPECT_EQ(split.remaining.size() + split.qt.size(), arguments.size());
        EXPECT_TRUE(split.missingValue.isEmpty());
    }
}

QString HelpText()
{
    return Parse({"--help"}).standardOutput;
}

TEST(CommandLine, HelpIsGermanAndListsEveryOptionWithItsDescription)
{
    const QString help = HelpText();
    for (const char* heading : {"\nOptionen:\n", "\nArgumente:\n", "\nBeispiele:\n"}) {
        EXPECT_TRUE(help.contains(QString::fromUtf8(heading))) << heading;
    }
    // QCommandLineParser's own words, which would show that its English text slipped through.
    for (const char* english : {"Usage", "Options", "Arguments", "Displays", "options]",
                                "executable_name"}) {
        EXPECT_FALSE(help.contains(QString::fromUtf8(english))) << english;
    }
    // Each entry on a line of its own, followed by a German description.
    for (const char* entry : {"-s, --seed <Startwert>", "-h, --help", "-v, --version",
                              "Sitzungsdatei", "galaxy-rotation --seed 2026",
                              "galaxy-rotation stunde.galaxie"}) {
        const QRegularExpression line(
            QStringLiteral("\n  %1 +[A-ZÄÖÜ][^\n]+\\.\n").arg(QRegularExpression::escape(entry)));
        EXPECT_TRUE(line.match(help).hasMatch()) << entry;
    }
    EXPECT_TRUE(help.contains("Öffnet")) << "umlauts lost";
    // Readable in a terminal of the classic width.
    for (const QString& line : help.split(QLatin1Char('\n'))) {
        EXPECT_LE(line.size(), 80) << line.toStdString();
    }
}

// The help and the messages speak the run's language; English has its own words for every
// part, and keeps to the terminal's width as German does.
TEST(CommandLine, HelpAndMessagesAreInTheRunsLanguage)
{
    struct Row {
        Language language;
        const char* desktop;
        const char* usage;      // the help's first line
        const char* heading;    // of the option list
        const char* badSeed;    // the message for --seed 12x
        const char* helpHint;   // the line after a message
        const char* missing;    // the message for a --seed without value
    };
    const Row rows[] = {
        {Language::German, "de_DE", "Aufruf: galaxy-rotation [Optionen] [Sitzungsdatei]\n", "\nOptionen:\n",
         "Der Startwert „12x“ ist keine ganze Zahl von 0 bis 2147483647.", "Hilfe: galaxy-rotation --help",
         "Nach „--seed“ fehlt der Startwert."},
        {Language::English, "en_GB", "Usage: galaxy-rotation [options] [session-file]\n", "\nOptions:\n",
         "The seed “12x” is not a whole number from 0 to 2147483647.", "Help: galaxy-rotation --help",
         "“--seed” must be followed by the seed."},
    };
    int argc = 1;
    char name[] = "galaxy-rotation";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.desktop);
        const ProgramLanguage language(row.language, QLocale(QString::fromLatin1(row.desktop)));
        const QString help = Parse({"--help"}).standardOutput;
        EXPECT_TRUE(help.startsWith(QString::fromUtf8(row.usage))) << help.toStdString();
        EXPECT_TRUE(help.contains(QString::fromUtf8(row.heading))) << help.toStdString();
        for (const QString& line : help.split(QLatin1Char('\n'))) {
            EXPECT_LE(line.size(), 80) << line.toStdString();
        }
        EXPECT_EQ(Parse({"--seed", "12x"}).standardError,
                  QStringLiteral("galaxy-rotation: %1\n%2\n")
                      .arg(QString::fromUtf8(row.badSeed), QString::fromUtf8(row.helpHint)));
        EXPECT_TRUE(Parse({"--seed"}).standardError.contains(QString::fromUtf8(row.missing)))
            << Parse({"--seed"}).standardError.toStdString();
        // Every example the help gives, in either language, starts the program.
        const QString examples = help.section(QStringLiteral(":\n"), -1);
        for (const QString& line : examples.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            SCOPED_TRACE(line.toStdString());
            const QStringList command =
                line.trimmed().section(QStringLiteral("  "), 0, 0).split(QLatin1Char(' '));
            ASSERT_EQ(command.constFirst(), QStringLiteral("galaxy-rotation"));
            EXPECT_FALSE(ParseCommandLine(command).exitCode.has_value());
        }
    }
}

// Whatever option the help names, the parser takes; whatever example it gives, starts the program.
TEST(CommandLine, EveryOptionAndExampleInTheHelpIsAccepted)
{
    const QString help = HelpText();
    const QRegularExpression optionName(QStringLiteral("(?:^|[\\s,])(--?[A-Za-z][\\w-]*)"));
    QStringList named;
    for (const QRegularExpressionMatch& match : optionName.globalMatch(help)) {
        named << match.captured(1);
    }
    named.removeDuplicates();
    for (const char* option : {"-s", "--seed", "-h", "--help", "-v", "--version"}) {
        EXPECT_TRUE(named.contains(QString::fromUtf8(option))) << option;
    }
    for (const QString& option : named) {
        SCOPED_TRACE(option.toStdString());
        // A value for the options that take one; those that take none stop first.
        const char* value = option == QLatin1String("--language") ? "en" : "1";
        EXPECT_NE(Parse({option, value}).exitCode, 2);
    }

    const QString examples = help.section(QStringLiteral("\nBeispiele:\n"), 1);
    const QStringList lines = examples.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        // The command is the part before the column of descriptions.
        const QStringList command =
            line.trimmed().section(QStringLiteral("  "), 0, 0).split(QLatin1Char(' '));
        ASSERT_EQ(command.constFirst(), QStringLiteral("galaxy-rotation"));
        const CommandLineOutcome outcome = ParseCommandLine(command);
        EXPECT_FALSE(outcome.exitCode.has_value()) << outcome.standardError.toStdString();
    }
}

} // namespace
} // namespace galaxy
