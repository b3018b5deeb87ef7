// The messages of the core and of the file formats in both languages, through the translation
// built into the program: each case's German as it always was beside its English, where numbers
// take a decimal point and values English quotation marks; the CSV's header and separators in
// each language; and a session file that is the same whichever language saved it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "basics/physics.h"
#include "basics/run_error.h"
#include "measure/measurement_csv.h"
#include "measure/measurement_format.h"
#include "measure/measurement_log.h"
#include "riddle/riddle_code.h"
#include "session/atomic_save.h"
#include "session/program_settings.h"
#include "session/session.h"
#include "session/session_file.h"
#include "ui/program_language.h"
#include "widgets/user_locale.h"
#include "possible_measurement.h"

namespace galaxy {
namespace {

// The translations are looked up through the application's translators.
class BothLanguages : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the tests share one application object. Qt
    // allows only one QCoreApplication at a time, so a test here must not create another.
    static void SetUpTestSuite()
    {
        // QCoreApplication takes argc by reference and keeps using argv, so both must live as long
        // as the application. As plain locals they would be gone once this function returns. The
        // name is an array because argv needs writable characters.
        static int argc = 1;
        static char name[] = "english_messages_test";
        static char* argv[] = {name, nullptr};
        app_ = new QCoreApplication(argc, argv);
    }
    static void TearDownTestSuite()
    {
        delete app_;
        app_ = nullptr;
    }

