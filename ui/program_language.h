#pragma once
// The language the program speaks: German or English, for the whole run. It follows the desktop
// (German where the desktop's language is German, English everywhere else) unless the user chose
// one in "Ansicht → Sprache" (which counts from the next start) or with --language (for the run
// it starts). In German numbers are written as the user's regional settings write them (a comma
// on a German desktop); in English as English writes them, with a decimal point, and the CSV
// with it takes a comma between its fields.
// Texts are written in German; English comes from the translation built into the program, Qt's
// own dialogs from Qt's translations, built in beside it.

#include <memory>
#include <optional>

#include <QLocale>
#include <QSettings>
#include <QString>
#include <QStringList>

class QTranslator;

namespace galaxy {

enum class Language { German, English };

// "de" and "en", as --language and the settings write them.
QString LanguageCode(Language language);
std::optional<Language> LanguageFromCode(const QString& code);

// German for a desktop that shows its texts in German (de_DE, de_AT, de_CH...), English for any
// other.
Language DesktopLanguage(const QLocale& desktop);

// The user's choice kept in the settings ("Ansicht/Sprache"); none follows the desktop. An entry
// the program does not know counts as none.
std::optional<Language> LoadLanguageChoice(const QSettings& settings);
void SaveLanguageChoice(QSettings& settings, std::optional<Language> choice);

// The value of --language in `arguments` when written once and known; read before the command
// line is parsed, so that its own messages (--help, a mistyped option) are in that language.
std::optional<Language> LanguageFromArguments(const QStringList& arguments);

// What this run speaks: the command line's choice, else the kept one, else the desktop's.
Language LanguageForRun(std::optional<Language> commandLine, std::optional<Language> kept,
                        const QLocale& desktop);

// The locale numbers are written in: in German the desktop's own (whatever its language); in
// English the desktop's where it is an English one (en_US, en_GB...), else the United Kingdom's.
QLocale NumberLocaleFor(Language language, const QLocale& desktop);

// The language of the run: the one a ProgramLanguage put in force, else German.
Language RunningLanguage();

// The run's language, in force while it lives: the program's and Qt's translations installed,
// the number locale made the default, and the Qt-free core's texts looked up here too. Needs a
// QCoreApplication; one at a time.
class ProgramLanguage {
public:
    ProgramLanguage(Language language, const QLocale& desktop);
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    Language Current() const { return language_; }

private:
    Language language_;
    QLocale previousDefault_;
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> qt_;
};

} // namespace galaxy
