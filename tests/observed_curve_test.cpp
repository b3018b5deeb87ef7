// Observed rotation curves: the shipped curves read back whole and lie inside the chart, they hold
// SPARC's own values (rows transcribed from SPARC here, and SPARC's flat speed recomputed from
// them), a text at the format's limits is read whatever the C library's locale, and damaged texts
// are refused with the line that is wrong, in German and in English.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <QCoreApplication>
#include <QLocale>

#include "theory/observed_curve.h"
#include "tests/shipped_curves.h"
#include "ui/program_language.h"

namespace galaxy {
namespace {

struct SparcRow {
    std::size_t index;
    ObservedPoint point;
};

struct SparcGalaxy {
    const char* file;
    const char* name;
    double distanceMpc;
    std::size_t points;
    std::vector<SparcRow> rows;   // the first, one in the middle and the last
    double vflat;                 // SPARC Table 1, km/s
};

// Transcribed from SPARC (Lelli, McGaugh & Schombert 2016, AJ 152, 157): the distance and the
// columns Rad, Vobs, errV of NGC3198_rotmod.dat, NGC2403_rotmod.dat and DDO154_rotmod.dat
// (SPARC's Rotmod_LTG), as read in github.com/VitorFigueiredoResearch/
// H2-Adaptive-Kernel-Framework-for-Galaxy-Rotation-Curves, data/sparc/, and checked against
// github.com/Artherion505/Neutromatherion (NGC 3198), github.com/odewit8/
// Bayesian-inference-of-dark-matter (NGC 2403, in the mass-model table's layout) and
// github.com/marcofanavigator/A-Universal-Scale-in-Galaxy-Dynamics (NGC 2403, DDO 154).
//
// Vflat from SPARC's Table 1, SPARC_Lelli2016c.mrt, as read in github.com/paranoya/astrobrowser,
// sparc/SPARC_Lelli2016c.mrt: NGC 3198 150.1 ± 3.9 km/s (D 13.80 Mpc, Q 1), NGC 2403
// 131.2 ± 4.9 km/s (D 3.16 Mpc, Q 1), DDO 154 47.0 ± 1.0 km/s (D 4.04 Mpc, Q 2).
const std::vector<SparcGalaxy>& SparcGalaxies() {
    static const std::vector<SparcGalaxy> galaxies = {
        {"NGC3198.txt", "NGC 3198", 13.80, 43,
         {{0, {0.32, 24.40, 35.90}}, {21, {7.06, 146.00, 1.57}}, {42, {44.08, 149.00, 3.00}}},
         150.1},
        {"NGC2403.txt", "NGC 2403", 3.16, 73,
         {{0, {0.16, 24.50, 2.83}}, {36, {3.79, 114.00, 5.10}}, {72, {20.87, 134.00, 3.12}}},
         131.2},
        {"DDO154.txt", "DDO 154", 4.04, 12,
         {{0, {0.49, 13.80, 1.60}}, {6, {3.46, 44.60, 0.20}}, {11, {5.92, 45.50, 1.30}}},
         47.0},
    };
    return galaxies;
}

// SPARC's Vflat is the mean speed along the flat outer part of the curve (Lelli, McGaugh &
// Schombert 2016, ApJ 816, L14): from the two outermost points inwards, each further point is
// taken in while it lies within 5 % of the mean of those taken so far.
double FlatSpeed(const std::vector<ObservedPoint>& points) {
    const std::size_t n = points.size();
    double sum = points[n - 1].speedKmPerS + points[n - 2].speedKmPerS;
    double taken = 2;
    for (std::size_t i = n - 2; i-- > 0;) {
        if (std::fabs(points[i].speedKmPerS - sum / taken) >= 0.05 * sum / taken) {
            break;
        }
        sum += points[i].speedKmPerS;
        ++taken;
    }
    return sum / taken;
}

// The chart shows 0..45 kpc and 0..190 km/s; a shipped point or its error bar outside would be
// cut off.
TEST(ObservedCurve, ShippedCurvesAreReadWholeAndLieInsideTheChart) {
    for (const SparcGalaxy& g : SparcGalaxies()) {
        SCOPED_TRACE(g.file);
        const ObservedCurve curve = ShippedCurve(g.file);
        EXPECT_EQ(curve.name, g.name);
        EXPECT_EQ(curve.distanceMpc, g.distanceMpc);
        ASSERT_EQ(curve.points.size(), g.points);
        for (const ObservedPoint& p : curve.points) {
            EXPECT_GT(p.radiusKpc, 0.0);
            EXPECT_LE(p.radiusKpc, 45.0);
            EXPECT_GE(p.speedKmPerS, 0.0);
            EXPECT_LE(p.speedKmPerS + p.errorKmPerS, 190.0);
        }
    }
}

// A few rows against SPARC's, and SPARC's Vflat recomputed from the shipped speeds. The published
// Vflat carries one decimal and the recomputed mean must round to it, which a changed, dropped or
// added outer point would spoil; e_Vflat (1–5 km/s) is far looser, as it adds the uncertainty of
// the inclination.
TEST(ObservedCurve, ShippedCurvesHoldSparcsValues) {
    for (const SparcGalaxy& g : SparcGalaxies()) {
        SCOPED_TRACE(g.file);
        const ObservedCurve curve = ShippedCurve(g.file);
        ASSERT_EQ(curve.points.size(), g.points);
        for (const SparcRow& row : g.rows) {
            const ObservedPoint& got = curve.points[row.index];
            EXPECT_EQ(got.radiusKpc, row.point.radiusKpc) << "row " << row.index;
            EXPECT_EQ(got.speedKmPerS, row.point.speedKmPerS) << "row " << row.index;
            EXPECT_EQ(got.errorKmPerS, row.point.errorKmPerS) << "row " << row.index;
        }
        EXPECT_NEAR(FlatSpeed(curve.points), g.vflat, 0.05);
    }
}

// "0.32" must not read as 0 or 32 under a locale with a decimal comma; the C library's German
// locale is set when it is installed (tools/setup.sh generates it).
TEST(ObservedCurve, TextAtTheLimitsIsReadInAnyLocale) {
    std::string text = "\xEF\xBB\xBF# Stücke aus einer Tabelle\r\n\r\ngalaxy:\tTest-Galaxie  \r\n"
                       "distance_mpc: 4.04\r\n";
    for (int i = 1; i <= static_cast<int>(kMaxObservedPoints); ++i) {
        text += std::to_string(i) + ".32\t24.40  0.5\r\n# zwischen den Punkten\r\n";
    }
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    auto read = ParseObservedCurve(text);
    std::setlocale(LC_ALL, previous.c_str());

    ASSERT_TRUE(std::holds_alternative<ObservedCurve>(read)) << std::get<std::string>(read);
    const ObservedCurve& curve = std::get<ObservedCurve>(read);
    EXPECT_EQ(curve.name, "Test-Galaxie");
    EXPECT_EQ(curve.distanceMpc, 4.04);
    ASSERT_EQ(curve.points.size(), kMaxObservedPoints);
    EXPECT_EQ(curve.points.front().radiusKpc, 1.32);
    EXPECT_EQ(curve.points.back().radiusKpc, 500.32);
    EXPECT_EQ(curve.points.back().speedKmPerS, 24.40);
    EXPECT_EQ(curve.points.back().errorKmPerS, 0.5);
    // One kiloparsec is 3.08577e19 m, the length every radius shown to the user is given in.
    EXPECT_DOUBLE_EQ(ObservedRadiusMetres(curve.points.front()), 4.0732164e19);
}

// SPARC's eight columns are read into the point, the components' speeds with their sign.
TEST(ObservedCurve, ReadsSparcsMassModelColumns) {
    const std::string text = "galaxy: NGC 7814\ndistance_mpc: 14.40\n# Distance = 14.4 Mpc\n"
                             "0.63\t265.00\t15.00\t-0.69\t39.69\t345.22\t482.94\t6648.99\t\t\n"
                             "1.88 234.00 8.00 0.27 90.58 249.42 183.76 310.55\n"
                             "3.14 229.00 6.06 1.09 110.95 229.73 117.17 91.67\n";
    auto read = ParseObservedCurve(text);
    ASSERT_TRUE(std::holds_alternative<ObservedCurve>(read)) << std::get<std::string>(read);
    const ObservedCurve& curve = std::get<ObservedCurve>(read);
    EXPECT_TRUE(curve.hasMassModel);
    ASSERT_EQ(curve.points.size(), 3u);
    const ObservedPoint& p = curve.points.front();
    EXPECT_EQ(p.radiusKpc, 0.63);
    EXPECT_EQ(p.speedKmPerS, 265.00);
    EXPECT_EQ(p.errorKmPerS, 15.00);
    EXPECT_EQ(p.gasKmPerS, -0.69);
    EXPECT_EQ(p.discKmPerS, 39.69);
    EXPECT_EQ(p.bulgeKmPerS, 345.22);
    EXPECT_EQ(p.discBrightness, 482.94);
    EXPECT_EQ(p.bulgeBrightness, 6648.99);
    EXPECT_EQ(curve.points.back().bulgeBrightness, 91.67);

    auto three = ParseObservedCurve("galaxy: T\ndistance_mpc: 1\n1 2 3\n2 3 4\n3 4 5\n");
    ASSERT_TRUE(std::holds_alternative<ObservedCurve>(three));
    EXPECT_FALSE(std::get<ObservedCurve>(three).hasMassModel);
    EXPECT_EQ(std::get<ObservedCurve>(three).points[0].discKmPerS, 0.0);
}

struct BadText {
    std::string text;
    std::string begins;    // the line the message must name
    std::string says;      // and a word of what is wrong there
    std::string beginsEnglish;
    std::string saysEnglish;
};

// The messages in German, as the program is written, and in English through the translation
// built into the program, which needs an application to be installed in.
class ObservedCurveMessages : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "observed_curve_test";
        static char* argv[] = {name, nullptr};
        app_ = new QCoreApplication(argc, argv);
    }
    static void TearDownTestSuite()
    {
        delete app_;
        app_ = nullptr;
    }
    static std::string Refusal(const std::string& text)
    {
        const auto read = ParseObservedCurve(text);
        EXPECT_TRUE(std::holds_alternative<std::string>(read));
        return std::holds_alternative<std::string>(read) ? std::get<std::string>(read) : std::string();
    }

private:
    static inline QCoreApplication* app_ = nullptr;
};

