// The six pictures: size, format, background, and the pixels the program's scales and the
// window's overlapping controls rely on (axes, arrow tips, ticks, label boxes, hidden strips).
// The pictures in English keep the same layout: the same checks hold with English texts.
// Set GALAXY_PICTURES_DIR to a folder to have every picture saved there as PNG for a look.

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "assets/baked_pictures.h"
#include "assets/pictures.h"
#include "ui/program_language.h"

namespace galaxy {
namespace {


constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kFormulaGrey = 0xFFD6D6D6u;

enum Side { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8, kAllSides = 15 };

struct Check {
    enum Kind {
        Uniform, // every pixel of the area has `colour`
        Ink,     // the area holds a dark pixel
        Label,   // the area holds a dark pixel and the 1-pixel ring around it (on `sides`, within
                 // the picture) is background only
    };
    Kind kind;
    QRect area;
    QRgb colour = kBlack;
    int sides = kAllSides;
};

QRect Box(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
Check Black(int l, int t, int r, int b) { return {Check::Uniform, Box(l, t, r, b), kBlack}; }
Check White(int l, int t, int r, int b) { return {Check::Uniform, Box(l, t, r, b), kWhite}; }
Check Label(int l, int t, int r, int b, int sides = kAllSides)
{
    return {Check::Label, Box(l, t, r, b), kBlack, sides};
}
Check Ink(int l, int t, int r, int b) { return {Check::Ink, Box(l, t, r, b)}; }

bool Dark(QRgb pixel) { return qGray(pixel) < 128; }

struct PictureCase {
    std::string name;
    std::function<QImage(const pictures::ScreenScale&)> make;
    QSize size;
    QRgb background;
    std::vector<Check> checks;
};

// Each case in both languages: the English ones are named with "_en".
struct LanguageCase {
    PictureCase picture;
    Language language;
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.picture.name; }

std::vector<Check> FittingChartChecks()
{
    std::vector<Check> checks = {
        Black(29, 0, 30, 425), White(29, 426, 30, 426),    // vertical axis, tip at row 0
        White(28, 0, 28, 0), White(31, 0, 31, 0),          // a sharp tip
        Black(25, 7, 26, 7), Black(33, 7, 34, 7),          // open head, strokes end in row 7
        White(27, 7, 28, 7), White(31, 7, 32, 7), White(25, 8, 28, 8), White(31, 8, 34, 8),
        Black(24, 419, 599, 420), White(23, 419, 23, 420), // horizontal axis, tip at column 599
        Black(592, 415, 592, 416), Black(592, 423, 592, 424), White(592, 417, 592, 418),
        White(592, 421, 592, 422), White(591, 415, 591, 415),
        Label(33, 10, 279, 24),                            // "Rotationsgeschwindigkeit (km/s)"
        Label(488, 397, 592, 411),                         // "Abstand (kpc)"
        Ink(0, 86, 0, 98), Ink(0, 196, 0, 208),            // "150" and "100" touch the left edge
    };
    for (int x : {155, 280, 405, 530}) {
        checks.push_back(Black(x, 415, x, 425));
        checks.push_back(White(x, 414, x, 414));
        checks.push_back(White(x, 426, x, 426));
        checks.push_back(White(x - 1, 415, x - 1, 418));
        checks.push_back(White(x + 1, 415, x + 1, 418));
        checks.push_back(Label(x - 9, 432, x + 9, 443)); // "10" .. "40" centred under the tick
    }
    for (int y : {309, 199, 89}) {
        checks.push_back(Black(27, y, 34, y));
        checks.push_back(White(26, y, 26, y));
        checks.push_back(White(35, y, 35, y));
        checks.push_back(White(31, y - 1, 34, y - 1));
        checks.push_back(White(31, y + 1, 34, y + 1));
        checks.push_back(Label(0, y - 3, 22, y + 9)); // "50" .. "150", right-aligned at 22
    }
    return checks;
}

std::vector<PictureCase> Cases()
{
    return {
        {"fitting_chart", MakeFittingChart, {600, 450}, kWhite, FittingChartChecks()},
        {"rotation_chart",
         MakeRotationChart,
         {377, 264},
         kWhite,
         {
             Black(10, 22, 11, 263), White(10, 21, 11, 21), White(9, 22, 9, 22),
             White(12, 22, 12, 22),                           // vertical axis, tip at row 22
             Black(6, 34, 7, 34), Black(14, 34, 15, 34),      // open head, strokes end in row 34
             White(8, 34, 9, 34), White(12, 34, 13, 34), White(6, 35, 9, 35),
             Black(2, 255, 369, 256), White(1, 255, 1, 256),  // horizontal axis from column 2
             White(370, 255, 370, 256),                       // tip at column 369
             Black(359, 250, 359, 251), Black(359, 260, 359, 261), White(359, 252, 359, 254),
             White(359, 257, 359, 259),
             White(372, 0, 376, 263),                         // the columns the control hides
             Label(9, 7, 169, 19),                            // "Rotationsgeschwindigkeit"
             Label(239, 245, 362, 254, kLeft | kTop),         // "Entfernung vom Zentrum"
         }},
        {"density_chart",
         MakeDensityChart,
         {338, 252},
         kWhite,
         {
             Black(26, 24, 27, 237), White(26, 238, 27, 238), // vertical axis
             Black(27, 12, 27, 13), White(27, 11, 27, 11), White(26, 12, 26, 12),
             White(28, 12, 28, 12), Black(24, 24, 30, 24), White(23, 24, 23, 24),
             White(31, 24, 31, 24), Black(25, 20, 29, 20),    // filled head, base 24..30
             Black(6, 228, 305, 229), White(5, 228, 5, 229),  // horizontal axis
             Black(316, 229, 317, 229), White(318, 229, 318, 229), White(317, 228, 317, 228),
             White(317, 230, 317, 230), Black(305, 227, 305, 231), White(305, 226, 305, 226),
             White(305, 232, 305, 232), Black(309, 228, 309, 230), // filled head, base 227..231
             Label(9, 38, 18, 148),                           // "Dichte der Materie", upwards
             Label(172, 235, 308, 244),                       // "Abstand vom Zentrum"
         }},
        {"density_formula",
         MakeDensityFormula,
         {125, 43},
         kFormulaGrey,
         {
             {Check::Uniform, Box(0, 40, 124, 42), kFormulaGrey}, // rows the control hides
             {Check::Label, Box(2, 2, 122, 39), kBlack, kAllSides},
         }},
        {"density_info",
         MakeDensityInfo,
         {377, 242},
         kWhite,
         {
             White(264, 210, 376, 241),                       // under "Info schließen"
             Ink(10, 8, 366, 40), Ink(10, 40, 366, 90), Ink(10, 90, 366, 200),
         }},
        {"main_info",
         MakeMainInfo,
         {969, 659},
         kWhite,
         {
             White(968, 0, 968, 658), White(0, 655, 968, 658), // what the control hides
             Ink(100, 10, 868, 50),                            // the title
             Ink(24, 80, 460, 640), Ink(508, 80, 944, 640),    // two columns of text ...
             White(468, 80, 500, 640),                         // ... with a gutter between
         }},
    };
}

std::vector<LanguageCase> CasesInBothLanguages()
{
    std::vector<LanguageCase> cases;
    for (const Language language : {Language::German, Language::English}) {
        for (PictureCase c : Cases()) {
            if (language == Language::English) c.name += "_en";
            cases.push_back({std::move(c), language});
        }
    }
    return cases;
}

class PictureTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(PictureTest, MatchesItsLayout)
{
    const PictureCase& c = GetParam().picture;
    const ProgramLanguage language(GetParam().language, QLocale(QStringLiteral("en_GB")));
    const QImage image = c.make({});
    ASSERT_EQ(image.size(), c.size);
    ASSERT_EQ(image.format(), QImage::Format_RGB32);
    if (const QByteArray dir = qgetenv("GALAXY_PICTURES_DIR"); !dir.isEmpty()) {
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromStdString(c.name) +
                                                              QStringLiteral(".png")));
    }
    EXPECT_EQ(image.pixel(0, c.size.height() - 1), c.background);
    EXPECT_EQ(image.pixel(c.size.width() - 1, 0), c.background);

