// Saved lessons: what SessionProblem refuses, the session file read and written (every refusal
// with its own phrase, doubles kept bit for bit, thousands of damaged files), reading from disc,
// and saving without ever leaving a half-written file.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

// The tests of permissions and of a full disc run in child processes with POSIX users and
// limits; Windows has neither, and its edition runs the others.
#if !defined(_WIN32)
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "basics/physics.h"
#include "measure/force_sum.h"
#include "measure/measurement_log.h"
#include "model/disc_seed.h"
#include "session/atomic_save.h"
#include "session/session.h"
#include "session/session_file.h"

namespace galaxy {
namespace {

SessionMeasurement At(int x, int y, double acceleration, double speed)
{
    return {x, y, ProbeRadiusAt(x, y), acceleration, speed};
}

// Every field off its default.
Session FullSession()
{
    Session s;
    s.seed = 4711;
    s.discDensityPosition = 250;
    s.discScaleLengthPosition = 410;
    s.rotationVertical = -35;
    s.rotationHorizontal = 170;
    s.densityPosition = 12;
    s.scaleLengthPosition = 599;
    s.curveDensityPosition = 77;
    s.curveScalePosition = 451;
    s.cubeVisible = false;
    s.measuring = true;
    s.fittingPanelOpen = true;
    s.infoBoxOpen = true;
    s.measurements = {At(400, 300, 1.8e-10, 210.5), At(0, 0, 3.25e-11, 187.25),
                      At(599, 600, 0.0, 0.0), At(301, 300, 4.4e-9, 12.75)};
    return s;
}

// A lesson of twenty presses spread over the view, for the damaged-file test.
Session TwentyMeasurements()
{
    Session s = FullSession();
    s.measurements.clear();
    for (int i = 0; i < 20; ++i) {
        s.measurements.push_back(At(17 + 29 * i, 590 - 23 * i, 1.234567890123e-10 * (i + 1),
                                    98.76543210987654 + 7.5 * i));
    }
    return s;
}

// A press alone, with no results.
SessionMeasurement Press(int x, int y) { return {x, y, 0.0, 0.0, 0.0}; }

std::string Text(const QString& s) { return s.toStdString(); }

QString Problem(const std::variant<Session, QString>& result)
{
    return std::holds_alternative<QString>(result) ? std::get<QString>(result) : QString();
}

// ------------------------------------------------------------------------------------------------
// SessionProblem

TEST(SessionProblem, AcceptsTheLimitsOfEveryRange)
{
    std::vector<Session> valid{Session{}, FullSession()};
    Session low = FullSession();
    low.seed = 0;
    low.discDensityPosition = low.densityPosition = 0;
    low.discScaleLengthPosition = low.scaleLengthPosition = 100;
    low.rotationVertical = low.rotationHorizontal = -180;
    low.curveDensityPosition = low.curveScalePosition = 0;
    valid.push_back(low);
    Session high = FullSession();
    high.seed = kLargestDiscSeed;
    high.discDensityPosition = high.densityPosition = 400;
    high.discScaleLengthPosition = high.scaleLengthPosition = 600;
    high.rotationVertical = high.rotationHorizontal = 180;
    high.curveDensityPosition = 400;
    high.curveScalePosition = 600;
    high.measurements.assign(kMeasurementCapacity,
                             At(599, 0, 1e300, std::nextafter(kSpeedOfLightKmPerS, 0.0)));
    valid.push_back(high);
    Session panelClosed = FullSession();
    panelClosed.fittingPanelOpen = false;
    panelClosed.measurements.clear();
    valid.push_back(panelClosed);
    for (const Session& s : valid) {
        EXPECT_EQ(SessionProblem(s), std::nullopt);
    }
}

TEST(SessionProblem, NamesTheFirstThingTheWindowCouldNotShow)
{
    struct Case {
        const char* fragment;
        std::function<void(Session&)> damage;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases{
        {"Startwert der Scheibe: 2147483648 liegt über",
         [](Session& s) { s.seed = kLargestDiscSeed + 1u; }},
        {"Dichteregler bei der Erzeugung der Scheibe: Stellung 401 liegt außerhalb von 0 bis 400",
         [](Session& s) { s.discDensityPosition = 401; }},
        {"Skalenlängenregler bei der Erzeugung der Scheibe: Stellung 99 liegt außerhalb von 100 "
         "bis 600",
         [](Session& s) { s.discScaleLengthPosition = 99; }},
        {"Drehregler senkrecht: Stellung -181", [](Session& s) { s.rotationVertical = -181; }},
        {"Drehregler waagrecht: Stellung 181", [](Session& s) { s.rotationHorizontal = 181; }},
        {"Dichteregler: Stellung -1", [](Session& s) { s.densityPosition = -1; }},
        {"Skalenlängenregler: Stellung 601", [](Session& s) { s.scaleLengthPosition = 601; }},
        {"Dichteregler der Anpassung: Stellung 401",
         [](Session& s) { s.curveDensityPosition = 401; }},
        {"Skalenregler der Anpassung: Stellung 601 liegt außerhalb von 0 bis 600",
         [](Session& s) { s.curveScalePosition = 601; }},
        {"501 Messungen, höchstens 500",
         [](Session& s) { s.measurements.assign(501, At(1, 1, 0, 0)); }},
        {"Messungen gibt es nur im Messmodus",
         [](Session& s) {
             s.measuring = false;
             s.fittingPanelOpen = false;
         }},
        {"Die Anpassung kann nur im Messmodus geöffnet sein",
         [](Session& s) {
             s.measuring = false;
             s.measurements.clear();
         }},
        {"Messung 3: Bildpunkt (600, 40) liegt außerhalb der Ansicht",
         [](Session& s) { s.measurements[2] = Press(600, 40); }},
        {"Messung 1: Bildpunkt (5, 601) liegt außerhalb",
         [](Session& s) { s.measurements[0] = Press(5, 601); }},
        {"Messung 2: Bildpunkt (-1, 5) liegt außerhalb",
         [](Session& s) { s.measurements[1] = Press(-1, 5); }},
        {"Messung 2: Bildpunkt (5, -1) liegt außerhalb",
         [](Session& s) { s.measurements[1] = Press(5, -1); }},
        {"Messung 2: Bildpunkt (2147483647, 5) liegt außerhalb",
         [](Session& s) { s.measurements[1] = Press(2147483647, 5); }},
        {"Messung 4: Bildpunkt (300, 300) ist der Mittelpunkt",
         [](Session& s) { s.measurements[3] = Press(300, 300); }},
        {" m passt nicht zum Bildpunkt (400, 300)",
         [](Session& s) {
             s.measurements[0].radius = std::nextafter(s.measurements[0].radius, 0.0);
         }},
        {"Messung 1: Abstand keine Zahl (NaN) m passt nicht zum Bildpunkt (400, 300)",
         [nan](Session& s) { s.measurements[0].radius = nan; }},
        {"Messung 2: Beschleunigung -1E-300 m/s² ist keine endliche Zahl ab 0",
         [](Session& s) { s.measurements[1].acceleration = -1e-300; }},
        {"Messung 2: Beschleunigung unendlich",
         [inf](Session& s) { s.measurements[1].acceleration = inf; }},
        {"Messung 2: Beschleunigung keine Zahl (NaN)",
         [nan](Session& s) { s.measurements[1].acceleration = nan; }},
        {"Messung 4: Geschwindigkeit -1 km/s ist keine endliche Zahl ab 0",
         [](Session& s) { s.measurements[3].speed = -1; }},
        {"Messung 4: Geschwindigkeit keine Zahl (NaN)",
         [nan](Session& s) { s.measurements[3].speed = nan; }},
        {"Messung 4: Geschwindigkeit unendlich",
         [inf](Session& s) { s.measurements[3].speed = inf; }},
        {"Messung 4: Geschwindigkeit 299792,458 km/s ist nicht kleiner als die "
         "Lichtgeschwindigkeit",
         [](Session& s) { s.measurements[3].speed = kSpeedOfLightKmPerS; }},
    };
    for (const Case& c : cases) {
        Session s = FullSession();
        c.damage(s);
        const auto problem = SessionProblem(s);
        ASSERT_TRUE(problem.has_value()) << c.fragment;
        EXPECT_NE(problem->find(c.fragment), std::string::npos) << *problem;
    }
}

// ------------------------------------------------------------------------------------------------
// The file's content

TEST(SessionFile, RoundTripKeepsEveryFieldUnderTheDocumentedKeys)
{
    const Session s = FullSession();
    const QByteArray json = SessionJson(s);
    const auto back = SessionFromJson(json);
    ASSERT_TRUE(std::holds_alternative<Session>(back)) << Text(Problem(back));
    EXPECT_EQ(std::get<Session>(back), s);

    // The keys a teacher reads and another program may write.
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    EXPECT_EQ(root[u"format"].toString(), QStringLiteral("galaxy-rotation-session"));
    EXPECT_EQ(root[u"version"].toInt(), 1);
    EXPECT_EQ(root[u"disc"][u"seed"].toInt(), 4711);
    EXPECT_EQ(root[u"disc"][u"densityPosition"].toInt(), 250);
    EXPECT_EQ(root[u"disc"][u"scaleLengthPosition"].toInt(), 410);
    EXPECT_EQ(root[u"sliders"][u"rotationVertical"].toInt(), -35);
    EXPECT_EQ(root[u"sliders"][u"rotationHorizontal"].toInt(), 170);
    EXPECT_EQ(root[u"sliders"][u"density"].toInt(), 12);
    EXPECT_EQ(root[u"sliders"][u"scaleLength"].toInt(), 599);
    EXPECT_EQ(root[u"sliders"][u"curveDensity"].toInt(), 77);
    EXPECT_EQ(root[u"sliders"][u"curveScale"].toInt(), 451);
    EXPECT_EQ(root[u"cubeVisible"], QJsonValue(false));
    EXPECT_EQ(root[u"mode"].toString(), QStringLiteral("measuring"));
    EXPECT_EQ(root[u"fittingPanelOpen"], QJsonValue(true));
    EXPECT_EQ(root[u"infoBoxOpen"], QJsonValue(true));
    const QJsonObject second = root[u"measurements"].toArray().at(1).toObject();
    EXPECT_EQ(second[u"x"].toInt(), 0);
    EXPECT_EQ(second[u"y"].toInt(), 0);
    EXPECT_EQ(second[u"radius"].toDouble(), ProbeRadiusAt(0, 0));
    EXPECT_EQ(second[u"acceleration"].toDouble(), 3.25e-11);
    EXPECT_EQ(second[u"speed"].toDouble(), 187.25);
    EXPECT_TRUE(json.contains("\n    \"disc\": {\n")) << "indented for people to read";

    Session threeD;
    threeD.seed = kLargestDiscSeed;
    EXPECT_EQ(QJsonDocument::fromJson(SessionJson(threeD)).object()[u"mode"].toString(),
              QStringLiteral("3d"));
    EXPECT_EQ(SessionFromJson(SessionJson(threeD)), (std::variant<Session, QString>(threeD)));
}

TEST(SessionFile, UnknownKeysAreSkipped)
{
    QJsonObject root = QJsonDocument::fromJson(SessionJson(FullSession())).object();
    root[u"teacher"] = QStringLiteral("Frau Keller");
    QJsonObject disc = root[u"disc"].toObject();
    disc[u"generator"] = 2;
    root[u"disc"] = disc;
    QJsonArray measurements = root[u"measurements"].toArray();
    QJsonObject first = measurements[0].toObject();
    first[u"note"] = QJsonObject{{QStringLiteral("colour"), QStringLiteral("rot")}};
    measurements[0] = first;
    root[u"measurements"] = measurements;
    const auto back = SessionFromJson(QJsonDocument(root).toJson());
    ASSERT_TRUE(std::holds_alternative<Session>(back)) << Text(Problem(back));
    EXPECT_EQ(std::get<Session>(back), FullSession());
}

TEST(SessionFile, DoublesComeBackBitForBit)
{
    Session s = FullSession();
    s.measurements.clear();
    // Shortest texts of 17 digits, the smallest subnormal, the largest subnormal, the smallest
    // normal, a tenth and its sums, and a speed just under light's.
    const std::vector<std::pair<double, double>> awkward{
        {0.1, 0.30000000000000004},          {1e-300, std::nextafter(kSpeedOfLightKmPerS, 0.0)},
        {5e-324, 1.2345678901234567},        {2.2250738585072009e-308, 2.2250738585072014e-308},
        {1.7976931348623157e308, 0.1 + 0.7}, {9007199254740993.0, 123456.78901234567},
        {1.0000000000000002e18, 1e-7},       {123456789012345678.0, 5e-324},
    };
    for (std::size_t i = 0; i < awkward.size(); ++i) {
        s.measurements.push_back(
            At(10 + static_cast<int>(i), 20, awkward[i].first, awkward[i].second));
    }
    std::mt19937_64 random(7);
    for (int i = 0; i < kMeasurementCapacity - static_cast<int>(awkward.size()); ++i) {
        // Random bit patterns: every exponent and digit count. Accelerations any finite value
        // from 0 up, speeds below light's.
        double a = 0.0, v = 0.0;
        do {
            a = std::bit_cast<double>(random() >> 1);
        } while (!std::isfinite(a));
        do {
            v = std::bit_cast<double>(random() >> 1);
        } while (!(v < kSpeedOfLightKmPerS));
        s.measurements.push_back(At(i % 600, i / 600 + 1, a, v));
    }
    ASSERT_EQ(SessionProblem(s), std::nullopt);
    const QByteArray json = SessionJson(s);
    EXPECT_LT(json.size(), kMaxSessionFileBytes / 4) << "a full lesson is far below the limit";
    const auto back = SessionFromJson(json);
    ASSERT_TRUE(std::holds_alternative<Session>(back)) << Text(Problem(back));
    const Session& read = std::get<Session>(back);
    ASSERT_EQ(read.measurements.size(), s.measurements.size());
    for (std::size_t i = 0; i < s.measurements.size(); ++i) {
        for (const auto field : {&SessionMeasurement::radius, &SessionMeasurement::acceleration,
                                 &SessionMeasurement::speed}) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(read.measurements[i].*field),
                      std::bit_cast<std::uint64_t>(s.measurements[i].*field))
                << "measurement " << i + 1;
        }
    }
}

// The valid session's document, changed by `edit`, as bytes.
QByteArray Edited(const std::function<void(QJsonObject&)>& edit)
{
    QJsonObject root = QJsonDocument::fromJson(SessionJson(FullSession())).object();
    edit(root);
    return QJsonDocument(root).toJson();
}

void SetIn(QJsonObject& root, const char* part, const char* key, const QJsonValue& value)
{
    QJsonObject inner = root[QLatin1String(part)].toObject();
    inner[QLatin1String(key)] = value;
    root[QLatin1String(part)] = inner;
}

void SetInMeasurement(QJsonObject& root, int index, const char* key, const QJsonValue& value)
{
    QJsonArray measurements = root[u"measurements"].toArray();
    QJsonObject m = measurements[index].toObject();
    if (value.isUndefined()) {
        m.remove(QLatin1String(key));
    } else {
        m[QLatin1String(key)] = value;
    }
    measurements[index] = m;
    root[u"measurements"] = measurements;
}

// The valid session's bytes with its first `from` replaced by `to`.
QByteArray Replaced(const char* from, const char* to)
{
    QByteArray json = SessionJson(FullSession());
    const qsizetype at = json.indexOf(from);
    EXPECT_GE(at, 0) << from;
    return json.replace(at, qstrlen(from), to);
}

TEST(SessionFile, EveryRefusalSaysWhy)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* fragment;
    };
    const QJsonValue undefined(QJsonValue::Undefined);
    QByteArray atTheLimit = SessionJson(FullSession());
    atTheLimit.append(QByteArray(kMaxSessionFileBytes - atTheLimit.size() + 1, ' '));
    const std::vector<Case> cases{
        {"empty", "", "Die Datei ist leer"},
        {"blank", " \n\t ", "Die Datei ist leer"},
        {"cut off", SessionJson(FullSession()).left(40), "kein gültiges JSON: "},
        {"where the parser stopped", "{\"format\" \"galaxy-rotation-session\"}",
         "ein Doppelpunkt fehlt (bei Byte 11)"},
        {"infinite number", Replaced("187.25", "1e400"), "ungültige oder nicht endliche Zahl"},
        {"NaN", Replaced("187.25", "NaN"), "kein gültiges JSON"},
        {"not UTF-8", "{\"format\": \"\xff\"}", "ungültiges UTF-8"},
        {"garbage after", SessionJson(FullSession()) + "x", "weitere Zeichen nach dem Ende"},
        {"a list", "[1, 2]", "kein JSON-Objekt"},
        {"another format", Edited([](QJsonObject& o) { o[u"format"] = QStringLiteral("tabelle"); }),
         "keine Sitzung dieses Programms (Format „tabelle“ statt „galaxy-rotation-session“)"},
        {"no format", Edited([](QJsonObject& o) { o.remove(u"format"); }),
         "Der Eintrag „format“ fehlt"},
        {"a newer version", Edited([](QJsonObject& o) { o[u"version"] = 2; }),
         "stammt aus einer neueren Programmversion (Formatversion 2)"},
        {"version 0", Edited([](QJsonObject& o) { o[u"version"] = 0; }),
         "Unbekannte Formatversion 0"},
        {"version as text", Edited([](QJsonObject& o) { o[u"version"] = QStringLiteral("1"); }),
         "Der Eintrag „version“ muss eine ganze Zahl sein"},
        {"no version", Edited([](QJsonObject& o) { o.remove(u"version"); }), "„version“ fehlt"},
        {"no disc", Edited([](QJsonObject& o) { o.remove(u"disc"); }), "„disc“ fehlt"},
        {"disc not an object", Edited([](QJsonObject& o) { o[u"disc"] = 5; }),
         "Der Eintrag „disc“ muss ein Objekt {…} sein"},
        {"no seed", Edited([&](QJsonObject& o) { SetIn(o, "disc", "seed", undefined); }),
         "Der Eintrag „disc.seed“ fehlt"},
        {"negative seed", Edited([](QJsonObject& o) { SetIn(o, "disc", "seed", -1); }),
         "„disc.seed“ liegt mit -1 außerhalb von 0 bis 4294967295"},
        {"seed beyond 32 bits",
         Edited([](QJsonObject& o) { SetIn(o, "disc", "seed", 4294967296.0); }),
         "„disc.seed“ liegt mit 4294967296 außerhalb"},
        {"seed too large", Edited([](QJsonObject& o) { SetIn(o, "disc", "seed", 4294967295.0); }),
         "Startwert der Scheibe: 4294967295 liegt über dem größten erlaubten Wert 2147483647"},
        {"disc density out of range",
         Edited([](QJsonObject& o) { SetIn(o, "disc", "densityPosition", 401); }),
         "Dichteregler bei der Erzeugung der Scheibe: Stellung 401"},
        {"sliders not an object", Edited([](QJsonObject& o) { o[u"sliders"] = QJsonArray{}; }),
         "„sliders“ muss ein Objekt"},
        {"slider as text",
         Edited([](QJsonObject& o) { SetIn(o, "sliders", "density", QStringLiteral("130")); }),
         "Der Eintrag „sliders.density“ muss eine ganze Zahl sein"},
        {"slider as fraction",
         Edited([](QJsonObject& o) { SetIn(o, "sliders", "density", 130.5); }),
         "„sliders.density“ muss eine ganze Zahl sein, nicht 130,5"},
        {"slider beyond int",
         Edited([](QJsonObject& o) { SetIn(o, "sliders", "scaleLength", 2147483648.0); }),
         "„sliders.scaleLength“ liegt mit 2147483648 außerhalb von -2147483648 bis 2147483647"},
        {"slider below int",
         Edited([](QJsonObject& o) { SetIn(o, "sliders", "curveScale", -2147483649.0); }),
         "„sliders.curveScale“ liegt mit -2147483649 außerhalb"},
        {"slider out of range",
         Edited([](QJsonObject& o) { SetIn(o, "sliders", "rotationVertical", 181); }),
         "Drehregler senkrecht: Stellung 181 liegt außerhalb von -180 bis 180"},
        {"no slider",
         Edited([&](QJsonObject& o) { SetIn(o, "sliders", "curveDensity", undefined); }),
         "„sliders.curveDensity“ fehlt"},
        {"a number for a bool", Edited([](QJsonObject& o) { o[u"cubeVisible"] = 1; }),
         "Der Eintrag „cubeVisible“ muss true oder false sein"},
        {"a text for a bool",
         Edited([](QJsonObject& o) { o[u"infoBoxOpen"] = QStringLiteral("true"); }),
         "„infoBoxOpen“ muss true oder false sein"},
        {"no panel flag", Edited([](QJsonObject& o) { o.remove(u"fittingPanelOpen"); }),
         "„fittingPanelOpen“ fehlt"},
        {"unknown mode", Edited([](QJsonObject& o) { o[u"mode"] = QStringLiteral("2d"); }),
         "Der Eintrag „mode“ muss „3d“ oder „measuring“ sein, nicht „2d“"},
        {"mode as bool", Edited([](QJsonObject& o) { o[u"mode"] = true; }),
         "„mode“ muss ein Text in Anführungszeichen sein"},
        {"measurements in the 3D view",
         Edited([](QJsonObject& o) { o[u"mode"] = QStringLiteral("3d"); }),
         "Messungen gibt es nur im Messmodus"},
        {"panel in the 3D view", Edited([](QJsonObject& o) {
             o[u"mode"] = QStringLiteral("3d");
             o[u"measurements"] = QJsonArray{};
         }),
         "Die Anpassung kann nur im Messmodus geöffnet sein"},
        {"measurements not a list",
         Edited([](QJsonObject& o) { o[u"measurements"] = QJsonObject{}; }),
         "Der Eintrag „measurements“ muss eine Liste […] sein"},
        {"501 measurements", Edited([](QJsonObject& o) {
             QJsonArray many;
             for (int i = 0; i < 501; ++i)
                 many.append(o[u"measurements"].toArray()[0]);
             o[u"measurements"] = many;
         }),
         "Die Sitzung enthält 501 Messungen, höchstens 500 sind möglich"},
        {"a measurement not an object", Edited([](QJsonObject& o) {
             QJsonArray measurements = o[u"measurements"].toArray();
             measurements[1] = 42;
             o[u"measurements"] = measurements;
         }),
         "Messung 2 ist kein Objekt {…}"},
        {"no pixel", Edited([&](QJsonObject& o) { SetInMeasurement(o, 0, "x", undefined); }),
         "Messung 1: Der Eintrag „x“ fehlt"},
        {"pixel as fraction", Edited([](QJsonObject& o) { SetInMeasurement(o, 2, "y", 0.5); }),
         "Messung 3: Der Eintrag „y“ muss eine ganze Zahl sein, nicht 0,5"},
        {"radius as text",
         Edited([](QJsonObject& o) { SetInMeasurement(o, 0, "radius", QStringLiteral("1e20")); }),
         "Messung 1: Der Eintrag „radius“ muss eine Zahl sein"},
        {"speed as null",
         Edited([](QJsonObject& o) { SetInMeasurement(o, 3, "speed", QJsonValue::Null); }),
         "Messung 4: Der Eintrag „speed“ muss eine Zahl sein"},
        {"no acceleration",
         Edited([&](QJsonObject& o) { SetInMeasurement(o, 1, "acceleration", undefined); }),
         "Messung 2: Der Eintrag „acceleration“ fehlt"},
        {"pixel outside the view", Edited([](QJsonObject& o) { SetInMeasurement(o, 2, "x", 612); }),
         "Messung 3: Bildpunkt (612, 600) liegt außerhalb der Ansicht"},
        {"the centre pixel", Edited([](QJsonObject& o) {
             SetInMeasurement(o, 3, "x", 300);
             SetInMeasurement(o, 3, "radius", 0);
         }),
         "Messung 4: Bildpunkt (300, 300) ist der Mittelpunkt"},
        {"a radius that is not the pixel's",
         Edited([](QJsonObject& o) { SetInMeasurement(o, 1, "x", 1); }), "Messung 2: Abstand"},
        {"negative acceleration",
         Edited([](QJsonObject& o) { SetInMeasurement(o, 0, "acceleration", -1e-10); }),
         "Messung 1: Beschleunigung -1E-10 m/s² ist keine endliche Zahl ab 0"},
        {"faster than light", Edited([](QJsonObject& o) { SetInMeasurement(o, 0, "speed", 3e5); }),
         "Messung 1: Geschwindigkeit 300000 km/s ist nicht kleiner als die Lichtgeschwindigkeit"},
        {"one byte over the size limit", atTheLimit, "Die Datei ist größer als 1 MiB"},
    };
    for (const Case& c : cases) {
        const QString problem = Problem(SessionFromJson(c.bytes));
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.fragment)))
            << c.what << ": " << Text(problem);
    }
    // The limit itself is still allowed.
    atTheLimit.chop(1);
    ASSERT_EQ(atTheLimit.size(), kMaxSessionFileBytes);
    EXPECT_EQ(Problem(SessionFromJson(atTheLimit)), QString());
}