TEST_F(ObservedCurveMessages, DamagedTextsAreRefusedNamingTheLine) {
    const std::string head = "# Kopf\ngalaxy: Test\ndistance_mpc: 5\n";   // points from line 4
    std::string tooMany = head;
    for (std::size_t i = 1; i <= kMaxObservedPoints + 1; ++i) {
        tooMany += std::to_string(i) + " 100 2\n";
    }
    const std::vector<BadText> rows = {
        {"distance_mpc: 5\ngalaxy: Test\n", "Zeile 1: ", "galaxy", "Line 1: ", "“galaxy: <name>” must come"},
        {"NGC 3198\n", "Zeile 1: ", "Erwartet wird „galaxy: <Name>“, nicht „NGC 3198“",
         "Line 1: ", "Expected “galaxy: <name>”, not “NGC 3198”."},
        {"galaxy:   \n", "Zeile 1: ", "Name der Galaxie fehlt", "Line 1: ", "name is missing"},
        {"galaxy: A\x01" "B\n", "Zeile 1: ", "Steuerzeichen", "Line 1: ", "control character"},
        {"galaxy: " + std::string(kMaxObservedNameBytes + 1, 'x') + "\n", "Zeile 1: ", "64 Bytes",
         "Line 1: ", "longer than 64 bytes"},
        {"galaxy: Test\n1 2 3\n", "Zeile 2: ", "distance_mpc", "Line 2: ", "Expected “distance_mpc: <number>”"},
        {"galaxy: Test\ndistance_mpc: 5,2\n", "Zeile 2: ", "„5,2“ ist keine Zahl",
         "Line 2: ", "The distance “5,2” is not a number."},
        {"galaxy: Test\ndistance_mpc: 0\n", "Zeile 2: ", "größer als 0 Mpc", "Line 2: ",
         "greater than 0 Mpc, not “0”."},
        {"galaxy: Test\ndistance_mpc: inf\n", "Zeile 2: ", "keine endliche Zahl", "Line 2: ",
         "“inf” is not a finite number."},
        {head + "galaxy: Noch eine\n", "Zeile 4: ", "nur einmal", "Line 4: ", "only once"},
        {head + "0.32 24.40\n", "Zeile 4: ", "2 Werte statt 3", "Line 4: ",
         "2 values instead of 3 (radius, speed, error)."},
        {head + "0.32 24.40 35.90\n0.64 43.30 16.30 0.00 73.66 0.00 590.57 0.00\n", "Zeile 5: ",
         "8 Werte statt 3", "Line 5: ", "8 values instead of 3"},
        {head + "0.32 24.40 35.90 0.00 63.28 0.00 1084.92 0.00\n0.64 43.30 16.30\n", "Zeile 5: ",
         "3 Werte statt 8", "Line 5: ", "3 values instead of 8 (radius, speed, error, gas, disc"},
        {head + "0.32 24.40 35.90 0.00 63.28 0.00 1084.92\n", "Zeile 4: ", "7 Werte statt 3",
         "Line 4: ", "7 values instead of 3"},
        {head + "0.32\n", "Zeile 4: ", "1 Wert statt 3", "Line 4: ", "1 value instead of 3"},
        {head + "0.32 24.40 35.90 0.00 63.28 0.00 -1 0.00\n", "Zeile 4: ",
         "Flächenhelligkeit „-1“ ist negativ", "Line 4: ", "The surface brightness “-1” is negative."},
        {head + "0.32 24.40 35.90 0.00 63.28 0.00 1084.92 nan\n", "Zeile 4: ",
         "„nan“ ist keine endliche Zahl", "Line 4: ", "“nan” is not a finite number."},
        {head + "0,32 24.40 35.90\n", "Zeile 4: ", "„0,32“ ist keine Zahl", "Line 4: ",
         "“0,32” is not a number."},
        {head + "0.32 24.40 35.90x\n", "Zeile 4: ", "„35.90x“ ist keine Zahl", "Line 4: ",
         "“35.90x” is not a number."},
        {head + "0.32 nan 35.90\n", "Zeile 4: ", "„nan“ ist keine endliche Zahl", "Line 4: ",
         "“nan” is not a finite number."},
        {head + "0.32 24.40 1e999\n", "Zeile 4: ", "außerhalb des Zahlenbereichs", "Line 4: ",
         "“1e999” is outside the range of numbers."},
        {head + "0 24.40 35.90\n", "Zeile 4: ", "Radius muss größer als 0 kpc", "Line 4: ",
         "The radius must be greater than 0 kpc, not “0”."},
        {head + "2 50 1\n# Kommentar\n\n2 60 1\n", "Zeile 7: ", "nicht größer als der vorige („2“)",
         "Line 7: ", "The radius “2” is not greater than the one before (“2”)."},
        {head + "2 50 1\n1.5 60 1\n", "Zeile 5: ", "nicht größer", "Line 5: ", "not greater"},
        {head + "0.32 -0.5 35.90\n", "Zeile 4: ", "negativ", "Line 4: ", "The speed “-0.5” is negative."},
        {head + "0.32 24.40 0\n", "Zeile 4: ", "Fehler muss größer als 0 km/s", "Line 4: ",
         "The error must be greater than 0 km/s, not “0”."},
        {"galaxy: Test\r\ndistance_mpc: 5\r\n1 2 x\r\n", "Zeile 3: ", "„x“ ist keine Zahl",
         "Line 3: ", "“x” is not a number."},
        {head + "1 50 1\n2 60 1\n", "Nach Zeile 5 ", "mit 2 Messpunkten",
         "The text ends after line 5 ", "with 2 data points; at least 3 are needed."},
        {head + "1 50 1\n", "Nach Zeile 4 ", "mit 1 Messpunkt;", "The text ends after line 4 ",
         "with 1 data point;"},
        {"# nur ein Kommentar\n", "Nach Zeile 1 ", "galaxy", "The text ends after line 1 ",
         "without the entry “galaxy: <name>”."},
        {"galaxy: Test\n\n", "Nach Zeile 2 ", "distance_mpc", "The text ends after line 2 ",
         "without the entry “distance_mpc: <number>”."},
        {tooMany, "Zeile 504: ", "Mehr als 500 Messpunkte", "Line 504: ", "More than 500 data points."},
    };
    for (const BadText& row : rows) {
        SCOPED_TRACE(row.text.substr(0, 80));
        const std::string problem = Refusal(row.text);
        EXPECT_TRUE(problem.starts_with(row.begins)) << problem;
        EXPECT_NE(problem.find(row.says), std::string::npos) << problem;
    }
    const ProgramLanguage english(Language::English, QLocale(QStringLiteral("en_GB")));
    for (const BadText& row : rows) {
        SCOPED_TRACE(row.text.substr(0, 80));
        const std::string problem = Refusal(row.text);
        EXPECT_TRUE(problem.starts_with(row.beginsEnglish)) << problem;
        EXPECT_NE(problem.find(row.saysEnglish), std::string::npos) << problem;
    }
}

// Before any line is looked at: nothing to read, or far more than a curve file.
TEST_F(ObservedCurveMessages, EmptyOrOversizedTextIsRefusedWhole) {
    const std::string longest = "# " + std::string(kMaxObservedCurveBytes - 3, 'x') + "\n";
    ASSERT_EQ(longest.size(), kMaxObservedCurveBytes);
    struct Whole {
        std::string text, german, english;
    };
    const std::vector<Whole> cases = {
        {longest, "Nach Zeile 1 endet der Text ohne die Angabe „galaxy: <Name>“.",
         "The text ends after line 1 without the entry “galaxy: <name>”."},
        {longest + "\n", "Der Text ist größer als 64 KiB.", "The text is larger than 64 KiB."},
        {"", "Der Text ist leer.", "The text is empty."},
    };
    for (const Whole& c : cases) EXPECT_EQ(Refusal(c.text), c.german);
    const ProgramLanguage english(Language::English, QLocale(QStringLiteral("en_GB")));
    for (const Whole& c : cases) EXPECT_EQ(Refusal(c.text), c.english);
}

} // namespace
} // namespace galaxy
