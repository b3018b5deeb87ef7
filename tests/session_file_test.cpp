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
#include <QVariant>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

// The tests of permissions, special files, mounts and a full disc run in child processes with
// POSIX users and limits; Windows has neither, and its edition runs the others.
#if !defined(_WIN32)
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <QSettings>

#include "basics/physics.h"
#include "measure/force_sum.h"
#include "measure/measurement_log.h"
#include "model/disc_seed.h"
#include "session/atomic_save.h"
#include "session/session.h"
#include "session/session_file.h"
#include "session/program_settings.h"
#include "theory/comparison_choice.h"
#include "theory/galaxy_halo_fit.h"
#include "theory/log_slider.h"
#if !defined(_WIN32)
#include "non_regular_files.h"
#endif
#include "possible_measurement.h"

namespace galaxy {
namespace {

// Every choice of the comparison off its start, with a galaxy beyond the three that version 1
// could name.
ComparisonChoice FullComparison()
{
    ComparisonChoice c;
    c.kepler = true;
    c.galaxyName = "UGC02953";
    c.densityStep = 431;
    c.coreStep = 12;
    c.upsilonStep = 139;
    c.fitUpsilon = true;
    c.visibleMass = false;
    c.components = true;
    c.relation = true;
    c.halo = true;
    return c;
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
    s.measurements = {At(400, 300, 1.8e-10), At(0, 0, 3.25e-11), At(599, 600, 0.0),
                      At(301, 300, 4.4e-9)};
    s.comparison = FullComparison();
    return s;
}

// A lesson of twenty presses spread over the view, for the damaged-file test.
Session TwentyMeasurements()
{
    Session s = FullSession();
    s.measurements.clear();
    for (int i = 0; i < 20; ++i) {
        s.measurements.push_back(At(17 + 29 * i, 590 - 23 * i, 1.234567890123e-10 * (i + 1)));
    }
    return s;
}

// A press alone, with no results.
Measurement Press(int x, int y) { return {0.0, 0.0, 0.0, x, y}; }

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
    // The strongest pull a disc can give there, and the weakest that is not 0.
    high.measurements.assign(kMeasurementCapacity,
                             At(599, 0, LargestPossibleAcceleration(ProbeRadiusAt(599, 0))));
    high.measurements[1] = At(1, 1, std::numeric_limits<double>::min());
    // A speed a few units of the last place from the program's, as another machine's square
    // root might give it.
    high.measurements[2].speed = std::nextafter(high.measurements[2].speed, 0.0);
    high.measurements[3].speed = std::nextafter(
        std::nextafter(high.measurements[3].speed, HUGE_VAL), HUGE_VAL);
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
         [](Session& s) { s.measurements.assign(501, At(1, 1, 0)); }},
        {"Die verglichene Galaxie „NGC 3198“ gibt es in der SPARC-Tabelle nicht",
         [](Session& s) { s.comparison.galaxyName = "NGC 3198"; }},
        {"Regler für Υ der Scheibe: Stellung 141 liegt außerhalb von 0 bis 140",
         [](Session& s) { s.comparison.upsilonStep = 141; }},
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
        // Measurements no disc of the program can give.
        {"Messung 1: Beschleunigung ",
         [](Session& s) {
             const double largest = LargestPossibleAcceleration(s.measurements[0].radius);
             s.measurements[0] = At(400, 300, std::nextafter(largest, HUGE_VAL));
         }},
        {"Messung 3: Beschleunigung 2,225073858507201E-308 m/s² ist kleiner als jede",
         [](Session& s) { s.measurements[2] = At(599, 600, 2.225073858507201e-308); }},
        {"Messung 2: Geschwindigkeit ",
         [](Session& s) { s.measurements[1].speed *= 1.0 + 1e-12; }},
        {"Messung 3: Geschwindigkeit 1E-300 km/s passt nicht zu Beschleunigung und Abstand: "
         "√(a·R) ergibt 0 km/s",
         [](Session& s) { s.measurements[2].speed = 1e-300; }},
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
    EXPECT_EQ(root[u"version"].toInt(), 2);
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
    EXPECT_EQ(second[u"speed"].toDouble(), MeasuredSpeed(ProbeRadiusAt(0, 0), 3.25e-11));
    const QJsonObject comparison = root[u"comparison"].toObject();
    EXPECT_EQ(comparison, (QJsonObject{
                              {QStringLiteral("kepler"), true},
                              {QStringLiteral("galaxy"), QStringLiteral("UGC02953")},
                              {QStringLiteral("densityStep"), 431},
                              {QStringLiteral("coreStep"), 12},
                              {QStringLiteral("upsilonStep"), 139},
                              {QStringLiteral("fitUpsilon"), true},
                              {QStringLiteral("visibleMass"), false},
                              {QStringLiteral("components"), true},
                              {QStringLiteral("relation"), true},
                              {QStringLiteral("halo"), true},
                          }));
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

// A file of format version 1 as the program wrote it before the whole catalogue shipped: the
// halo at the linear sliders' positions, the galaxy by the legend's name. `comparison` is the
// group's inside, or nothing for a lesson without one.
QByteArray Version1File(const char* comparison)
{
    QByteArray json = R"({
    "cubeVisible": true,
    "disc": {"densityPosition": 250, "scaleLengthPosition": 410, "seed": 4711},
    "fittingPanelOpen": true,
    "format": "galaxy-rotation-session",
    "infoBoxOpen": false,
    "measurements": [
        {"acceleration": 1.8e-10, "radius": RADIUS, "speed": SPEED, "x": 400, "y": 300}
    ],
    "mode": "measuring",
    "sliders": {"curveDensity": 77, "curveScale": 451, "density": 12, "rotationHorizontal": 170,
                "rotationVertical": -35, "scaleLength": 599},
    "version": 1)";
    if (comparison != nullptr) json += ",\n    \"comparison\": {" + QByteArray(comparison) + "}";
    json += "\n}\n";
    const Measurement m = At(400, 300, 1.8e-10);
    json.replace("RADIUS", QByteArray::number(m.radius, 'g', 17));
    json.replace("SPEED", QByteArray::number(m.speed, 'g', 17));
    return json;
}

