#include "ui/program_language.h"

#include <QCoreApplication>
#include <QTranslator>

#include "basics/shown_text.h"

namespace galaxy {

namespace {

const QString kLanguageKey = QStringLiteral("Ansicht/Sprache");

const QString kFollowTheDesktop = QStringLiteral("desktop");

std::optional<Language> gRunning;

std::string LookUpShownText(const char* context, const char* germanText)
{
    return QCoreApplication::translate(context, germanText).toStdString();
}

// The translations are built into the program (translations/CMakeLists.txt).
std::unique_ptr<QTranslator> LoadedTranslator(const QString& file)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, QStringLiteral(":/translations"))) return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

Language RunningLanguage() { return gRunning.value_or(Language::German); }

QString LanguageCode(Language language)
{
    return language == Language::German ? QStringLiteral("de") : QStringLiteral("en");
}

std::optional<Language> LanguageFromCode(const QString& code)
{
    if (code == QLatin1String("de")) return Language::German;
    if (code == QLatin1String("en")) return Language::English;
    return std::nullopt;
}

Language DesktopLanguage(const QLocale& desktop)
{
    // The language the desktop shows its own texts in, which may differ from how it writes
    // numbers (Windows' display language against its regional format; LC_MESSAGES against
    // LC_NUMERIC): it is the one the user reads.
    const QStringList shown = desktop.uiLanguages();
    const QString first = shown.isEmpty() ? desktop.name() : shown.constFirst();
    return first.startsWith(QLatin1String("de")) ? Language::German : Language::English;
}

std::optional<Language> LoadLanguageChoice(const QSettings& settings)
{
    return LanguageFromCode(settings.value(kLanguageKey).toString());
}

void SaveLanguageChoice(QSettings& settings, std::optional<Language> choice)
{
    // Following the desktop is written out too: removed, the key would let an administrator's
    // preset for all users (HKLM, /etc/xdg) decide again.
    settings.setValue(kLanguageKey, choice ? LanguageCode(*choice) : kFollowTheDesktop);
}

std::optional<Language> LanguageFromArguments(const QStringList& arguments)
{
    std::optional<Language> found;
    int written = 0;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--")) break;
        QString value;
        if (a == QLatin1String("--language")) {
            if (i + 1 < arguments.size()) value = arguments[++i];
        } else if (a.startsWith(QLatin1String("--language="))) {
            value = a.mid(11);
        } else {
            continue;
        }
        ++written;
        found = LanguageFromCode(value);
    }
    return written == 1 ? found : std::nullopt;
}

Language LanguageForRun(std::optional<Language> commandLine, std::optional<Language> kept,
                        const QLocale& desktop)
{
    if (commandLine) return *commandLine;
    if (kept) return *kept;
    return DesktopLanguage(desktop);
}

QLocale NumberLocaleFor(Language language, const QLocale& desktop)
{
    if (language == Language::German || desktop.language() == QLocale::English) {
        return desktop;
    }
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

ProgramLanguage::ProgramLanguage(Language language, const QLocale& desktop)
    : language_(language), previousDefault_(QLocale())
{
    gRunning = language;
    const QLocale numbers = NumberLocaleFor(language, desktop);
    QLocale::setDefault(numbers);
    // German is the language the texts are written in: it needs no translation of our own.
    if (language == Language::English) {
        program_ = LoadedTranslator(QStringLiteral("galaxy-rotation_en"));
        qt_ = LoadedTranslator(QStringLiteral("qtbase_en"));
    } else {
        qt_ = LoadedTranslator(QStringLiteral("qtbase_de"));
    }
    // The core's messages write numbers as the language does, whatever the desktop's locale.
    if (language == Language::English) {
        InstallShownTextLookup(&LookUpShownText, '.');
    } else {
        InstallShownTextLookup(nullptr, ',');
    }
}

ProgramLanguage::~ProgramLanguage()
{
    InstallShownTextLookup(nullptr, ',');
    gRunning.reset();
    if (program_) QCoreApplication::removeTranslator(program_.get());
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    QLocale::setDefault(previousDefault_);
}

} // namespace galaxy
