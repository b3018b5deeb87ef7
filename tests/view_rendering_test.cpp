// The two views as pixels: the 3D render into StarView (cube corners, the edge-on squares, the
// left-over pen colour of the background's outline, stars over the cube, the copy onto the view
// surface) and the face-on view (star positions, axes, ticks, label boxes).

#include <array>
#include <cstdint>
#include <numbers>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include "model/galaxy_model.h"
#include "model/generation.h"
#include "widgets/bitmap.h"
#include "widgets/canvas.h"
#include "basics/color.h"
#include "widgets/controls.h"
#include "basics/random_stream.h"
#include "views/view_geometry.h"
#include "views/view_rendering.h"

namespace galaxy {
namespace {

QImage NewLayer()
{
    QImage layer(kViewWidth, kViewHeight, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

// ---------------------------------------------------------------------------------------------
// 3D view

// A model with the reference cube and no stars unless a test adds some, rendered into a
// StarView that went through the start-up blackening, and a view surface's screen layer.
class StarViewTest : public ::testing::Test {
protected:
    StarViewTest() { model.cubeCorners = kCubeCorners; BlankStarView(starView); }

    void Render(int scrollBar1, int scrollBar2)
    {
        Draw3DView(model, view, scrollBar1, scrollBar2, starView, paintBox);
    }
    TColor At(int x, int y) const { return starView.Canvas().Pixel(x, y); }

    GalaxyModel model;
    ViewState view;
    TBitmap starView{kViewWidth, kViewHeight};
    QImage layer = NewLayer();
    TCanvas paintBox{&layer};
};

// The start-up view's eight corners, 1 to 8.
constexpr std::array<std::pair<int, int>, 8> kStartCorners{
    {{179, 169}, {147, 557}, {510, 537}, {572, 180}, {425, 92}, {385, 391}, {82, 397}, {102, 77}}};

TEST(StarViewBlanking, BlackensAllButRowZeroAndColumnZero)
{
    TBitmap starView(kViewWidth, kViewHeight);
    BlankStarView(starView);
    for (int y = 0; y < kViewHeight; ++y) {
        for (int x = 0; x < kViewWidth; ++x) {
            const TColor expected = (x == 0 || y == 0) ? clWhite : clBlack;
            ASSERT_EQ(starView.Canvas().Pixel(x, y), expected) << "at (" << x << ", " << y << ")";
        }
    }
}

TEST_F(StarViewTest, StartViewCubeCornersAreGreyOnBlack)
{
    Render(20, 18);
    EXPECT_DOUBLE_EQ(view.viewAngleX, 20 * std::numbers::pi / 180);
    EXPECT_DOUBLE_EQ(view.viewAngleY, -18 * std::numbers::pi / 180);
    EXPECT_EQ(view.viewAngleZ, 0.0);
    for (std::size_t k = 0; k < kStartCorners.size(); ++k) {
        const auto [x, y] = kStartCorners[k];
        EXPECT_EQ(At(x, y), clCubeGrey) << "corner " << k + 1 << " at (" << x << ", " << y << ")";
    }
    // Away from the cube's lines the background is black, up to the bitmap's far corner.
    for (const auto& [x, y] : {std::pair{300, 300}, std::pair{1, 1}, std::pair{599, 600},
                              std::pair{300, 20}, std::pair{590, 590}}) {
        EXPECT_EQ(At(x, y), clBlack) << "at (" << x << ", " << y << ")";
    }
}

TEST_F(StarViewTest, BothSlidersAtZeroShowTwoSquares)
{
    Render(0, 0);
    // Near face 97..504, far face 140..461: every pixel of the four sides of each is drawn,
    // the corners included.
    for (const auto& [lo, hi] : {std::pair{97, 504}, std::pair{140, 461}}) {
        for (int t = lo; t <= hi; ++t) {
            for (const auto& [x, y] :
                 {std::pair{t, lo}, std::pair{t, hi}, std::pair{lo, t}, std::pair{hi, t}}) {
                ASSERT_EQ(At(x, y), clCubeGrey)
                    << "square " << lo << ".." << hi << " at (" << x << ", " << y << ")";
            }
        }
    }
    // Inside both squares, between them off the diagonals, and just outside the near face.
    for (const auto& [x, y] :
         {std::pair{300, 300}, std::pair{141, 300}, std::pair{460, 300}, std::pair{300, 120},
          std::pair{120, 300}, std::pair{96, 300}, std::pair{505, 300}, std::pair{300, 505}}) {
        EXPECT_EQ(At(x, y), clBlack) << "at (" << x << ", " << y << ")";
    }
}

// Row 0 and column 0 are the background outline's, in the pen colour the canvas last had.
TEST_F(StarViewTest, OutlineTakesThePenColourLeftByTheCube)
{
    struct Step {
        std::uint8_t cubeVisible;
        TColor edge;
        bool cubeShown;
    };
    const std::vector<Step> steps = {
        {0, clBlack, false},     // first render, no cube yet: the pen's initial black
        {1, clBlack, true},      // the outline comes before the cube in the same render
        {0, clCubeGrey, false},  // cube off afterwards: the grey stays
        {1, clCubeGrey, true},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        view.cubeVisible = steps[i].cubeVisible;
        Render(20, 18);
        for (int x = 0; x < kViewWidth; ++x) {
            ASSERT_EQ(At(x, 0), steps[i].edge) << "render " << i + 1 << ", (" << x << ", 0)";
        }
        for (int y = 0; y < kViewHeight; ++y) {
            ASSERT_EQ(At(0, y), steps[i].edge) << "render " << i + 1 << ", (0, " << y << ")";
        }
        EXPECT_EQ(At(1, 1), clBlack) << "render " << i + 1;
        for (const auto& [x, y] : kStartCorners) {
            EXPECT_EQ(At(x, y), steps[i].cubeShown ? clCubeGrey : clBlack)
                << "render " << i + 1 << ", corner at (" << x << ", " << y << ")";
        }
    }
}

TEST_F(StarViewTest, StarsCoverTheCubeAndReachTheViewSurface)
{
    model.displayStars[0] = {180, 180, 180};  // on corner 6: (385, 391) at the start view
    model.displayStars[1] = {0, 0, 0};        // the origin: (300, 300) under any rotation
    model.displayStars[2] = {5000, 0, 0};     // projected far right of the view: skipped
    model.starCount = 3;
    Render(20, 18);

    EXPECT_EQ(At(385, 391), clYellow);
    EXPECT_EQ(At(300, 300), clYellow);
    EXPECT_EQ(At(179, 169), clCubeGrey);  // corner 1 has no star
    int yellow = 0;
    for (int y = 0; y < kViewHeight; ++y) {
        for (int x = 0; x < kViewWidth; ++x) {
            yellow += At(x, y) == clYellow;
        }
    }
    EXPECT_EQ(yellow, 2);

    // The view surface shows StarView pixel for pixel, opaque.
    const QImage& view3d = starView.Image();
    for (int y = 0; y < kViewHeight; ++y) {
        const auto* shown = reinterpret_cast<const std::uint32_t*>(layer.constScanLine(y));
        const auto* rendered = reinterpret_cast<const std::uint32_t*>(view3d.constScanLine(y));
        for (int x = 0; x < kViewWidth; ++x) {
            ASSERT_EQ(shown[x], rendered[x] | 0xFF000000u) << "at (" << x << ", " << y << ")";
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Face-on view

struct Label {
    int x;
    int y;
    QString text;
};

const std::vector<Label>& Labels()
{
    static const std::vector<Label> labels = {
        {385, 310, "10"}, {475, 310, "20"}, {565, 310, "30"}, {520, 280, "Kiloparsec"},
        {272, 205, "10"}, {272, 115, "20"}, {272, 25, "30"},
    };
    return labels;
}

bool IsTick(int v) { return v >= 30 && v <= 570 && (v - 30) % 90 == 0; }

// The pixels the axes and ticks draw (line ends excluded).
bool OnAxesOrTicks(int x, int y)
{
    return (y == 300 && x >= 1 && x <= 599) || (x == 300 && y >= 1 && y <= 599) ||
           (IsTick(x) && y >= 292 && y <= 307) || (IsTick(y) && x >= 292 && x <= 307);
}

// A view surface's screen layer as a paint leaves it: nothing drawn (reads as black), the
// window's font, the brush colour the surface sets before painting, and a wide blue pen as a
// probe mark leaves it.
class FaceOnTest : public ::testing::Test {
protected:
    FaceOnTest()
    {
        canvas.Font().font = MakeFont(FontSpec{});
        canvas.Brush().color = clSilver;
        canvas.Pen().color = clBlue;
        canvas.Pen().width = 3;
        for (const Label& l : Labels()) {
            boxes.push_back({l.x, l.y, l.x + canvas.TextWidth(l.text),
                             l.y + canvas.TextHeight(l.text)});
        }
    }

    // A star whose face-on pixel is (px, py).
    void AddStarOnPixel(int px, int py, int height = 0)
    {
        model.starTable[static_cast<std::size_t>(model.starCount++)] = {px - 300, height, 300 - py};
    }
    TColor At(int x, int y) const { return canvas.Pixel(x, y); }
    bool InLabelBox(int x, int y) const
    {
        for (const TRect& b : boxes) {
            if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) {
                return true;
            }
        }
        return false;
    }

    GalaxyModel model;
    QImage layer = NewLayer();
    TCanvas canvas{&layer};
    std::vector<TRect> boxes;  // each label's text box, in the order of Labels()
};

TEST_F(FaceOnTest, StarsAxesAndTicks)
{
    model.starTable[0] = {90, 7, 90};    // in line with the 10 kpc ticks, on neither axis
    model.starTable[1] = {0, -3, 0};     // the centre, under both axes
    model.starTable[2] = {-269, 0, 270}; // the lattice's corner
    model.starCount = 3;
    DrawFaceOnView(model, canvas);

    EXPECT_EQ(At(390, 210), clYellow);
    EXPECT_EQ(At(300, 300), clWhite);
    EXPECT_EQ(At(31, 30), clYellow);

    for (int t = 1; t <= 599; ++t) {
        ASSERT_EQ(At(t, 300), clWhite) << "horizontal axis at x = " << t;
        ASSERT_EQ(At(300, t), clWhite) << "vertical axis at y = " << t;
    }
    // Line ends are not drawn and the pen is one pixel wide.
    for (const auto& [x, y] : {std::pair{0, 300}, std::pair{300, 0}, std::pair{300, 600},
                              std::pair{200, 299}, std::pair{200, 301}, std::pair{299, 200},
                              std::pair{301, 200}}) {
        EXPECT_EQ(At(x, y), clBlack) << "at (" << x << ", " << y << ")";
    }
    for (int i = 0; i < 7; ++i) {
        const int at = 30 + 90 * i;
        for (int across = 292; across <= 307; ++across) {
            if (!InLabelBox(at, across)) {
                EXPECT_EQ(At(at, across), clWhite) << "tick x = " << at << ", y = " << across;
            }
            EXPECT_EQ(At(across, at), clWhite) << "tick y = " << at << ", x = " << across;
        }
        if (at != 300) {
            for (const int beyond : {291, 308}) {
                if (!InLabelBox(at, beyond)) {
                    EXPECT_EQ(At(at, beyond), clBlack) << "past tick x = " << at;
                }
                EXPECT_EQ(At(beyond, at), clBlack) << "past tick y = " << at;
            }
        }
    }

    EXPECT_EQ(canvas.Brush().color, clBlack);
    EXPECT_EQ(canvas.Brush().style, TBrushStyle::Solid);
    EXPECT_EQ(canvas.Pen().color, clWhite);
    EXPECT_EQ(canvas.Pen().width, 1);
}

TEST_F(FaceOnTest, LabelsSitInOpaqueBoxesAtTheirCorners)
{
    // Stars on each box's four corners must vanish; stars just left of, right of and below the
    // box must stay.
    struct Probe {
        int x;
        int y;
        bool hidden;
    };
    std::vector<std::vector<Probe>> probes;
    for (const TRect& b : boxes) {
        ASSERT_GT(b.Width(), 0);
        ASSERT_GT(b.Height(), 0);
        probes.push_back({{b.left, b.top, true},
                          {b.right - 1, b.top, true},
                          {b.left, b.bottom - 1, true},
                          {b.right - 1, b.bottom - 1, true},
                          {b.left - 1, b.top, false},
                          {b.right, b.top, false},
                          {b.left, b.bottom, false}});
        for (const Probe& p : probes.back()) {
            AddStarOnPixel(p.x, p.y);
        }
    }
    DrawFaceOnView(model, canvas);

    for (std::size_t i = 0; i < Labels().size(); ++i) {
        const Label& l = Labels()[i];
        const TRect& b = boxes[i];
        SCOPED_TRACE(l.text.toStdString() + " at (" + std::to_string(l.x) + ", " +
                     std::to_string(l.y) + ")");
        int white = 0;
        for (int y = b.top; y < b.bottom; ++y) {
            for (int x = b.left; x < b.right; ++x) {
                const TColor c = At(x, y);
                ASSERT_TRUE(c == clBlack || c == clWhite) << "(" << x << ", " << y << ")";
                white += c == clWhite;
            }
        }
        EXPECT_GT(white, 0);
        for (const Probe& p : probes[i]) {
            if (p.hidden) {
                EXPECT_NE(At(p.x, p.y), clYellow) << "(" << p.x << ", " << p.y << ")";
            } else {
                EXPECT_EQ(At(p.x, p.y), clYellow) << "(" << p.x << ", " << p.y << ")";
            }
        }
    }
}

// Every pixel of a generated disc's face-on view is what the layers above it say: label boxes
// (black or white text), then axes and ticks (white), then stars (yellow), else untouched.
TEST_F(FaceOnTest, GeneratedDiscPixelByPixel)
{
    SetInitialDensityFromPosition(model, 130);
    SetScaleLengthFromPosition(model, 330);
    RandomStream rng(4711);
    GenerateGalaxy(model, rng);
    ASSERT_GT(model.starCount, 20000);

    std::set<std::pair<int, int>> starPixels;
    for (std::int32_t i = 0; i < model.starCount; ++i) {
        const Int3& s = model.starTable[static_cast<std::size_t>(i)];
        starPixels.insert({300 + s.x, 300 - s.z});
    }
    DrawFaceOnView(model, canvas);

    int starsShown = 0;
    for (int y = 0; y < kViewHeight; ++y) {
        for (int x = 0; x < kViewWidth; ++x) {
            const TColor c = At(x, y);
            if (InLabelBox(x, y)) {
                ASSERT_TRUE(c == clBlack || c == clWhite) << "label box at (" << x << ", " << y << ")";
            } else if (OnAxesOrTicks(x, y)) {
                ASSERT_EQ(c, clWhite) << "axis at (" << x << ", " << y << ")";
            } else if (starPixels.count({x, y}) != 0) {
                ASSERT_EQ(c, clYellow) << "star at (" << x << ", " << y << ")";
                ++starsShown;
            } else {
                ASSERT_EQ(c, clBlack) << "empty at (" << x << ", " << y << ")";
            }
        }
    }
    EXPECT_GT(starsShown, static_cast<int>(starPixels.size()) * 9 / 10);
}

} // namespace
} // namespace galaxy