// Version 1 reads as it always did; its comparison becomes the new fields once, on reading:
// the linear positions the logarithmic steps nearest to their values, the legend's name the
// catalogue's, everything version 1 did not have at its start. Saved again it is version 2.
TEST(SessionFile, AVersion1FileReadsAsBeforeWithItsComparisonConverted)
{
    Session plain;
    plain.seed = 4711;
    plain.discDensityPosition = 250;
    plain.discScaleLengthPosition = 410;
    plain.rotationVertical = -35;
    plain.rotationHorizontal = 170;
    plain.densityPosition = 12;
    plain.scaleLengthPosition = 599;
    plain.curveDensityPosition = 77;
    plain.curveScalePosition = 451;
    plain.measuring = plain.fittingPanelOpen = true;
    plain.measurements = {At(400, 300, 1.8e-10)};

    struct Case {
        const char* comparison;
        ComparisonChoice expected;
    };
    ComparisonChoice ddo154;
    ddo154.kepler = true;
    ddo154.halo = true;
    ddo154.galaxyName = "DDO154";
    // ρ0 = 10^(150/100 − 3) M☉/pc³ lies exactly on step 300 of 0.001·1000^(step/600); rc = 3.0
    // kpc nearest to step 296 of 0.1·500^(step/540) (295.55).
    ddo154.densityStep = 300;
    ddo154.coreStep = 296;
    ComparisonChoice atTheStart;  // the old sliders' start, 0.01 M☉/pc³ and 5 kpc
    atTheStart.galaxyName = "NGC3198";
    ComparisonChoice lowest;
    lowest.galaxyName = "NGC2403";
    lowest.densityStep = 0;   // 0.001 M☉/pc³, both sliders' lowest
    lowest.coreStep = 140;    // 0.5 kpc nearest to step 140 (139.8)
    const std::vector<Case> cases{
        {nullptr, ComparisonChoice{}},
        {R"("galaxy": "DDO 154", "halo": true, "haloCore": 30, "haloDensity": 150, "kepler": true)",
         ddo154},
        {R"("galaxy": "NGC 3198", "halo": false, "haloCore": 50, "haloDensity": 100, "kepler": false)",
         atTheStart},
        {R"("galaxy": "NGC 2403", "halo": false, "haloCore": 5, "haloDensity": 0, "kepler": false)",
         lowest},
    };
    for (const Case& c : cases) {
        const auto read = SessionFromJson(Version1File(c.comparison));
        ASSERT_TRUE(std::holds_alternative<Session>(read)) << Text(Problem(read));
        Session expected = plain;
        expected.comparison = c.expected;
        EXPECT_EQ(std::get<Session>(read), expected) << (c.comparison ? c.comparison : "none");
        EXPECT_EQ(SessionFromJson(SessionJson(expected)), read);
        EXPECT_EQ(QJsonDocument::fromJson(SessionJson(expected)).object()[u"version"].toInt(), 2);
    }
    EXPECT_NEAR(ChosenHalo(ddo154).densitySolar, std::pow(10.0, -1.5), 1e-15);
    EXPECT_NEAR(ChosenHalo(ddo154).coreKpc / 3.0, 1.0, LogSliderWorstRatio(kGalaxyCoreSlider) - 1.0);

    // Version 1's own checks and names, and none of version 2's keys.
    const std::vector<std::pair<const char*, const char*>> refused{
        {R"("galaxy": "", "halo": true, "haloCore": 30, "haloDensity": 301, "kepler": true)",
         "Dichteregler des Halos: Stellung 301 liegt außerhalb von 0 bis 300"},
        {R"("galaxy": "", "halo": true, "haloCore": 4, "haloDensity": 0, "kepler": true)",
         "Kernradiusregler des Halos: Stellung 4 liegt außerhalb von 5 bis 200"},
        {R"("galaxy": "", "halo": true, "haloDensity": 0, "kepler": true)",
         "Der Eintrag „comparison.haloCore“ fehlt"},
        {R"("galaxy": "NGC3198", "halo": true, "haloCore": 30, "haloDensity": 0, "kepler": true)",
         "Die Galaxie „NGC3198“ liegt dem Programm nicht bei"},
        {R"("galaxy": "UGC 2953", "halo": true, "haloCore": 30, "haloDensity": 0, "kepler": true)",
         "Die Galaxie „UGC 2953“ liegt dem Programm nicht bei"},
        {R"("galaxy": "", "haloCore": 30, "haloDensity": 0, "kepler": true)",
         "Der Eintrag „comparison.halo“ fehlt"},
    };
    for (const auto& [comparison, fragment] : refused) {
        const QString problem = Problem(SessionFromJson(Version1File(comparison)));
        EXPECT_TRUE(problem.contains(QString::fromUtf8(fragment))) << Text(problem);
    }
}