// Flips, cuts and doubled slices of a valid file: each must come back as a session that shows
// and saves again, or as a problem; never a crash, a failed assertion or a session that is not.
TEST(SessionFile, DamagedFilesAreReadOrRefusedNeverMisread)
{
#if defined(GALAXY_SANITIZED_BUILD)
    constexpr int kMutations = 2000;
#else
    constexpr int kMutations = 20000;
#endif
    const QByteArray valid = SessionJson(TwentyMeasurements());
    std::mt19937 random(1234567);
    auto below = [&random](qsizetype n) {
        return static_cast<qsizetype>(std::uniform_int_distribution<qsizetype>(0, n - 1)(random));
    };
    int read = 0, refused = 0;
    for (int i = 0; i < kMutations; ++i) {
        QByteArray bytes = valid;
        switch (i % 3) {
        case 0:
            bytes[below(bytes.size())] = static_cast<char>(below(256));
            break;
        case 1:
            bytes.truncate(below(bytes.size()));
            break;
        default: {
            const qsizetype start = below(bytes.size());
            const qsizetype length = 1 + below(std::min<qsizetype>(bytes.size() - start, 200));
            bytes.insert(start + length, bytes.mid(start, length));
            break;
        }
        }
        const auto result = SessionFromJson(bytes);
        if (const Session* s = std::get_if<Session>(&result)) {
            ++read;
            ASSERT_EQ(SessionProblem(*s), std::nullopt) << "mutation " << i;
            const auto again = SessionFromJson(SessionJson(*s));
            ASSERT_TRUE(std::holds_alternative<Session>(again)) << "mutation " << i;
            ASSERT_EQ(std::get<Session>(again), *s) << "mutation " << i;
        } else {
            ++refused;
            ASSERT_FALSE(std::get<QString>(result).isEmpty()) << "mutation " << i;
        }
    }
    // Both outcomes occur, or the mutations would test only one side.
    EXPECT_GT(read, kMutations / 100);
    EXPECT_GT(refused, kMutations / 2);
}

