#include "ui/program.h"

#include <cstdio>

#include <QCoreApplication>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "model/disc_head_start.h"
#include "model/disc_seed.h"
#include "session/atomic_save.h"
#include "session/program_settings.h"
#include "session/recovery_store.h"
#include "ui/application_fonts.h"
#include "ui/command_line.h"
#include "ui/form1.h"
#include "ui/main_window.h"
#include "ui/program_language.h"
#include "ui/recovery_offer.h"
#include "ui/window_keeper.h"
#include "widgets/controls.h"
#include "widgets/error_report.h"
#include "widgets/font_warm_up.h"
#include "widgets/visual_style.h"

#if defined(Q_OS_WIN)
#ifndef NOMINMAX  // MinGW's C++ library defines it already
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace galaxy {

namespace {

// The context of these texts in the translation.
struct ProgramText {
    Q_DECLARE_TR_FUNCTIONS(ProgramText)
};

} // namespace

namespace {

QStringList Arguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

#if defined(Q_OS_WIN)
// A Windows program of the window subsystem starts without a console: the answers to --help
// and --version reach the console it was typed in only once attached to it, in UTF-8 for the
// umlauts. Output sent to a file or a pipe already has its handle and is left alone.
void AttachToStartingConsole()
{
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if ((out == nullptr || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
        SetConsoleOutputCP(CP_UTF8);
    }
}
#endif

void Write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

// The step given on the command line for this run, else the one kept.
ZoomChoice ZoomChoiceFor(const CommandLine& line, const QSettings& settings)
{
    return line.zoomPercent ? ZoomChoice{false, *line.zoomPercent} : LoadZoomChoice(settings);
}

} // namespace

int RunProgram(int argc, char* argv[], const std::function<void(QWidget& window)>& beforeShow)
{
    // Before anything is written: a file size limit makes a save fail with a message instead
    // of ending the program.
    LetWritesBeyondTheSizeLimitFail();
    QApplication::setOrganizationName(QStringLiteral("galaxy-rotation"));
    QApplication::setApplicationName(QStringLiteral("galaxy-rotation"));
    // Looked at before QSettings reads it: a named pipe in its place would hold the start.
    ProgramSettings programSettings(ProgramSettingsPath(QApplication::organizationName(),
                                                        QApplication::applicationName()),
                                    ProgramSettings::Place::Native);
    QSettings& settings = programSettings.Settings();
    const QStringList arguments = Arguments(argc, argv);
    const CommandLineOutcome command = ParseCommandLine(arguments);
    if (command.exitCode) {
#if defined(Q_OS_WIN)
        AttachToStartingConsole();
#endif
        // The answer in the run's language, which Qt looks up only with an application.
        QCoreApplication answering(argc, argv);
        const ProgramLanguage language(
            LanguageForRun(LanguageFromArguments(arguments), LoadLanguageChoice(settings),
                           QLocale::system()),
            QLocale::system());
        const CommandLineOutcome told = ParseCommandLine(arguments);
        Write(stdout, told.standardOutput);
        Write(stderr, told.standardError);
        return *told.exitCode;
    }
    if (programSettings.Problem()) Write(stderr, *programSettings.Problem() + QLatin1Char('\n'));
    // The layout is in pixels and is scaled only by the zoom (ui/zoom.h).
    CountDesktopScaleOnce();
#if defined(Q_OS_WIN)
    // Glyphs drawn by FreeType, as on Linux, not by Windows' GDI: the layout's texts were
    // measured and placed with FreeType's Liberation Sans, pixel for pixel.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    }
#endif
    FontConfigurationWarmUp fonts;
    // The start disc is generated while Qt starts and the window is built.
    RandomStream clock = RandomStream::SeededFromClock();
    const std::uint32_t firstSeed = command.line.seed ? *command.line.seed : DrawDiscSeed(clock);
    DiscHeadStart firstDisc(kSliderStart.density, kSliderStart.scaleLength, firstSeed);
    // The menu bar stays in the window above the layout, also on desktops with a global menu.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    const ZoomChoice zoom = ZoomChoiceFor(command.line, settings);
    PrepareZoomForStart(zoom, settings);
    QApplication app(argc, argv);
    // Before the first text is made; Qt's own dialogs (files, questions) speak it too.
    const ProgramLanguage language(
        LanguageForRun(command.line.language, LoadLanguageChoice(settings), QLocale::system()),
        QLocale::system());
    AddBundledFontsIfMissing(BundledFontFolder());
    InstallFontSubstitutes();
    QApplication::setFont(WindowFont());
    const bool styled = ApplyVisualStyle(app);
    // After the style: setting one gives the widget classes the theme's fonts anew.
    KeepProgramFontWhereThemeFontsUnusable(WindowFont());
    if (!styled) {
        QMessageBox box(QMessageBox::Critical, ProgramText::tr("Fehler"),
                        ProgramText::tr("Der visuelle Stil „Aqua Light Slate“ konnte nicht "
                                       "geladen werden. Das Programm verwendet die "
                                       "Standarddarstellung."),
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    WindowKeeper keeper(firstSeed, &firstDisc, zoom, settings, beforeShow);
    if (programSettings.Problem()) keeper.SettingsNotKept(*programSettings.Problem());
    keeper.Show();
    // Once the window is up, so that the files cost the start nothing: this run claims its own
    // recovery file, opens the session it was given, and the lessons that ended unsaved are
    // read on a thread of their own while the window answers, then offered. The window's first
    // activation has set its start state, which a session opened or a lesson recovered then
    // replaces.
    std::unique_ptr<RecoveryScanner> scanner;
    QTimer::singleShot(0, &keeper.Window(), [&keeper, &scanner, path = command.line.sessionFile] {
        Guarded([&] {
            auto recovery = std::make_unique<RecoveryStore>(DefaultRecoveryFolder());
            const std::optional<QString> problem = recovery->Claim();
            if (problem) Write(stderr, *problem + QLatin1Char('\n'));
            const QString ownPath = recovery->OwnPath();
            KeepLessonSafe(keeper, std::move(recovery), problem);
            if (path) keeper.Window().OpenSession(*path);
            scanner = std::make_unique<RecoveryScanner>(keeper, DefaultRecoveryFolder(), ownPath);
        });
    });
    const int exitCode = app.exec();
    scanner.reset();  // a scan still running is waited for before the window goes
    return exitCode;
}

} // namespace galaxy