TEST(SessionFile, DoublesComeBackBitForBit)
{
    Session s = FullSession();
    s.measurements.clear();
    // Shortest texts of 17 digits, the smallest normal, tiny pulls, and the largest pull
    // possible; each speed is the program's for it, with all its digits.
    const std::vector<double> awkward{
        std::numeric_limits<double>::min(), 1e-300, 1.2345678901234567e-10,
        0.1 * 3e-7,                         1e-7 + 1e-23,
        LargestPossibleAcceleration(ProbeRadiusAt(10, 20)),
    };
    for (std::size_t i = 0; i < awkward.size(); ++i) {
        s.measurements.push_back(At(10 + static_cast<int>(i), 20, awkward[i]));
    }
    std::mt19937_64 random(7);
    for (int i = 0; i < kMeasurementCapacity - static_cast<int>(awkward.size()); ++i) {
        // Random bit patterns: every exponent and digit count a measurement can have, from the
        // smallest normal double up to the largest pull.
        const int x = i % 600, y = i / 600 + 1;
        const double largest = LargestPossibleAcceleration(ProbeRadiusAt(x, y));
        double a = 0.0;
        do {
            a = std::bit_cast<double>(random() >> 1);
        } while (!(a >= std::numeric_limits<double>::min() && a <= largest));
        s.measurements.push_back(At(x, y, a));
    }
    ASSERT_EQ(SessionProblem(s), std::nullopt);
    const QByteArray json = SessionJson(s);
    EXPECT_LT(json.size(), kMaxSessionFileBytes / 4) << "a full lesson is far below the limit";
    const auto back = SessionFromJson(json);
    ASSERT_TRUE(std::holds_alternative<Session>(back)) << Text(Problem(back));
    const Session& read = std::get<Session>(back);
    ASSERT_EQ(read.measurements.size(), s.measurements.size());
    for (std::size_t i = 0; i < s.measurements.size(); ++i) {
        for (const auto field : {&Measurement::radius, &Measurement::acceleration,
                                 &Measurement::speed}) {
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

// Every whole number and yes/no value of the session goes by its one entry in the field
// tables: missing, of the wrong type and out of range it is refused with its key and its German
// name, and each value of its range comes back.
TEST(SessionFile, EveryFieldOfTheTablesIsReadCheckedAndWrittenByItsEntry)
{
    Session s = FullSession();
    s.comparison.kepler = true;  // the comparison group is written only then
    const QJsonObject written = QJsonDocument::fromJson(SessionJson(s)).object();
    const auto refusal = [](const QJsonObject& root) {
        return Text(Problem(SessionFromJson(QJsonDocument(root).toJson())));
    };
    // `root` with `value` at the field's place, or the field removed when `value` is undefined.
    const auto with = [&written](const char* group, const char* key, const QJsonValue& value) {
        QJsonObject root = written;
        QJsonObject inner = *group == '\0' ? root : root[QLatin1String(group)].toObject();
        if (value.isUndefined()) {
            inner.remove(QLatin1String(key));
        } else {
            inner[QLatin1String(key)] = value;
        }
        if (*group == '\0') return inner;
        root[QLatin1String(group)] = inner;
        return root;
    };
    const auto place = [](const char* group, const char* key) {
        return "„" + std::string(group) + (*group == '\0' ? "" : ".") + key + "“";
    };
    for (const SessionIntField& f : SessionIntFields()) {
        ASSERT_TRUE(written[QLatin1String(f.group)].toObject().contains(QLatin1String(f.key)))
            << f.key;
        EXPECT_NE(refusal(with(f.group, f.key, QJsonValue::Undefined)).find(place(f.group, f.key) + " fehlt"),
                  std::string::npos) << f.key;
        EXPECT_NE(refusal(with(f.group, f.key, QStringLiteral("7"))).find("muss eine ganze Zahl sein"),
                  std::string::npos) << f.key;
        for (const int outside : {f.lowest - 1, f.highest + 1}) {
            const std::string problem = refusal(with(f.group, f.key, outside));
            EXPECT_NE(problem.find(std::string(f.name) + ": Stellung " + std::to_string(outside) +
                                   " liegt außerhalb von " + std::to_string(f.lowest) + " bis " +
                                   std::to_string(f.highest)),
                      std::string::npos) << problem;
        }
        for (const int inside : {f.lowest, f.highest}) {
            Session edge = s;
            f.at(edge) = inside;
            const auto back = SessionFromJson(SessionJson(edge));
            ASSERT_TRUE(std::holds_alternative<Session>(back)) << f.key << " " << inside;
            EXPECT_EQ(f.Of(std::get<Session>(back)), inside) << f.key;
        }
    }
    for (const SessionBoolField& f : SessionBoolFields()) {
        EXPECT_NE(refusal(with(f.group, f.key, QJsonValue::Undefined)).find(place(f.group, f.key) + " fehlt"),
                  std::string::npos) << f.key;
        EXPECT_NE(refusal(with(f.group, f.key, 1)).find("muss true oder false sein"), std::string::npos)
            << f.key;
        for (const bool value : {false, true}) {
            Session edge = s;
            f.at(edge) = value;
            // A lesson in the 3D mode holds no measurements and no open fitting panel.
            if (!edge.measuring) {
                edge.measurements.clear();
                edge.fittingPanelOpen = false;
            }
            const auto back = SessionFromJson(SessionJson(edge));
            ASSERT_TRUE(std::holds_alternative<Session>(back)) << f.key;
            EXPECT_EQ(f.Of(std::get<Session>(back)), value) << f.key;
        }
    }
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
        {"infinite number", Replaced("4711", "1e400"), "ungültige oder nicht endliche Zahl"},
        {"NaN", Replaced("4711", "NaN"), "kein gültiges JSON"},
        {"not UTF-8", "{\"format\": \"\xff\"}", "ungültiges UTF-8"},
        {"garbage after", SessionJson(FullSession()) + "x", "weitere Zeichen nach dem Ende"},
        {"a list", "[1, 2]", "kein JSON-Objekt"},
        {"another format", Edited([](QJsonObject& o) { o[u"format"] = QStringLiteral("tabelle"); }),
         "keine Sitzung dieses Programms (Format „tabelle“ statt „galaxy-rotation-session“)"},
        {"no format", Edited([](QJsonObject& o) { o.remove(u"format"); }),
         "Der Eintrag „format“ fehlt"},
        {"a newer version", Edited([](QJsonObject& o) { o[u"version"] = 3; }),
         "stammt aus einer neueren Programmversion (Formatversion 3)"},
        {"a galaxy SPARC does not have",
         Edited([](QJsonObject& o) { SetIn(o, "comparison", "galaxy", QStringLiteral("M31")); }),
         "Die Galaxie „M31“ liegt dem Programm nicht bei"},
        {"a galaxy by the legend's name, as only version 1 wrote it",
         Edited([](QJsonObject& o) {
             SetIn(o, "comparison", "galaxy", QStringLiteral("NGC 3198"));
         }),
         "Die Galaxie „NGC 3198“ liegt dem Programm nicht bei"},
        {"a galaxy's name of a megabyte, quoted short",
         Edited([](QJsonObject& o) {
             SetIn(o, "comparison", "galaxy", QString(100000, QLatin1Char('N')));
         }),
         "Die Galaxie „NNNNN"},
        {"a galaxy as a number", Edited([](QJsonObject& o) { SetIn(o, "comparison", "galaxy", 7); }),
         "Der Eintrag „comparison.galaxy“ muss ein Text in Anführungszeichen sein"},
        {"no galaxy",
         Edited([&](QJsonObject& o) {
             QJsonObject c = o[u"comparison"].toObject();
             c.remove(u"galaxy");
             o[u"comparison"] = c;
         }),
         "Der Eintrag „comparison.galaxy“ fehlt"},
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
        // Measurements the program cannot have taken: a speed that is not √(a·R), a pull beyond
        // every star of the largest disc pulling at its closest, one below any pull but 0.
        {"nearly light's speed",
         Edited([](QJsonObject& o) { SetInMeasurement(o, 0, "speed", 299792.0); }),
         "Messung 1: Geschwindigkeit 299792 km/s passt nicht zu Beschleunigung und Abstand: "
         "√(a·R) ergibt "},
        {"no speed beside a pull", Edited([](QJsonObject& o) {
             SetInMeasurement(o, 1, "acceleration", 6.2e-11);
             SetInMeasurement(o, 1, "speed", 0);
         }),
         "Messung 2: Geschwindigkeit 0 km/s passt nicht zu Beschleunigung und Abstand"},
        {"a pull of 1e300", Edited([](QJsonObject& o) {
             SetInMeasurement(o, 0, "acceleration", 1e300);
             SetInMeasurement(o, 0, "speed", 105.8);
         }),
         "Messung 1: Beschleunigung 1E+300 m/s² ist größer als jede, die eine Scheibe des "
         "Programms dort ergeben kann (höchstens "},
        {"the largest double as a pull",
         Edited([](QJsonObject& o) {
             SetInMeasurement(o, 3, "acceleration", std::numeric_limits<double>::max());
         }),
         "Messung 4: Beschleunigung 1,7976931348623157E+308 m/s² ist größer als jede"},
        {"a pull of 5e-324",
         Edited([](QJsonObject& o) { SetInMeasurement(o, 2, "acceleration", 5e-324); }),
         "Messung 3: Beschleunigung 5E-324 m/s² ist kleiner als jede, die Sterne der Scheibe "
         "ergeben können, und nicht 0"},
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
using testing_files::InChild;
using testing_files::WithoutPrivileges;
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
#if !defined(_WIN32)  // a device without end, which Windows has not
        // Says it is empty but never ends: refused as a device before a byte is read.
        {QStringLiteral("/dev/zero"),
         "Die Sitzung „zero“ kann nicht geöffnet werden: Das ist ein Gerät, keine Datei."},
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

using namespace std::chrono_literals;
namespace tf = testing_files;

// A table of what can lie where a session is expected, each refused with its own reason, none
// read, none blocking (a named pipe is given a second, then freed and the test failed).
TEST_F(FilesOnDisc, OnlyRegularFilesAreReadAsSessionsAndEveryFailureSaysWhy)
{
    Write(QStringLiteral("stunde.galaxie"), SessionJson(FullSession()));
    ASSERT_TRUE(tf::MakePipe(Path(QStringLiteral("pipe.galaxie"))));
    ASSERT_TRUE(tf::MakeSocket(Path(QStringLiteral("socket.galaxie"))));
    ASSERT_TRUE(tf::MakeLinkLoop(Path(QStringLiteral("schleife.galaxie"))));
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("ordner.galaxie")));
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("gesperrt")));
    Write(QStringLiteral("gesperrt/stunde.galaxie"), SessionJson(FullSession()));
    ASSERT_TRUE(QFile::setPermissions(Path(QStringLiteral("gesperrt")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString longName = QString(300, QLatin1Char('a')) + QStringLiteral(".galaxie");

    struct Case {
        QString path;
        std::string message;
        bool unprivileged = false;  // read as a user the folder's permissions bind
    };
    const std::string cannot = " kann nicht geöffnet werden: ";
    const std::vector<Case> cases{
        {Path(QStringLiteral("pipe.galaxie")),
         "Die Sitzung „pipe.galaxie“" + cannot + "Das ist eine benannte Pipe (FIFO), keine Datei."},
        {Path(QStringLiteral("ordner.galaxie")),
         "Die Sitzung „ordner.galaxie“" + cannot + "Das ist ein Ordner, keine Datei."},
        {Path(QStringLiteral("socket.galaxie")),
         "Die Sitzung „socket.galaxie“" + cannot + "Das ist ein Socket, keine Datei."},
        {QStringLiteral("/dev/zero"), "Die Sitzung „zero“" + cannot + "Das ist ein Gerät, keine Datei."},
        {Path(QStringLiteral("schleife.galaxie")),
         "Die Sitzung „schleife.galaxie“" + cannot +
             "Die symbolischen Verknüpfungen auf dem Weg zur Datei bilden eine Schleife."},
        {Path(longName), "Die Sitzung „" + std::string(60, 'a') + "…“" + cannot +
                             "Der Name ist zu lang für das Dateisystem."},
        {Path(QStringLiteral("stunde.galaxie/")),
         "Die Sitzung „stunde.galaxie/“" + cannot + "Ein Teil des Pfades ist kein Ordner."},
        {Path(QStringLiteral("gesperrt/stunde.galaxie")),
         "Die Sitzung „stunde.galaxie“" + cannot +
             "keine Berechtigung, einen Ordner auf dem Weg zur Datei zu öffnen.",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.path));
        if (c.unprivileged) {
            const auto message = InChild([&] { return WithoutPrivileges(folder_.path()); },
                                         [&] { return Text(Problem(ReadSessionFile(c.path))); });
            if (!message) {
                ADD_FAILURE() << "no unprivileged user to read as";
                continue;
            }
            EXPECT_EQ(*message, c.message);
            continue;
        }
        const mode_t kind = tf::KindAt(c.path);
        tf::PipeWatch watch(c.path);
        EXPECT_EQ(Text(Problem(ReadSessionFile(c.path))), c.message);
        EXPECT_FALSE(watch.Fired()) << "the open waited for a writer";
        EXPECT_EQ(tf::KindAt(c.path), kind) << "left as it was";
    }
}

// The settings file is looked at before QSettings reads it: anything but a regular file (or
// none) is neither read nor written over, and the program starts with its defaults.
TEST_F(FilesOnDisc, SettingsAreReadOnlyFromARegularFileAndNothingElseBlocksTheStart)
{
    ASSERT_TRUE(tf::MakePipe(Path(QStringLiteral("pipe.conf"))));
    ASSERT_TRUE(tf::MakeSocket(Path(QStringLiteral("socket.conf"))));
    ASSERT_TRUE(tf::MakeLinkLoop(Path(QStringLiteral("schleife.conf"))));
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("ordner.conf")));
    Write(QStringLiteral("gut.conf"), "[General]\nzoom=150\n");
    // A settings file far beyond any of the program's would stall the start while QSettings
    // reads it whole.
    Write(QStringLiteral("riesig.conf"), "[General]\nzoom=150\n" + QByteArray(kMaxSettingsFileBytes, '#'));

    struct Case {
        QString path;
        const char* problem;  // nullptr: read and written in place
    };
    const std::vector<Case> cases{
        {Path(QStringLiteral("pipe.conf")), "Das ist eine benannte Pipe (FIFO), keine Datei"},
        {Path(QStringLiteral("socket.conf")), "Das ist ein Socket, keine Datei"},
        {Path(QStringLiteral("ordner.conf")), "Das ist ein Ordner, keine Datei"},
        {QStringLiteral("/dev/zero"), "Das ist ein Gerät, keine Datei"},
        {Path(QStringLiteral("schleife.conf")), "bilden eine Schleife"},
        {Path(QStringLiteral("riesig.conf")), "Die Datei ist größer als 64 KiB"},
        {Path(QStringLiteral("gut.conf")), nullptr},
        {Path(QStringLiteral("neu/neu.conf")), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.path));
        const mode_t kind = tf::KindAt(c.path);
        {
            tf::PipeWatch watch(c.path);
            ProgramSettings settings(c.path);
            const QVariant zoom = settings.Settings().value(QStringLiteral("zoom"));
            settings.Settings().setValue(QStringLiteral("zoom"), 200);
            settings.Settings().sync();
            EXPECT_FALSE(watch.Fired()) << "the settings waited for a writer";
            if (c.problem == nullptr) {
                EXPECT_EQ(settings.Problem(), std::nullopt);
                EXPECT_EQ(zoom, c.path.endsWith(QStringLiteral("gut.conf")) ? QVariant(150)
                                                                             : QVariant());
                EXPECT_EQ(settings.Settings().status(), QSettings::NoError);
            } else {
                ASSERT_TRUE(settings.Problem().has_value());
                EXPECT_TRUE(settings.Problem()->contains(QString::fromUtf8(c.problem)))
                    << Text(*settings.Problem());
                EXPECT_FALSE(zoom.isValid()) << "starts with the defaults";
                // What the user changes holds for this run.
                EXPECT_EQ(settings.Settings().value(QStringLiteral("zoom")), QVariant(200));
            }
        }
        if (c.problem != nullptr) {
            EXPECT_EQ(tf::KindAt(c.path), kind) << "not written over";
        } else {
            QSettings again(c.path, QSettings::IniFormat);
            EXPECT_EQ(again.value(QStringLiteral("zoom")), QVariant(200)) << "kept in the file";
        }
    }
    // The very file QSettings itself would choose for the user: settings kept before stay.
    EXPECT_EQ(Text(ProgramSettingsPath(QStringLiteral("galaxy-rotation-test"),
                                       QStringLiteral("galaxy-rotation-test"))),
              Text(QSettings(QSettings::NativeFormat, QSettings::UserScope,
                             QStringLiteral("galaxy-rotation-test"),
                             QStringLiteral("galaxy-rotation-test"))
                       .fileName()));
}