// ------------------------------------------------------------------------------------------------
// Files on disc

#if !defined(_WIN32)
// Runs `run` in a child process once `prepare` has set the child up, and returns what `run`
// returned. Nothing when `prepare` cannot (the test is then skipped). The child's limits and
// user stay its own.
std::optional<std::string> InChild(const std::function<bool()>& prepare,
                                   const std::function<std::string()>& run)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "no pipe";
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        if (!prepare()) {
            _exit(77);
        }
        const std::string out = run();
        for (std::size_t done = 0; done < out.size();) {
            const ssize_t n = write(pipeEnds[1], out.data() + done, out.size() - done);
            if (n <= 0) {
                _exit(1);
            }
            done += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) {
        return std::nullopt;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return out;
}

// Permissions do not bind root: a root test drops to the user nobody in its child. `folder`
// must be reachable for that user.
bool WithoutPrivileges(const QString& folder)
{
    if (geteuid() == 0) {
        constexpr uid_t kNobody = 65534;
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
            return false;
        }
    }
    return access(QFile::encodeName(folder).constData(), X_OK) == 0;
}

#endif

std::string SaveText(const QString& path, const QByteArray& bytes)
{
    const std::optional<QString> failure = SaveAtomically(path, bytes);
    return failure ? Text(*failure) : std::string();
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

QByteArray Content(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << Text(path);
    return file.readAll();
}

class FilesOnDisc : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        // Reachable for the unprivileged children.
        QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther | QFile::ReadGroup |
                                                  QFile::ExeGroup);
    }

    QString Path(const QString& name) const { return folder_.filePath(name); }

    void Write(const QString& name, const QByteArray& bytes) const
    {
        ASSERT_EQ(SaveAtomically(Path(name), bytes), std::nullopt);
    }

    QTemporaryDir folder_;
};

