// SPARC's table of the galaxies and the shipped data as a whole: the table read back with known
// rows, damaged tables refused naming the line (in German and in English), the names the legend shows; and every shipped
// file read whole, its unchanged SPARC part hashed against the checked-in manifest of the stored
// copies it was compared with (assets/galaxies/sources.tsv, written by tools/sparc_data.py), with
// at least two copies of different owners agreeing, every galaxy of the table shipped or named
// as left out with its reason.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocale>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "theory/comparison_choice.h"
#include "theory/galaxy_catalogue.h"
#include "theory/observed_curve.h"
#include "ui/program_language.h"

namespace galaxy {
namespace {

const std::string kGalaxies = std::string(GALAXY_SOURCE_DIR) + "/assets/galaxies/";

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<CatalogueEntry> ShippedCatalogue()
{
    auto read = ParseGalaxyCatalogue(FileText(kGalaxies + "SPARC_Lelli2016c.txt"));
    if (const auto* problem = std::get_if<std::string>(&read)) {
        ADD_FAILURE() << *problem;
        return {};
    }
    return std::get<std::vector<CatalogueEntry>>(std::move(read));
}

std::vector<std::string> Split(const std::string& line, char by)
{
    std::vector<std::string> parts;
    std::istringstream in(line);
    for (std::string part; std::getline(in, part, by);) {
        parts.push_back(part);
    }
    return parts;
}

// Rows of SPARC's Table 1 (Lelli, McGaugh & Schombert 2016, AJ 152, 157, SPARC_Lelli2016c.mrt),
// transcribed from the table as printed: its first row (CamB) field by field, its last
// (UGCA444) and the three galaxies the program has always shipped in part.
TEST(GalaxyCatalogue, ShippedTableHoldsSparcs175GalaxiesWithKnownRows)
{
    const std::vector<CatalogueEntry> catalogue = ShippedCatalogue();
    ASSERT_EQ(catalogue.size(), 175u);
    const auto find = [&](const std::string& name) {
        const auto it = std::find_if(catalogue.begin(), catalogue.end(),
                                     [&](const CatalogueEntry& e) { return e.sparcName == name; });
        return it == catalogue.end() ? nullptr : &*it;
    };
    // The first and the last rows, as printed.
    const CatalogueEntry& first = catalogue.front();
    EXPECT_EQ(first.sparcName, "CamB");
    EXPECT_EQ(first.hubbleType, 10);
    EXPECT_EQ(first.distanceMpc, 3.36);
    EXPECT_EQ(first.distanceErrorMpc, 0.26);
    EXPECT_EQ(first.distanceMethod, 2);
    EXPECT_EQ(first.inclinationDeg, 65.0);
    EXPECT_EQ(first.inclinationErrorDeg, 5.0);
    EXPECT_EQ(first.luminosity, 0.075);
    EXPECT_EQ(first.luminosityError, 0.003);
    EXPECT_EQ(first.effectiveRadiusKpc, 1.21);
    EXPECT_EQ(first.effectiveBrightness, 7.89);
    EXPECT_EQ(first.discScaleKpc, 0.47);
    EXPECT_EQ(first.discCentralBrightness, 66.20);
    EXPECT_EQ(first.hiMass, 0.012);
    EXPECT_EQ(first.hiRadiusKpc, 1.21);
    EXPECT_EQ(first.flatSpeedKmPerS, 0.0);
    EXPECT_EQ(first.flatSpeedErrorKmPerS, 0.0);
    EXPECT_EQ(first.quality, 2);
    EXPECT_EQ(first.references, "Bm03");
    const CatalogueEntry& last = catalogue.back();
    EXPECT_EQ(last.sparcName, "UGCA444");
    EXPECT_EQ(last.distanceMpc, 0.98);
    EXPECT_EQ(last.flatSpeedKmPerS, 37.0);
    EXPECT_EQ(last.references, "Ke07");
    // The three curves the program has always shipped: Vflat, distance and quality as the
    // existing observed-curve test quotes them from the same table.
    struct Known {
        const char* name;
        int type;
        double distance, vflat;
        int quality;
        const char* refs;
    };
    for (const Known& k : {Known{"NGC3198", 5, 13.80, 150.1, 1, "Da06,Be91,Be87"},
                           Known{"NGC2403", 6, 3.16, 131.2, 1, "Da06,Fr02"},
                           Known{"DDO154", 10, 4.04, 47.0, 2, "Be91,CB89"}}) {
        SCOPED_TRACE(k.name);
        const CatalogueEntry* e = find(k.name);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->hubbleType, k.type);
        EXPECT_EQ(e->distanceMpc, k.distance);
        EXPECT_EQ(e->flatSpeedKmPerS, k.vflat);
        EXPECT_EQ(e->quality, k.quality);
        EXPECT_EQ(e->references, k.refs);
    }
    EXPECT_EQ(HubbleTypeName(find("NGC3198")->hubbleType), "Sc");
    EXPECT_EQ(HubbleTypeName(11), "BCD");
    EXPECT_EQ(HubbleTypeName(12), "?");
}

// The session's checks know the galaxies without the window's resources: by a list that must
// be the shipped table's, name for name and in its order.
TEST(GalaxyCatalogue, TheSessionsListOfNamesIsTheShippedTables)
{
    std::vector<std::string> shipped;
    for (const CatalogueEntry& e : ShippedCatalogue()) shipped.push_back(e.sparcName);
    std::vector<std::string> listed(SparcGalaxyNames().begin(), SparcGalaxyNames().end());
    std::sort(listed.begin(), listed.end());
    std::sort(shipped.begin(), shipped.end());
    EXPECT_EQ(listed, shipped) << "a file for every galaxy of the table, and no other";
    for (const std::string& name : shipped) EXPECT_TRUE(IsSparcGalaxy(name)) << name;
    for (const char* name : {"", "NGC 3198", "ngc3198", "NGC3198 ", "M31", "UGCA44"}) {
        EXPECT_FALSE(IsSparcGalaxy(name)) << name;
    }
}

TEST(GalaxyCatalogue, DamagedTablesAreRefusedNamingTheLine)
{
    const std::string head = std::string("# Kopf\n") + std::string(kCatalogueMarker) +
                             "\nTitle: x\n-----\nBeschreibung\n-----\n";  // rows from line 7
    const std::string row =
        "     DDO154 10   4.04  0.20  2 64.0  3.0   0.053   0.002  0.65    19.99  0.37    71.26 "
        "  0.275  4.96  47.0   1.0   2      Be91,CB89\n";
    const auto replaced = [&](const std::string& from, const std::string& to) {
        const std::size_t at = row.find(from);
        return head + row.substr(0, at) + to + row.substr(at + from.size());
    };
    struct Bad {
        std::string text, says, saysEnglish;
    };
    const std::vector<Bad> cases = {
        {"Title: x\n-----\n" + row, "fehlt die Zeile",
         "The galaxy table lacks the line “" + std::string(kCatalogueMarker) + "”."},
        {head.substr(0, head.find("Title")) + "Title: x\n" + row, "gestrichelte Linie", "dashed line"},
        {head, "keine Galaxie", "The galaxy table contains no galaxy."},
        {head + row + row, "Zeile 8 der Galaxientabelle: Die Galaxie „DDO154“ steht schon",
         "Line 8 of the galaxy table: The galaxy “DDO154” is already listed"},
        {replaced("Be91,CB89", "Be91, CB89"), "Zeile 7 der Galaxientabelle: 20 Felder statt 19",
         "Line 7 of the galaxy table: 20 fields instead of 19."},
        {replaced("  4.04", "  4,04"), "„4,04“ ist keine endliche Zahl", "“4,04” is not a finite number."},
        {replaced("  4.04", "  -4.0"), "Entfernung muss größer als 0", "distance must be greater than 0"},
        {replaced("DDO154 10", "DDO154 12"), "Hubble-Typ 12", "Hubble type 12 is not within 0 to 11."},
        {replaced("0.20  2", "0.20  6"), "Entfernungsmethode 6", "distance method 6 is not within"},
        {replaced("   2      Be91", "   4      Be91"), "Qualität 4", "quality 4 is not within 1 to 3."},
        {replaced("   2      Be91", " 2.5      Be91"), "„2.5“ ist keine ganze Zahl",
         "“2.5” is not a whole number."},
        {replaced("DDO154", "DDO/54"), "kein Galaxienname",
         "“DDO/54” is not a galaxy name (only letters, digits and “-”, at most 32 bytes)."},
        {replaced("  47.0", "   nan"), "„nan“ ist keine endliche Zahl", "“nan” is not a finite number."},
        {std::string(kMaxCatalogueBytes + 1, '#'), "größer als 256 KiB", "larger than 256 KiB."},
    };
    const auto refusal = [](const std::string& text) {
        const auto read = ParseGalaxyCatalogue(text);
        EXPECT_TRUE(std::holds_alternative<std::string>(read));
        return std::holds_alternative<std::string>(read) ? std::get<std::string>(read) : std::string();
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 120));
        const std::string problem = refusal(c.text);
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
    }
    {
        // In English through the program's translation, which needs an application.
        int argc = 1;
        char name[] = "galaxy_catalogue_test";
        char* argv[] = {name, nullptr};
        const QCoreApplication app(argc, argv);
        const ProgramLanguage english(Language::English, QLocale(QStringLiteral("en_GB")));
        for (const Bad& c : cases) {
            SCOPED_TRACE(c.text.substr(0, 120));
            const std::string problem = refusal(c.text);
            EXPECT_NE(problem.find(c.saysEnglish), std::string::npos) << problem;
        }
    }
    // The same row whole is read, with CR LF line ends too.
    std::string crlf;
    for (const char c : head + row) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    for (const std::string& text : {head + row, crlf}) {
        const auto read = ParseGalaxyCatalogue(text);
        ASSERT_TRUE(std::holds_alternative<std::vector<CatalogueEntry>>(read))
            << std::get<std::string>(read);
        EXPECT_EQ(std::get<std::vector<CatalogueEntry>>(read).at(0).references, "Be91,CB89");
    }
}