TEST_F(FilesOnDisc, AFailedSaveNamesTheTrueReason)
{
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("gesperrt")));
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("gesperrt/innen")));
    ASSERT_TRUE(QFile::setPermissions(Path(QStringLiteral("gesperrt")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(tf::MakeLinkLoop(Path(QStringLiteral("schleife"))));
    Write(QStringLiteral("datei.csv"), "alt");
    const QString longName = QString(300, QLatin1Char('b')) + QStringLiteral(".csv");
    struct Case {
        QString path;
        std::string message;
        bool unprivileged = false;
    };
    const std::string failed = " konnte nicht gespeichert werden: ";
    const std::vector<Case> cases{
        {Path(QStringLiteral("schleife/x.csv")),
         "Die Datei „x.csv“" + failed +
             "Die symbolischen Verknüpfungen auf dem Weg zur Datei bilden eine Schleife."},
        {Path(longName),
         "Die Datei „" + std::string(60, 'b') + "…“" + failed + "Der Name ist zu lang für das Dateisystem."},
        {Path(QStringLiteral("datei.csv/x.csv")),
         "Die Datei „x.csv“" + failed + "„" + Text(QDir::toNativeSeparators(Path(QStringLiteral("datei.csv")))) + "“ ist kein Ordner."},
        {Path(QStringLiteral("gesperrt/innen/x.csv")),
         "Die Datei „x.csv“" + failed + "keine Berechtigung, einen Ordner auf dem Weg dorthin zu öffnen.",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.path));
        if (c.unprivileged) {
            const auto message = InChild([&] { return WithoutPrivileges(folder_.path()); },
                                         [&] { return SaveText(c.path, "neu"); });
            if (!message) {
                ADD_FAILURE() << "no unprivileged user to save as";
                continue;
            }
            EXPECT_EQ(*message, c.message);
            continue;
        }
        EXPECT_EQ(SaveText(c.path, "neu"), c.message);
    }
    EXPECT_EQ(Content(Path(QStringLiteral("datei.csv"))), QByteArray("alt"));
    QStringList left = Entries(folder_.path());
    left.sort();
    EXPECT_EQ(left, (QStringList{QStringLiteral("datei.csv"), QStringLiteral("gesperrt"),
                                 QStringLiteral("schleife")}));
}

// A read-only file system: its own reason, also for a file that is there and writable by its
// permissions. Needs a mount of its own, in a mount namespace of a child.
TEST_F(FilesOnDisc, ASaveToAReadOnlyFileSystemSaysSo)
{
    const QString medium = Path(QStringLiteral("medium"));
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("medium")));
    const QByteArray where = QFile::encodeName(medium);
    const auto messages = InChild(
        [&] {
            // A namespace of our own, as root or as the owner of a new user namespace.
            if (unshare(CLONE_NEWNS) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
                return false;
            }
            if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mount("galaxy-test", where.constData(), "tmpfs", 0, "size=64k") != 0) {
                return false;
            }
            QFile old(medium + QStringLiteral("/alt.csv"));
            if (!old.open(QIODevice::WriteOnly) || old.write("alt") != 3) return false;
            old.close();
            return mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        },
        [&] {
            return SaveText(medium + QStringLiteral("/neu.csv"), "neu") + "\n" +
                   SaveText(medium + QStringLiteral("/alt.csv"), "neu") + "\n" +
                   Text(QString::fromUtf8(Content(medium + QStringLiteral("/alt.csv"))));
        });
    if (!messages) {
        GTEST_SKIP() << "this machine allows no mount of a read-only file system here (no "
                        "mount namespace, or mounting is not permitted)";
    }
    EXPECT_EQ(*messages,
              "Die Datei „neu.csv“ konnte nicht gespeichert werden: der Datenträger ist "
              "schreibgeschützt.\n"
              "Die Datei „alt.csv“ konnte nicht gespeichert werden: der Datenträger ist "
              "schreibgeschützt.\n"
              "alt");
}

#endif

}  // namespace
}  // namespace galaxy