TEST_F(FilesOnDisc, ReadsASessionOrNamesTheFileAndTheProblem)
{
    Write(QStringLiteral("stunde.galaxie"), SessionJson(FullSession()));
    const auto good = ReadSessionFile(Path(QStringLiteral("stunde.galaxie")));
    ASSERT_TRUE(std::holds_alternative<Session>(good)) << Text(Problem(good));
    EXPECT_EQ(std::get<Session>(good), FullSession());

    Write(QStringLiteral("kaputt.galaxie"),
          Edited([](QJsonObject& o) { SetInMeasurement(o, 2, "x", 612); }));
    QByteArray large = SessionJson(FullSession());
    large.append(QByteArray(kMaxSessionFileBytes + 1 - large.size(), '\n'));
    Write(QStringLiteral("gross.galaxie"), large);
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("ordner.galaxie")));

    struct Case {
        QString path;
        const char* message;
    };
    const std::vector<Case> cases{
        {Path(QStringLiteral("kaputt.galaxie")),
         "Die Sitzung „kaputt.galaxie“ kann nicht geöffnet werden: Messung 3: Bildpunkt (612, 600) "
         "liegt außerhalb der Ansicht."},
        {Path(QStringLiteral("fehlt.galaxie")),
         "Die Sitzung „fehlt.galaxie“ kann nicht geöffnet werden: Die Datei gibt es nicht (mehr)."},
        {Path(QStringLiteral("ordner.galaxie")), "Die Sitzung „ordner.galaxie“ kann nicht geöffnet "
                                                 "werden: Das ist ein Ordner, keine Datei."},
        {Path(QStringLiteral("gross.galaxie")),
         "Die Sitzung „gross.galaxie“ kann nicht geöffnet werden: Die Datei ist größer als 1 MiB."},
        // Says it is empty but never ends: read no further than the limit.
#if !defined(_WIN32)  // a device without end, which Windows has not
        {QStringLiteral("/dev/zero"),
         "Die Sitzung „zero“ kann nicht geöffnet werden: Die Datei ist größer als 1 MiB."},
#endif
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(Problem(ReadSessionFile(c.path))), c.message);
    }
}