    for (size_t i = 0; i < c.checks.size(); ++i) {
        const Check& check = c.checks[i];
        const QRect& a = check.area;
        SCOPED_TRACE(::testing::Message() << "check " << i << ": columns " << a.left() << ".."
                                          << a.right() << ", rows " << a.top() << ".."
                                          << a.bottom());
        ASSERT_TRUE(image.rect().contains(a));
        bool inked = false;
        int wrong = 0;
        for (int y = a.top(); y <= a.bottom(); ++y) {
            for (int x = a.left(); x <= a.right(); ++x) {
                inked = inked || Dark(image.pixel(x, y));
                wrong += check.kind == Check::Uniform && image.pixel(x, y) != check.colour;
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels not of the expected colour";
        if (check.kind == Check::Uniform) {
            continue;
        }
        EXPECT_TRUE(inked) << "no dark pixel";
        if (check.kind == Check::Label) {
            const QRect ring = a.adjusted(-1, -1, 1, 1);
            int stray = 0;
            for (int y = ring.top(); y <= ring.bottom(); ++y) {
                for (int x = ring.left(); x <= ring.right(); ++x) {
                    // A corner counts only when both of its sides are checked.
                    const bool l = x == ring.left(), r = x == ring.right();
                    const bool t = y == ring.top(), b = y == ring.bottom();
                    const bool across = (l && (check.sides & kLeft)) ||
                                        (r && (check.sides & kRight)) || (!l && !r);
                    const bool down = (t && (check.sides & kTop)) ||
                                      (b && (check.sides & kBottom)) || (!t && !b);
                    const bool onSide = (l || r || t || b) && across && down;
                    stray += onSide && image.valid(x, y) && image.pixel(x, y) != c.background;
                }
            }
            EXPECT_EQ(stray, 0) << "ink just outside the box";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllSix, PictureTest, ::testing::ValuesIn(CasesInBothLanguages()),
                         [](const auto& info) { return info.param.picture.name; });

// The program shows the pictures as the build drew them, in the run's language: they must be
// today's drawings, pixel for pixel, and stay read-only when a copy of one is drawn on.
TEST(BakedPictures, AreThePicturesDrawnNowInEachLanguage)
{
    ASSERT_EQ(BakedPictureLanguages(), QStringList({QStringLiteral("de"), QStringLiteral("en")}));
    // In the order of Picture; the six sizes differ, so a name paired with the wrong drawing
    // shows.
    const QSize sizes[kPictureCount] = {{600, 450}, {377, 264}, {338, 252},
                                        {125, 43},  {377, 242}, {969, 659}};
    for (const Language language : {Language::German, Language::English}) {
        const ProgramLanguage inForce(language, QLocale(QStringLiteral("en_GB")));
        const QString code = LanguageCode(language);
        ASSERT_EQ(PictureLanguage(), code);
        for (int i = 0; i < kPictureCount; ++i) {
            const auto which = static_cast<Picture>(i);
            SCOPED_TRACE(::testing::Message() << code.toStdString() << " picture " << i);
            const QImage baked = BakedPicture(which);
            ASSERT_EQ(baked.format(), QImage::Format_RGB32);
            EXPECT_EQ(baked.size(), sizes[i]);
            EXPECT_TRUE(baked == DrawPicture(which));
            EXPECT_EQ(baked.constBits(), BakedPicture(which, code).constBits());
            EXPECT_EQ(BakedPictureIn(baked), which);
        }
    }

    // Every picture with words differs between the languages; the formula has none.
    for (int i = 0; i < kPictureCount; ++i) {
        const auto which = static_cast<Picture>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(BakedPicture(which, QStringLiteral("de")) == BakedPicture(which, QStringLiteral("en")),
                  which == Picture::DensityFormula);
    }
    // Without a translation in force the pictures are German.
    EXPECT_EQ(BakedPicture(Picture::MainInfo).constBits(),
              BakedPicture(Picture::MainInfo, QStringLiteral("de")).constBits());

    QImage copy = BakedPicture(Picture::DensityChart);
    copy.setPixel(0, 0, kBlack);
    EXPECT_EQ(BakedPicture(Picture::DensityChart).pixel(0, 0), kWhite);
    EXPECT_EQ(BakedPictureIn(copy), std::nullopt);
    EXPECT_TRUE(BakedPicture(static_cast<Picture>(kPictureCount)).isNull());
    EXPECT_TRUE(BakedPicture(Picture::MainInfo, QStringLiteral("fr")).isNull());
}

} // namespace
} // namespace galaxy
