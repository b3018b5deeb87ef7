// The canvas's pixel conventions: line ends, pen widths, bounding boxes, clipping, text boxes,
// bitmap copies. Small surfaces are compared pixel by pixel, often as character pictures.

#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QFont>
#include <QImage>

#include <gtest/gtest.h>

#include "widgets/bitmap.h"
#include "widgets/canvas.h"
#include "basics/color.h"
#include "widgets/mapped_image.h"

namespace galaxy {
namespace {


constexpr TColor kGreen = 0x0000FF00;

using Pixels = std::set<std::pair<int, int>>;

QImage Surface(int width, int height, TColor fill = clWhite)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ToQRgb(fill));
    return image;
}

TColor At(const QImage& image, int x, int y) { return FromQRgb(image.pixel(x, y)); }

Pixels PixelsOf(const QImage& image, TColor color)
{
    Pixels found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (At(image, x, y) == color) {
                found.insert({x, y});
            }
        }
    }
    return found;
}

// One character per pixel: '.' white, 'R' red, 'B' blue, 'K' black, 'G' green, '?' other.
std::vector<std::string> Picture(const QImage& image)
{
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            switch (At(image, x, y)) {
            case clWhite: row += '.'; break;
            case clRed: row += 'R'; break;
            case clBlue: row += 'B'; break;
            case clBlack: row += 'K'; break;
            case kGreen: row += 'G'; break;
            default: row += '?'; break;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(ColorTest, ConvertsBetweenBgrNumbersAndQtPixels)
{
    EXPECT_EQ(ToQRgb(clRed), 0xFFFF0000u);
    EXPECT_EQ(ToQRgb(clBlue), 0xFF0000FFu);
    EXPECT_EQ(ToQRgb(clYellow), 0xFFFFFF00u);
    EXPECT_EQ(ToQRgb(0x00123456), 0xFF563412u);
    EXPECT_EQ(FromQRgb(0x80563412u), 0x00123456u);
    EXPECT_EQ(ToQColor(clCubeGrey), QColor(100, 100, 100));
    EXPECT_EQ(FromQColor(QColor(0x12, 0x34, 0x56)), 0x00563412u);
}

// ---------------------------------------------------------------------------------------------
// Lines

struct LineCase {
    const char* name;
    QPoint from; // relative to the surface's centre (8, 8)
    QPoint to;
    Pixels expected; // relative as well; never contains `to`
};

class LineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineTest, DrawsTheBresenhamPixelsWithoutTheEndPixel)
{
    const LineCase& c = GetParam();
    const QPoint centre(8, 8);
    QImage image = Surface(17, 17);
    TCanvas canvas(&image);
    canvas.Pen().color = clRed;
    canvas.MoveTo(centre.x() + c.from.x(), centre.y() + c.from.y());
    canvas.LineTo(centre.x() + c.to.x(), centre.y() + c.to.y());

    Pixels expected;
    for (const auto& [x, y] : c.expected) {
        expected.insert({centre.x() + x, centre.y() + y});
    }
    EXPECT_EQ(PixelsOf(image, clRed), expected);
    EXPECT_EQ(canvas.PenPos(), centre + c.to);
}

Pixels Run(int x0, int y0, int dx, int dy, int n)
{
    Pixels p;
    for (int i = 0; i < n; ++i) {
        p.insert({x0 + dx * i, y0 + dy * i});
    }
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    EightDirectionsAndObliques, LineTest,
    ::testing::Values(
        LineCase{"East", {0, 0}, {5, 0}, Run(0, 0, 1, 0, 5)},
        LineCase{"West", {0, 0}, {-5, 0}, Run(0, 0, -1, 0, 5)},
        LineCase{"South", {0, 0}, {0, 5}, Run(0, 0, 0, 1, 5)},
        LineCase{"North", {0, 0}, {0, -5}, Run(0, 0, 0, -1, 5)},
        LineCase{"SouthEast", {0, 0}, {4, 4}, Run(0, 0, 1, 1, 4)},
        LineCase{"NorthWest", {0, 0}, {-4, -4}, Run(0, 0, -1, -1, 4)},
        LineCase{"NorthEast", {0, 0}, {4, -4}, Run(0, 0, 1, -1, 4)},
        LineCase{"SouthWest", {0, 0}, {-4, 4}, Run(0, 0, -1, 1, 4)},
        LineCase{"Shallow", {0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        LineCase{"ShallowReversed", {5, 2}, {0, 0}, {{5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        LineCase{"Steep", {0, 0}, {2, 5}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
        LineCase{"SteepUpLeft", {0, 0}, {-2, -5}, {{0, 0}, {0, -1}, {-1, -2}, {-1, -3}, {-2, -4}}},
        // Halfway cases take the smaller coordinate whichever way the line runs.
        LineCase{"TieDownRight", {0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        LineCase{"TieUpLeft", {4, 2}, {0, 0}, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        LineCase{"TieUpRight", {0, 0}, {4, -2}, {{0, 0}, {1, -1}, {2, -1}, {3, -2}}},
        LineCase{"ZeroLength", {1, 1}, {1, 1}, {}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(PolylineTest, ContinuesFromTheEndPointWhichIsDrawnOnce)
{
    QImage image = Surface(8, 8);
    TCanvas canvas(&image);
    canvas.Pen().color = clRed;
    canvas.MoveTo(1, 1);
    canvas.LineTo(5, 1);
    canvas.LineTo(5, 5);
    EXPECT_EQ(Picture(image), (std::vector<std::string>{
                                  "........",
                                  ".RRRRR..",
                                  ".....R..",
                                  ".....R..",
                                  ".....R..",
                                  "........",
                                  "........",
                                  "........",
                              }));
}

// A wide pen stamps a w × w square (offsets -(w/2) .. (w-1)/2) on each pixel of the width-1
// line, near the edges too, where squares of pixels outside the surface reach in.
struct WideLineCase {
    int width;
    QPoint from;
    QPoint to;
};

class WideLineTest : public ::testing::TestWithParam<WideLineCase> {};

TEST_P(WideLineTest, StampsASquareOnEveryPixelOfTheThinLine)
{
    const WideLineCase& c = GetParam();
    constexpr int kSize = 16;
    constexpr int kMargin = 4; // the thin line is drawn on a larger surface to see beyond edges
    QImage thin = Surface(kSize + 2 * kMargin, kSize + 2 * kMargin);
    TCanvas thinCanvas(&thin);
    thinCanvas.MoveTo(c.from.x() + kMargin, c.from.y() + kMargin);
    thinCanvas.LineTo(c.to.x() + kMargin, c.to.y() + kMargin);

    Pixels expected;
    const int lo = c.width / 2, hi = (c.width - 1) / 2;
    for (const auto& [tx, ty] : PixelsOf(thin, clBlack)) {
        for (int y = ty - kMargin - lo; y <= ty - kMargin + hi; ++y) {
            for (int x = tx - kMargin - lo; x <= tx - kMargin + hi; ++x) {
                if (x >= 0 && y >= 0 && x < kSize && y < kSize) {
                    expected.insert({x, y});
                }
            }
        }
    }

    QImage wide = Surface(kSize, kSize);
    TCanvas canvas(&wide);
    canvas.Pen().width = c.width;
    canvas.MoveTo(c.from.x(), c.from.y());
    canvas.LineTo(c.to.x(), c.to.y());
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(PixelsOf(wide, clBlack), expected);
}

INSTANTIATE_TEST_SUITE_P(
    WidthsTwoAndThree, WideLineTest,
    ::testing::Values(WideLineCase{2, {3, 3}, {12, 3}}, WideLineCase{3, {3, 3}, {12, 3}},
                      WideLineCase{2, {12, 12}, {3, 5}}, WideLineCase{3, {12, 12}, {3, 5}},
                      WideLineCase{3, {2, 14}, {6, 1}}, WideLineCase{2, {6, 1}, {2, 14}},
                      // along and just outside the edges
                      WideLineCase{3, {-2, 0}, {18, 0}}, WideLineCase{3, {-2, -1}, {18, -1}},
                      WideLineCase{2, {16, -3}, {16, 19}}, WideLineCase{3, {-3, 19}, {19, -3}}));

TEST(WidePenTest, HorizontalWidthThreeLineIsThreeRowsThickAndCoversItsEndColumn)
{
    QImage image = Surface(10, 5);
    TCanvas canvas(&image);
    canvas.Pen().color = clRed;
    canvas.Pen().width = 3;
    canvas.MoveTo(2, 2);
    canvas.LineTo(7, 2);
    EXPECT_EQ(Picture(image), (std::vector<std::string>{
                                  "..........",
                                  ".RRRRRRR..",
                                  ".RRRRRRR..",
                                  ".RRRRRRR..",
                                  "..........",
                              }));
}

// ---------------------------------------------------------------------------------------------
// Rectangles and ellipses

struct BoxCase {
    int penWidth;
    TBrushStyle brush;
    std::vector<std::string> expected;
};

class RectangleTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(RectangleTest, OutlinesColumnsLeftToRightMinusOneAndFillsInside)
{
    const BoxCase& c = GetParam();
    QImage image = Surface(10, 9);
    TCanvas canvas(&image);
    canvas.Pen().color = clRed;
    canvas.Pen().width = c.penWidth;
    canvas.Brush() = TBrush{clBlue, c.brush};
    canvas.Rectangle(2, 1, 8, 7);
    EXPECT_EQ(Picture(image), c.expected);
}

INSTANTIATE_TEST_SUITE_P(PensAndBrushes, RectangleTest,
                         ::testing::Values(BoxCase{1, TBrushStyle::Solid,
                                                   {
                                                       "..........",
                                                       "..RRRRRR..",
                                                       "..RBBBBR..",
                                                       "..RBBBBR..",
                                                       "..RBBBBR..",
                                                       "..RBBBBR..",
                                                       "..RRRRRR..",
                                                       "..........",
                                                       "..........",
                                                   }},
                                           BoxCase{1, TBrushStyle::Clear,
                                                   {
                                                       "..........",
                                                       "..RRRRRR..",
                                                       "..R....R..",
                                                       "..R....R..",
                                                       "..R....R..",
                                                       "..R....R..",
                                                       "..RRRRRR..",
                                                       "..........",
                                                       "..........",
                                                   }},
                                           BoxCase{3, TBrushStyle::Solid,
                                                   {
                                                       ".RRRRRRRR.",
                                                       ".RRRRRRRR.",
                                                       ".RRRRRRRR.",
                                                       ".RRRBBRRR.",
                                                       ".RRRBBRRR.",
                                                       ".RRRRRRRR.",
                                                       ".RRRRRRRR.",
                                                       ".RRRRRRRR.",
                                                       "..........",
                                                   }},
                                           BoxCase{2, TBrushStyle::Solid,
                                                   {
                                                       ".RRRRRRR..",
                                                       ".RRRRRRR..",
                                                       ".RRBBBRR..",
                                                       ".RRBBBRR..",
                                                       ".RRBBBRR..",
                                                       ".RRRRRRR..",
                                                       ".RRRRRRR..",
                                                       "..........",
                                                       "..........",
                                                   }}));

TEST(RectangleBackgroundTest, LargerThanTheSurfaceKeepsOnlyTopRowAndLeftColumnOfItsOutline)
{
    QImage image = Surface(6, 5);
    TCanvas canvas(&image);
    canvas.Pen().color = clRed;
    canvas.Brush().color = clBlack;
    canvas.Rectangle(0, 0, 640, 640);
    EXPECT_EQ(Picture(image), (std::vector<std::string>{
                                  "RRRRRR",
                                  "RKKKKK",
                                  "RKKKKK",
                                  "RKKKKK",
                                  "RKKKKK",
                              }));
}

TEST(EllipseTest, FivePixelBoxGivesASymmetricDiscCentredOnItsPoint)
{
    QImage image = Surface(9, 9);
    TCanvas canvas(&image);
    canvas.Pen().color = clRed;
    canvas.Brush().color = clBlue;
    const int x = 4, y = 4;
    canvas.Ellipse(x - 2, y - 2, x + 3, y + 3);
    EXPECT_EQ(Picture(image), (std::vector<std::string>{
                                  ".........",
                                  ".........",
                                  "...RRR...",
                                  "..RBBBR..",
                                  "..RBBBR..",
                                  "..RBBBR..",
                                  "...RRR...",
                                  ".........",
                                  ".........",
                              }));
}

TEST(EllipseTest, WidePenGrowsTheOutlineInwardsAndOutwards)
{
    // The fitting chart's dot: a 5-pixel disc with a 3-pixel pen, then its centre pixel.
    QImage image = Surface(9, 9);
    TCanvas canvas(&image);
    canvas.Pen().color = clRed;
    canvas.Pen().width = 3;
    canvas.Ellipse(2, 2, 7, 7);
    EXPECT_EQ(Picture(image), (std::vector<std::string>{
                                  ".........",
                                  "..RRRRR..",
                                  ".RRRRRRR.",
                                  ".RRRRRRR.",
                                  ".RRR.RRR.",
                                  ".RRRRRRR.",
                                  ".RRRRRRR.",
                                  "..RRRRR..",
                                  ".........",
                              }));
}

TEST(EllipseTest, FourPixelBoxGivesTheProbeMark)
{
    QImage image = Surface(6, 6);
    TCanvas canvas(&image);
    canvas.Pen().color = clBlue;
    canvas.Brush().color = clBlack;
    canvas.Ellipse(1, 1, 5, 5);
    EXPECT_EQ(Picture(image), (std::vector<std::string>{
                                  "......",
                                  "..BB..",
                                  ".BKKB.",
                                  ".BKKB.",
                                  "..BB..",
                                  "......",
                              }));
}

struct EllipseBox {
    int left, top, right, bottom;
    int penWidth;
};

class EllipseSymmetryTest : public ::testing::TestWithParam<EllipseBox> {};

TEST_P(EllipseSymmetryTest, IsMirrorSymmetricAndStaysInItsBoxWithAThinPen)
{
    const EllipseBox& b = GetParam();
    QImage image = Surface(40, 30);
    TCanvas canvas(&image);
    canvas.Pen().color = clRed;
    canvas.Pen().width = b.penWidth;
    canvas.Brush().color = clBlue;
    canvas.Ellipse(b.left, b.top, b.right, b.bottom);

    int drawn = 0;
    for (int y = b.top - 2; y <= b.bottom + 1; ++y) {
        for (int x = b.left - 2; x <= b.right + 1; ++x) {
            const TColor c = At(image, x, y);
            const int mx = b.left + b.right - 1 - x; // mirror column
            const int my = b.top + b.bottom - 1 - y;
            ASSERT_EQ(c, At(image, mx, y)) << x << "," << y;
            ASSERT_EQ(c, At(image, x, my)) << x << "," << y;
            if (c != clWhite) {
                ++drawn;
                if (b.penWidth == 1) {
                    EXPECT_TRUE(x >= b.left && x < b.right && y >= b.top && y < b.bottom);
                }
            }
        }
    }
    EXPECT_GT(drawn, 0);
    // The box's centre row and column reach its edges.
    EXPECT_EQ(At(image, b.left, (b.top + b.bottom) / 2), clRed);
    EXPECT_EQ(At(image, (b.left + b.right) / 2, b.bottom - 1), clRed);
}

INSTANTIATE_TEST_SUITE_P(Boxes, EllipseSymmetryTest,
                         ::testing::Values(EllipseBox{5, 5, 10, 10, 1}, EllipseBox{5, 5, 9, 9, 1},
                                           EllipseBox{4, 6, 31, 17, 1}, EllipseBox{4, 6, 30, 18, 1},
                                           EllipseBox{8, 3, 13, 27, 1}, EllipseBox{6, 6, 30, 22, 3},
                                           EllipseBox{6, 6, 29, 21, 3}));

TEST(EllipseTest, BoxGivenTheWrongWayRoundIsSwapped)
{
    QImage a = Surface(12, 12), b = Surface(12, 12);
    TCanvas ca(&a), cb(&b);
    ca.Ellipse(2, 3, 10, 9);
    cb.Ellipse(10, 9, 2, 3);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, Surface(12, 12));
}

// ---------------------------------------------------------------------------------------------
// Pixels and clipping

TEST(PixelTest, WritesOutsideAreIgnoredAndReadsOutsideAreInvalid)
{
    QImage image = Surface(4, 3);
    TCanvas canvas(&image);
    for (const QPoint p : {QPoint(-1, 0), QPoint(4, 0), QPoint(0, -1), QPoint(0, 3),
                           QPoint(-3000, 3000), QPoint(INT_MAX, INT_MIN)}) {
        canvas.SetPixel(p.x(), p.y(), clRed);
        EXPECT_EQ(canvas.Pixel(p.x(), p.y()), kInvalidColor);
    }
    EXPECT_EQ(image, Surface(4, 3));

    canvas.SetPixel(3, 2, 0x00123456);
    EXPECT_EQ(canvas.Pixel(3, 2), 0x00123456u);
    EXPECT_EQ(image.pixelColor(3, 2), QColor(0x56, 0x34, 0x12));
}

TEST(PixelTest, DrawingOnATransparentLayerIsOpaque)
{
    QImage layer(6, 4, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    TCanvas canvas(&layer);
    canvas.Pen().color = clYellow;
    canvas.MoveTo(0, 1);
    canvas.LineTo(6, 1);
    canvas.SetPixel(2, 3, clRed);
    EXPECT_EQ(layer.pixel(3, 1), 0xFFFFFF00u);
    EXPECT_EQ(layer.pixel(2, 3), 0xFFFF0000u);
    EXPECT_EQ(layer.pixel(3, 2), 0x00000000u);
    EXPECT_EQ(canvas.Pixel(3, 2), clBlack);
}

TEST(PixelTest, RawRowsPlotPointsWithOneBoundsTest)
{
    QImage image = Surface(5, 4);
    TCanvas canvas(&image);
    const TPixelRows rows = canvas.Rows();
    ASSERT_EQ(rows.width, 5);
    ASSERT_EQ(rows.height, 4);
    const std::uint32_t yellow = ToQRgb(clYellow);
    for (const QPoint p : {QPoint(0, 0), QPoint(4, 3), QPoint(2, 1), QPoint(5, 0), QPoint(-1, 2),
                           QPoint(0, 4)}) {
        if (rows.Contains(p.x(), p.y())) {
            rows.bits[p.y() * rows.stride + p.x()] = yellow;
        }
    }
    EXPECT_EQ(PixelsOf(image, clYellow), (Pixels{{0, 0}, {4, 3}, {2, 1}}));
    EXPECT_EQ(canvas.PixelRow(4), nullptr);
    EXPECT_EQ(canvas.PixelRow(-1), nullptr);
    EXPECT_EQ(canvas.PixelRow(2)[3], ToQRgb(clWhite));
}

TEST(ClippingTest, LinesFromFarOutsideKeepThePixelsOfTheWholeLine)
{
    constexpr int kSize = 20;
    struct Case {
        QPoint from, to;
    };
    for (const Case& c : {Case{{-3000, 0}, {3001, 7}}, Case{{3000, 1512}, {-2000, -1000}},
                          Case{{7, -3000}, {12, 3000}}, Case{{INT_MIN, 3}, {INT_MAX, 15}},
                          // leaving through the right and the left edge half-way down
                          Case{{13, -3240}, {25, 2760}}, Case{{7, -3740}, {-5, 2260}}}) {
        QImage image = Surface(kSize, kSize);
        TCanvas canvas(&image);
        canvas.MoveTo(c.from.x(), c.from.y());
        canvas.LineTo(c.to.x(), c.to.y());

        // The pixel of every major-axis step, by the exact rounding of the whole line
        // (halfway cases to the smaller coordinate).
        Pixels expected;
        const long long dx = static_cast<long long>(c.to.x()) - c.from.x();
        const long long dy = static_cast<long long>(c.to.y()) - c.from.y();
        const bool xMajor = std::llabs(dx) >= std::llabs(dy);
        const long long dm = xMajor ? dx : dy, dn = xMajor ? dy : dx;
        const long long m0 = xMajor ? c.from.x() : c.from.y();
        const long long n0 = xMajor ? c.from.y() : c.from.x();
        for (long long m = 0; m < kSize; ++m) {
            const long long i = (m - m0) * (dm > 0 ? 1 : -1); // step index of that column/row
            if (i < 0 || i >= std::llabs(dm)) {
                continue;
            }
            const long double exact = static_cast<long double>(n0) +
                                      static_cast<long double>(dn) * i / std::llabs(dm);
            long long n = static_cast<long long>(std::ceil(exact - 0.5L)); // halves down
            if (n >= 0 && n < kSize) {
                expected.insert(xMajor ? std::pair<int, int>(m, n) : std::pair<int, int>(n, m));
            }
        }
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(PixelsOf(image, clBlack), expected) << c.from.x() << "," << c.from.y();
    }
}

TEST(ClippingTest, ShapesAndTextReachingFarOutsideAreCutOff)
{
    QImage image = Surface(20, 20);
    TCanvas canvas(&image);
    canvas.Pen().color = clRed;
    canvas.Pen().width = 3;
    canvas.MoveTo(-3000, -3000);
    canvas.LineTo(3000, 3000);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            ASSERT_EQ(At(image, x, y), std::abs(x - y) <= 2 ? clRed : clWhite) << x << "," << y;
        }
    }

    canvas.Brush().color = clBlue;
    canvas.Ellipse(-3000, -3000, 3000, 3000);
    EXPECT_EQ(PixelsOf(image, clBlue).size(), 400u);
    canvas.Brush().color = kGreen;
    canvas.Rectangle(-3000, -2990, 3000, 3000);
    EXPECT_EQ(PixelsOf(image, kGreen).size(), 400u);
    canvas.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX); // too large to draw: nothing

    const QImage before = image;
    canvas.TextOut(3000, 5, QStringLiteral("30"));
    canvas.TextOut(-3000, 5, QStringLiteral("30"));
    canvas.TextOut(5, INT_MAX - 2, QStringLiteral("30"));
    canvas.Draw(-3000, 0, Surface(30, 30, clRed));
    EXPECT_EQ(image, before);
}

// ---------------------------------------------------------------------------------------------
// Text

class TextTest : public ::testing::Test {
protected:
    TextTest() : image_(Surface(60, 30, clRed)), canvas_(&image_)
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(11);
        canvas_.Font() = TFont{font, clWhite};
        canvas_.Brush().color = clBlack;
    }

    QImage image_;
    TCanvas canvas_;
};

TEST_F(TextTest, SolidBrushGivesAnOpaqueBoxWithTextInTheFontColour)
{
    const QString text = QStringLiteral("10");
    const int w = canvas_.TextWidth(text), h = canvas_.TextHeight(text);
    ASSERT_GT(w, 4);
    ASSERT_GT(h, 8);
    canvas_.TextOut(5, 4, text);

    int white = 0;
    for (int y = 0; y < image_.height(); ++y) {
        for (int x = 0; x < image_.width(); ++x) {
            const bool inBox = x >= 5 && x < 5 + w && y >= 4 && y < 4 + h;
            const TColor c = At(image_, x, y);
            if (inBox) {
                ASSERT_TRUE(c == clBlack || c == clWhite) << x << "," << y;
                white += c == clWhite;
            } else {
                ASSERT_EQ(c, clRed) << x << "," << y;
            }
        }
    }
    EXPECT_GT(white, 8);
    EXPECT_EQ(canvas_.PenPos(), QPoint(5 + w, 4));
}

TEST_F(TextTest, ClearBrushLeavesTheBackground)
{
    canvas_.Brush().style = TBrushStyle::Clear;
    canvas_.TextOut(5, 4, QStringLiteral("Kiloparsec"));
    EXPECT_TRUE(PixelsOf(image_, clBlack).empty());
    EXPECT_GT(PixelsOf(image_, clWhite).size(), 20u);
    EXPECT_EQ(PixelsOf(image_, clWhite).size() + PixelsOf(image_, clRed).size(), 60u * 30u);
}

// ---------------------------------------------------------------------------------------------
// Bitmap copies

// Every pixel its own colour, to see where each one lands.
QImage Numbered(int width, int height)
{
    QImage image = Surface(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, ToQRgb(0x00010000u * 7 + 0x100u * y + x + 1));
        }
    }
    return image;
}

TColor NumberedAt(int x, int y) { return 0x00010000u * 7 + 0x100u * y + x + 1; }

TEST(CopyTest, DrawPlacesTheBitmapUnscaledAndClipped)
{
    const QImage source = Numbered(6, 5);
    QImage image = Surface(8, 8);
    TCanvas canvas(&image);
    canvas.Draw(-2, 4, source);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int sx = x + 2, sy = y - 4;
            const bool covered = sx < 6 && sy >= 0 && sy < 5;
            EXPECT_EQ(At(image, x, y), covered ? NumberedAt(sx, sy) : clWhite) << x << "," << y;
        }
    }
}

TEST(CopyTest, CopyRectCopiesTheSourceRectangleIntoTheDestination)
{
    TBitmap source(10, 10);
    source.Canvas().Draw(0, 0, Numbered(10, 10));
    QImage image = Surface(12, 12);
    TCanvas canvas(&image);
    canvas.CopyRect(TRect{4, 3, 8, 6}, source.Canvas(), TRect{1, 2, 5, 5});
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool inside = x >= 4 && x < 8 && y >= 3 && y < 6;
            EXPECT_EQ(At(image, x, y), inside ? NumberedAt(x - 3, y + -1) : clWhite)
                << x << "," << y;
        }
    }
}

TEST(CopyTest, CopyRectOfDifferentSizesScalesWithoutSmoothing)
{
    const QImage source = Numbered(3, 2);
    QImage image = Surface(6, 4);
    TCanvas canvas(&image);
    canvas.CopyRect(TRect{0, 0, 6, 4}, source, TRect{0, 0, 3, 2});
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(At(image, x, y), NumberedAt(x / 2, y / 2));
        }
    }
}

TEST(CopyTest, TransparentLayerPixelsCopyAsBlackIntoABitmap)
{
    QImage layer(4, 1, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    layer.setPixel(1, 0, ToQRgb(clYellow));
    QImage image = Surface(4, 1);
    TCanvas canvas(&image);
    canvas.Draw(0, 0, layer);
    EXPECT_EQ(Picture(image), std::vector<std::string>{"K?KK"});
    EXPECT_EQ(At(image, 1, 0), clYellow);
}

// Small pictures come from the heap, large ones from a mapping of their own, populated or not:
// all of them all zero, of the asked size and format, and writable row by row.
TEST(ZeroImageTest, EveryWayGivesAZeroPictureOfTheAskedSize)
{
    for (const QSize size : {QSize(0, 5), QSize(3, 2), QSize(600, 601), QSize(-4, 9)}) {
        for (const bool populate : {false, true}) {
            for (const auto format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
                SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height() << " "
                                                  << populate << " " << format);
                QImage image = ZeroImage(size.width(), size.height(), format, populate);
                const QSize expected(std::max(size.width(), 0), std::max(size.height(), 0));
                if (expected.isEmpty()) {
                    EXPECT_TRUE(image.isNull());  // as QImage has it: no pixels, no size
                    continue;
                }
                ASSERT_EQ(image.size(), expected);
                EXPECT_EQ(image.format(), format);
                int nonZero = 0;
                for (int y = 0; y < image.height(); ++y) {
                    const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
                    for (int x = 0; x < image.width(); ++x) nonZero += row[x] != 0;
                }
                EXPECT_EQ(nonZero, 0);
                image.setPixel(image.width() - 1, image.height() - 1, 0xFF123456u);
                EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), 0xFF123456u);
            }
        }
    }
}