#if !defined(_WIN32)
TEST_F(FilesOnDisc, AFileWithoutReadPermissionIsRefused)
{
    Write(QStringLiteral("geheim.galaxie"), SessionJson(FullSession()));
    ASSERT_TRUE(QFile::setPermissions(Path(QStringLiteral("geheim.galaxie")), {}));
    const auto message = InChild(
        [&] { return WithoutPrivileges(folder_.path()); },
        [&] { return Text(Problem(ReadSessionFile(Path(QStringLiteral("geheim.galaxie"))))); });
    if (!message) {
        GTEST_SKIP() << "no unprivileged user to read as";
    }
    EXPECT_EQ(*message, "Die Sitzung „geheim.galaxie“ kann nicht geöffnet werden: keine "
                        "Leseberechtigung für die Datei.");
}
#endif

TEST_F(FilesOnDisc, ASaveReplacesTheWholeFileAndLeavesNothingElse)
{
    const QString path = Path(QStringLiteral("messung.csv"));
    Write(QStringLiteral("messung.csv"), QByteArray(5000, 'a'));
    Write(QStringLiteral("messung.csv"), "kurz");
    EXPECT_EQ(Content(path), QByteArray("kurz"));
    EXPECT_EQ(Entries(folder_.path()), QStringList{QStringLiteral("messung.csv")});
}