    // What `make` gives while `language` is in force, on a German desktop.
    template <class Make>
    static auto In(Language language, const Make& make)
    {
        // The guard needs a name: it then lives until make() has returned, while an unnamed
        // temporary would be destroyed before make() runs. Since auto returns by value, the result
        // outlives the guard and can be compared under another language.
        const ProgramLanguage in(language, QLocale(QStringLiteral("de_DE")));
        return make();
    }

private:
    static QCoreApplication* app_;
};

// Null except between SetUpTestSuite and TearDownTestSuite.
QCoreApplication* BothLanguages::app_ = nullptr;

// A valid lesson in measuring mode with four measurements.
Session FourMeasurements()
{
    Session s;
    s.seed = 4711;
    s.measuring = true;
    // The lesson must stay valid, because the helpers below damage one thing and expect the
    // message to name just that. The points run from the corner (0, 0) to (301, 300), and the
    // third one has an acceleration of exactly zero.
    s.measurements = {At(400, 300, 1.8e-10), At(0, 0, 3.25e-11), At(599, 600, 0.0),
                      At(301, 300, 4.4e-9)};
    return s;
}

// Gives the message for a lesson after one damage. Each call starts from a fresh lesson, so
// damages never add up. An undetected damage yields "(no problem)", which then shows in the failed
// expectation.
std::string Problem(const std::function<void(Session&)>& damage)
{
    Session s = FourMeasurements();
    damage(s);
    return SessionProblem(s).value_or("(no problem)");
}

// The session file of FourMeasurements with one entry changed.
QByteArray Edited(const std::function<void(QJsonObject&)>& edit)
{
    // Editing the JSON rather than the Session allows entries of the wrong kind, such as a text
    // for x or a fraction for a slider.
    QJsonObject root = SessionJsonObject(FourMeasurements());
    edit(root);
    return QJsonDocument(root).toJson();
}

// Gives the text with which the bytes are refused, or "(read)" if they were accepted, so that a
// wrongly accepted file fails with a readable text instead of an exception from std::get.
std::string Refusal(const QByteArray& bytes)
{
    const auto read = SessionFromJson(bytes);
    return std::holds_alternative<QString>(read) ? std::get<QString>(read).toStdString() : "(read)";
}

// Catches RunError alone; any other exception goes on to the test framework and fails the test.
std::string Thrown(const std::function<void()>& action)
{
    try {
        action();
    } catch (const RunError& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

TEST_F(BothLanguages, EveryMessageReadsAsBeforeInGermanAndWithEnglishNumbersInEnglish)
{
    // Declared before the cases because their lambdas hold a reference to it. The folder and its
    // contents are removed when the test ends.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case {
        const char* what;
        // A function and not a finished text: the message must be built while the language under
        // test is in force, and it is built once for each language.
        std::function<std::string()> message;
        // Both texts are fragments searched for within the message, so parts that vary between
        // runs, such as the temporary folder's path, can be left out.
        const char* german;
        const char* english;
    };
    const std::vector<Case> cases{
        {"a speed no disc can have",
         [] { return Problem([](Session& s) { s.measurements[0].speed = kSpeedOfLightKmPerS; }); },
         "Messung 1: Geschwindigkeit 299792,458 km/s ist nicht kleiner als die "
         "Lichtgeschwindigkeit (299792,458 km/s)",
         "Measurement 1: Speed 299792.458 km/s is not less than the speed of light "
         "(299792.458 km/s)"},
        {"a slider named in the language",
         [] { return Problem([](Session& s) { s.densityPosition = -1; }); },
         "Dichteregler: Stellung -1 liegt außerhalb von 0 bis 400",
         "Density slider: position -1 lies outside 0 to 400"},
        {"a number that is none",
         [] { return Problem([](Session& s) { s.measurements[0].radius = std::nan(""); }); },
         "Messung 1: Abstand keine Zahl (NaN) m passt nicht zum Bildpunkt (400, 300)",
         "Measurement 1: Distance not a number (NaN) m does not match Pixel (400, 300)"},
        {"the largest pull, rounded for the message",
         [] {
             return Problem([](Session& s) {
                 // The limit depends on the radius, so it is read before the measurement is
                 // replaced by one at the same pixel with twice that pull. The message quotes the
                 // limit, not the doubled value.
                 const double largest = LargestPossibleAcceleration(s.measurements[0].radius);
                 s.measurements[0] = At(400, 300, 2 * largest);
             });
         },
         "(höchstens 4,05E-7 m/s²)", "(at most 4.05E-7 m/s²)"},
        {"a fraction where a whole number belongs",
         [] {
             return Refusal(Edited([](QJsonObject& o) {
                 // toObject() returns a copy, so the changed object has to be assigned back to the
                 // root or the edit would be lost.
                 QJsonObject sliders = o[u"sliders"].toObject();
                 sliders[u"density"] = 130.5;
                 o[u"sliders"] = sliders;
             }));
         },
         "Der Eintrag „sliders.density“ muss eine ganze Zahl sein, nicht 130,5",
         "The entry “sliders.density” must be a whole number, not 130.5"},
        {"a seed out of range",
         [] {
             return Refusal(Edited([](QJsonObject& o) {
                 // Replaces the whole disc entry, leaving the seed as its one member. The upper
                 // bound in the message, 4294967295, is the largest unsigned 32-bit number.
                 o[u"disc"] = QJsonObject{{QStringLiteral("seed"), -1.5e3}};
             }));
         },
         "Der Eintrag „disc.seed“ liegt mit -1500 außerhalb von 0 bis 4294967295",
         "The entry “disc.seed” is -1500, outside 0 to 4294967295"},
        {"a measurement's entry",
         [] {
             return Refusal(Edited([](QJsonObject& o) {
                 // Array and object are both copies, so the change is written back in two steps:
                 // object into list, then list into root. Index 1 counts from zero and appears as
                 // measurement 2 in the message.
                 QJsonArray list = o[u"measurements"].toArray();
                 QJsonObject second = list[1].toObject();
                 second[u"x"] = QStringLiteral("7");
                 list[1] = second;
                 o[u"measurements"] = list;
             }));
         },
         "Messung 2: Der Eintrag „x“ muss eine ganze Zahl sein",
         "Measurement 2: The entry “x” must be a whole number"},
        {"where the parser stopped",
         [] { return Refusal("{\"format\" \"galaxy-rotation-session\"}"); },
         "Die Datei ist kein gültiges JSON: ein Doppelpunkt fehlt (bei Byte 11)",
         "The file is not valid JSON: a colon is missing (at byte 11)"},
        {"a file that is not there",
         [&folder] {
             const auto read = ReadSessionFile(folder.filePath(QStringLiteral("fehlt.galaxie")));
             return std::get<QString>(read).toStdString();
         },
         "Die Sitzung „fehlt.galaxie“ kann nicht geöffnet werden: Die Datei gibt es nicht (mehr).",
         "The session “fehlt.galaxie” cannot be opened: The file does not exist (any more)."},
        {"a save into a folder that is not there",
         [&folder] {
             // The subfolder "weg" is never created, so the save fails in both languages. The
             // expected texts stop at the opening quotation mark because the folder's path differs
             // from run to run.
             const QString path = folder.filePath(QStringLiteral("weg/x.csv"));
             return SaveAtomically(path, "1").value_or(QStringLiteral("(saved)")).toStdString();
         },
         "Die Datei „x.csv“ konnte nicht gespeichert werden: der Ordner „",
         "The file “x.csv” could not be saved: the folder “"},
        {"settings that are a folder",
         [&folder] {
             // Passes the folder's own path where a settings file is expected.
             const ProgramSettings settings(folder.path());
             return settings.Problem().value_or(QStringLiteral("(read)")).toStdString();
         },
         "werden nicht gelesen und nicht überschrieben: Das ist ein Ordner, keine Datei. Das "
         "Programm beginnt mit seinen Voreinstellungen.",
         "are neither read nor overwritten: This is a folder, not a file. The program starts "
         "with its default settings."},
        {"a character no code has", [] { return ReadRiddleCode("BM42ND#Y").problem; },
         "Das Zeichen „#“ kommt in keinem Code vor",
         "The character “#” does not occur in any code"},
        {"a riddle's code cut short", [] { return ReadRiddleCode("BM42NDV").problem; },
         "Der Code muss 8 Zeichen haben, dieser hat 7.",
         "The code must have 8 characters; this one has 7."},
        {"a riddle's verdict", [] { return JudgeRiddleEstimate(1.0, 2.0, 1.2, 2.0).grade; }, "Gut",
         "Good"},
        {"the log full", [] { return std::string(MeasurementLogFull().what()); },
         "Es können höchstens 500 Messpunkte aufgenommen werden.",
         "At most 500 data points can be recorded."},
        {"a value out of range, with its quantity",
         [] { return Thrown([] { RotationChartPoint(-0.5, 1.0); }); },
         "Ungültiger Wert für den Radius des Messpunkts (m): -0,5 (erlaubt: endliche Zahl ab 0)",
         "Invalid value for the radius of the data point (m): -0.5 (allowed: finite number "
         "from 0)"},
        {"a range with fractions",
         [] {
             // The quantity is passed in German even when English is in force; the English message
             // must still name it in English. The value 2.5 lies above the upper bound 1.5.
             return Thrown([] { RequireWithin(2.5, -0.25, 1.5, "die Höhe der Dichtevorschau"); });
         },
         "Ungültiger Wert für die Höhe der Dichtevorschau: 2,5 (erlaubt: -0,25 bis 1,5)",
         "Invalid value for the height of the density preview: 2.5 (allowed: -0.25 to 1.5)"},
    };
    for (const Case& c : cases) {
        const std::string german = In(Language::German, c.message);
        const std::string english = In(Language::English, c.message);
        // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the output
        // shows the whole message beside the case's name.
        EXPECT_NE(german.find(c.german), std::string::npos) << c.what << ": " << german;
        EXPECT_NE(english.find(c.english), std::string::npos) << c.what << ": " << english;
    }
}

std::vector<Measurement> TwoMeasurements()
{
    Measurement a;
    // Multiplying by 0.5 or 2 is exact in binary, so dividing by the same constant gives back
    // exactly 0.5 and 2 for the kpc column.
    a.radius = 0.5 * kMetresPerKpc;
    a.acceleration = 1.5e-10;
    a.speed = 220.25;
    Measurement b;
    b.radius = 2 * kMetresPerKpc;
    // In doubles this sum is 0.30000000000000004, not 0.3. The CSV must show all 17 digits, so a
    // writer that rounds fails here.
    b.acceleration = 0.1 + 0.2;
    b.speed = 0.0;
    return {a, b};
}

TEST_F(BothLanguages, TheCsvSpeaksTheLanguageWithTheSeparatorsItsSpreadsheetsExpect)
{
    struct Case {
        Language language;
        const char* desktop;
        const char* csv;
    };
    // German separates fields with semicolons because the comma is its decimal sign. English on a
    // German desktop must give the same bytes as on an American one. Each text starts with the
    // UTF-8 byte order mark; its last hex escape ends before the N, which is no hex digit, whereas
    // a header starting with A to F would be swallowed by it.
    const std::vector<Case> cases{
        {Language::German, "de_DE",
         "\xEF\xBB\xBFNr;Abstand (kpc);GravKraft (N);v-Rot (km/s)\r\n"
         "1;0,5;1,5E-10;220,25\r\n2;2;0,30000000000000004;0\r\n"},
        {Language::English, "de_DE",
         "\xEF\xBB\xBFNo.,Radius (kpc),Grav. force (N),v-rot (km/s)\r\n"
         "1,0.5,1.5E-10,220.25\r\n2,2,0.30000000000000004,0\r\n"},
        {Language::English, "en_US",
         "\xEF\xBB\xBFNo.,Radius (kpc),Grav. force (N),v-rot (km/s)\r\n"
         "1,0.5,1.5E-10,220.25\r\n2,2,0.30000000000000004,0\r\n"},
    };
    for (const Case& c : cases) {
        // Must be in force for both calls below, the table and the separator. It ends with each
        // pass, before the next language is set.
        const ProgramLanguage in(c.language, QLocale(QString::fromLatin1(c.desktop)));
        // As the window writes it: with the separator of the run's number locale.
        EXPECT_EQ(MeasurementCsv(TwoMeasurements(), UserDecimalSeparator()), c.csv) << c.desktop;
    }
}

TEST_F(BothLanguages, TheTableHeadsItsColumnsInTheLanguage)
{
    const auto headings = [] {
        return std::vector<std::string>{MeasurementHeading(0), MeasurementHeading(1),
                                        MeasurementHeading(2)};
    };
    // The extra parentheses keep the preprocessor from splitting the list at its commas into
    // several macro arguments.
    EXPECT_EQ(In(Language::German, headings),
              (std::vector<std::string>{"Abstand (kpc)", "GravKraft (N)", "v-Rot (km/s)"}));
    EXPECT_EQ(In(Language::English, headings),
              (std::vector<std::string>{"Radius (kpc)", "Grav. force (N)", "v-rot (km/s)"}));
}

TEST_F(BothLanguages, ASessionFileIsTheSameWhicheverLanguageSavedIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Fills in the optional parts too, with a non-ASCII name and a date in German notation, which
    // must pass through an English save unchanged.
    Session lesson = FourMeasurements();
    lesson.handouts.header.names = "Ada, Émile";
    lesson.handouts.header.date = "5.1.2027";
    lesson.handouts.header.asked = true;
    lesson.handouts.riddle = RiddleState{RiddleCode({4711, 130, 330}), true};
    lesson.comparison.galaxyName = "NGC3198";
    lesson.comparison.upsilonStep = 37;
    // Saves and then reads the raw bytes back from disk. SessionJson is called inside the lambda,
    // so it runs under the language that In sets. The checks are EXPECT because ASSERT contains a
    // plain return, which does not compile in a lambda that returns a value.
    const auto save = [&](const char* name) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        EXPECT_EQ(SaveAtomically(path, SessionJson(lesson)), std::nullopt);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const QByteArray german = In(Language::German, [&] { return save("de.galaxie"); });
    const QByteArray english = In(Language::English, [&] { return save("en.galaxie"); });
    EXPECT_EQ(german, english);
    // And each one opens in the other language as the same lesson.
    const auto open = [&](const char* name) {
        const auto read = ReadSessionFile(folder.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(std::holds_alternative<Session>(read));
        // On a refused file an empty Session is returned, so the comparison below fails instead of
        // std::get throwing.
        return std::holds_alternative<Session>(read) ? std::get<Session>(read) : Session{};
    };
    // Relies on both files having been saved above; each is opened under the language that did not
    // write it.
    EXPECT_EQ(In(Language::English, [&] { return open("de.galaxie"); }), lesson);
    EXPECT_EQ(In(Language::German, [&] { return open("en.galaxie"); }), lesson);
}

} // namespace
} // namespace galaxy