TEST(BitmapTest, NewAndGrownAreasAreWhiteAndContentKeepsItsPlace)
{
    TBitmap bitmap(3, 2);
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_EQ(bitmap.Height(), 2);
    EXPECT_EQ(bitmap.Image().format(), QImage::Format_RGB32);
    EXPECT_EQ(PixelsOf(bitmap.Image(), clWhite).size(), 6u);

    bitmap.Canvas().Pen().color = clRed;
    bitmap.Canvas().SetPixel(2, 1, clRed);
    bitmap.Canvas().MoveTo(0, 0);
    bitmap.SetSize(5, 3);
    bitmap.Canvas().LineTo(4, 0); // the canvas survives the resize with its pen and position
    EXPECT_EQ(Picture(bitmap.Image()), (std::vector<std::string>{
                                           "RRRR.",
                                           "..R..",
                                           ".....",
                                       }));
    bitmap.SetSize(2, 2);
    EXPECT_EQ(Picture(bitmap.Image()), (std::vector<std::string>{"RR", ".."}));

    // Resized before anything was drawn on it: white at the new size, not the old.
    TBitmap unused(2, 2);
    unused.SetSize(4, 1);
    EXPECT_EQ(unused.Image().size(), QSize(4, 1));
    EXPECT_EQ(Picture(unused.Image()), std::vector<std::string>{"...."});
}

} // namespace
} // namespace galaxy