TEST(GalaxyCatalogue, DisplayNamesHaveASpaceAfterTheCataloguesLettersAndNoLeadingZeros)
{
    const std::pair<const char*, const char*> cases[] = {
        {"NGC3198", "NGC 3198"},  {"NGC0024", "NGC 24"},         {"DDO064", "DDO 64"},
        {"UGC00128", "UGC 128"},  {"UGCA442", "UGCA 442"},       {"IC2574", "IC 2574"},
        {"PGC51017", "PGC 51017"}, {"ESO079-G014", "ESO 079-G014"}, {"F568-1", "F568-1"},
        {"CamB", "CamB"},         {"KK98-251", "KK98-251"},      {"D512-2", "D512-2"},
        {"NGC", "NGC"},           {"NGC12A", "NGC12A"},
    };
    for (const auto& [sparc, shown] : cases) {
        EXPECT_EQ(GalaxyDisplayName(sparc), shown) << sparc;
    }
}

std::string Sha256(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// The SPARC file after our header: everything after the line "# --- Es folgt die SPARC-…".
std::string UnchangedPart(const std::string& text)
{
    const std::size_t marker = text.find("\n# --- Es folgt die SPARC-");
    if (marker == std::string::npos) {
        return {};
    }
    return text.substr(text.find('\n', marker + 1) + 1);
}

TEST(ShippedGalaxies, EveryFileIsReadWholeAndAgreesWithTwoStoredCopiesOfDifferentOwners)
{
    const std::vector<CatalogueEntry> catalogue = ShippedCatalogue();
    std::map<std::string, const CatalogueEntry*> bySparcName;
    for (const CatalogueEntry& e : catalogue) {
        bySparcName[e.sparcName] = &e;
    }
    std::ifstream manifest(kGalaxies + "sources.tsv");
    ASSERT_TRUE(manifest.good());
    std::set<std::string> shipped;
    std::set<std::string> accounted;   // SPARC names shipped or left out
    std::vector<std::string> leftOut;
    for (std::string line; std::getline(manifest, line);) {
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const std::vector<std::string> f = Split(line, '\t');
        if (f[0] == "left-out") {
            ASSERT_EQ(f.size(), 3u) << line;
            EXPECT_FALSE(f[2].empty()) << line;   // the reason
            leftOut.push_back(f[1]);
            accounted.insert(f[1]);
            continue;
        }
        ASSERT_EQ(f[0], "shipped") << line;
        ASSERT_EQ(f.size(), 5u) << line;
        SCOPED_TRACE(f[1]);
        shipped.insert(f[1]);
        const std::string text = FileText(kGalaxies + f[1]);
        const std::string unchanged = UnchangedPart(text);
        ASSERT_FALSE(unchanged.empty());
        const std::string sha = Sha256(unchanged);
        EXPECT_EQ(sha, f[3]);
        // Copies "kind:owner/repository@commit:path=sha256": the shipped bytes must be those of
        // at least two, kept by different owners.
        std::set<std::string> agreeingOwners;
        for (const std::string& copy : Split(f[4], ' ')) {
            const std::size_t colon = copy.find(':');
            const std::string owner = copy.substr(colon + 1, copy.find('/') - colon - 1);
            if (copy.substr(copy.rfind('=') + 1) == sha) {
                agreeingOwners.insert(owner);
            }
        }
        EXPECT_GE(agreeingOwners.size(), 2u) << f[4];

        if (f[1] == "SPARC_Lelli2016c.txt") {
            EXPECT_EQ(f[2], "SPARC_Lelli2016c.mrt");
            continue;
        }
        const std::string sparcName = f[1].substr(0, f[1].size() - 4);
        EXPECT_EQ(f[2], sparcName + "_rotmod.dat");
        accounted.insert(sparcName);
        auto read = ParseObservedCurve(text);
        ASSERT_TRUE(std::holds_alternative<ObservedCurve>(read)) << std::get<std::string>(read);
        const ObservedCurve& curve = std::get<ObservedCurve>(read);
        EXPECT_TRUE(curve.hasMassModel);
        EXPECT_EQ(curve.name, GalaxyDisplayName(sparcName));
        ASSERT_TRUE(bySparcName.contains(sparcName));
        EXPECT_EQ(curve.distanceMpc, bySparcName[sparcName]->distanceMpc);
        // Every data row of the unchanged part became a point: none dropped by the reader.
        std::size_t rows = 0;
        for (const std::string& l : Split(unchanged, '\n')) {
            rows += !l.empty() && !l.starts_with('#');
        }
        EXPECT_EQ(curve.points.size(), rows);
    }
    EXPECT_TRUE(shipped.contains("SPARC_Lelli2016c.txt"));
    // Every galaxy of the table is accounted for, and nothing else.
    std::set<std::string> names;
    for (const CatalogueEntry& e : catalogue) {
        names.insert(e.sparcName);
    }
    EXPECT_EQ(accounted, names);
    // Every text file that ships was checked above.
    const QStringList files = QDir(QString::fromStdString(kGalaxies)).entryList({"*.txt"}, QDir::Files);
    EXPECT_EQ(static_cast<std::size_t>(files.size()), shipped.size());
    for (const QString& file : files) {
        EXPECT_TRUE(shipped.contains(file.toStdString())) << file.toStdString();
    }
    // The README names every galaxy left out.
    const std::string readme = FileText(std::string(GALAXY_SOURCE_DIR) + "/README.md");
    for (const std::string& name : leftOut) {
        EXPECT_NE(readme.find(name), std::string::npos) << name;
    }
}

} // namespace
} // namespace galaxy