TEST_F(FilesOnDisc, AFailedSaveSaysWhyAndLeavesTheFolderAsItWas)
{
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("x.csv")));
    struct Case {
        QString path;
        std::string message;
    };
    const std::vector<Case> cases{
        {Path(QStringLiteral("fehlt/x.csv")),
         "Die Datei „x.csv“ konnte nicht gespeichert werden: der Ordner „" +
             Text(QDir::toNativeSeparators(Path(QStringLiteral("fehlt")))) + "“ existiert nicht."},
        {Path(QStringLiteral("x.csv")),
         "Die Datei „x.csv“ konnte nicht gespeichert werden: dort liegt ein Ordner mit diesem "
         "Namen."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveText(c.path, "neu"), c.message);
    }
    EXPECT_EQ(Entries(folder_.path()), QStringList{QStringLiteral("x.csv")});
    EXPECT_TRUE(Entries(Path(QStringLiteral("x.csv"))).isEmpty());
}

#if !defined(_WIN32)
TEST_F(FilesOnDisc, NoPermissionForTheFolder)
{
    const QString locked = Path(QStringLiteral("schreibgeschuetzt"));
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("schreibgeschuetzt")));
    Write(QStringLiteral("schreibgeschuetzt/x.csv"), "alt");
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ExeGroup |
                                                  QFile::ReadOther | QFile::ExeOther));
    // A writable file in a locked folder too: its content may not be overwritten in place.
    ASSERT_TRUE(QFile::setPermissions(locked + QStringLiteral("/x.csv"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::WriteGroup | QFile::ReadOther |
                                          QFile::WriteOther));
    const auto messages = InChild([&] { return WithoutPrivileges(locked); },
                                  [&] {
                                      return SaveText(locked + QStringLiteral("/neu.csv"), "neu") +
                                             "\n" +
                                             SaveText(locked + QStringLiteral("/x.csv"), "neu");
                                  });
    if (!messages) {
        GTEST_SKIP() << "no unprivileged user to save as";
    }
    EXPECT_EQ(*messages,
              "Die Datei „neu.csv“ konnte nicht gespeichert werden: keine Schreibberechtigung für "
              "den Ordner.\n"
              "Die Datei „x.csv“ konnte nicht gespeichert werden: keine Schreibberechtigung für "
              "den Ordner.");
    EXPECT_EQ(Content(locked + QStringLiteral("/x.csv")), QByteArray("alt"));
    EXPECT_EQ(Entries(locked), QStringList{QStringLiteral("x.csv")});
}
#endif

#if !defined(_WIN32)
TEST_F(FilesOnDisc, AWriteThatFailsHalfWayKeepsTheOldFile)
{
    const QString path = Path(QStringLiteral("stunde.galaxie"));
    const QByteArray old = SessionJson(FullSession());
    Write(QStringLiteral("stunde.galaxie"), old);
    // A file size limit cuts the write off as a full disc would, after the first bytes went
    // through: once in the flush of a small write that Qt buffers, once in a large one that
    // goes straight to the file.
    struct Case {
        rlim_t limit;
        qsizetype size;
    };
    for (const Case c : {Case{1024, 4 * 1024}, Case{64 * 1024, 256 * 1024}}) {
        const auto message = InChild(
            [&c] {
                const rlimit fileSize{c.limit, c.limit};
                return signal(SIGXFSZ, SIG_IGN) != SIG_ERR &&
                       setrlimit(RLIMIT_FSIZE, &fileSize) == 0;
            },
            [&] { return SaveText(path, QByteArray(c.size, 'x')); });
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(*message, "Die Datei „stunde.galaxie“ konnte nicht gespeichert werden: der "
                            "Datenträger ist voll oder die Datei zu groß.")
            << c.size << " bytes";
        EXPECT_EQ(Content(path), old) << c.size << " bytes";
        EXPECT_EQ(Entries(folder_.path()), QStringList{QStringLiteral("stunde.galaxie")});
    }
}
#endif

}  // namespace
}  // namespace galaxy
