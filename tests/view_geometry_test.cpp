#include "views/view_geometry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numbers>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/galaxy_model.h"
#include "basics/run_error.h"

namespace galaxy {

void PrintTo(const Int3& p, std::ostream* os) { *os << '(' << p.x << ", " << p.y << ", " << p.z << ')'; }
void PrintTo(const Pixel& p, std::ostream* os) { *os << '(' << p.x << ", " << p.y << ')'; }

namespace {

double Deg(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The reference cube as every generation writes it, corners 1..8.
constexpr std::array<Int3, 8> kCubeCorners = {{{-179, -179, -179}, {-179, 180, -179},
                                               {180, 180, -179},   {180, -179, -179},
                                               {180, -179, 180},   {180, 180, 180},
                                               {-179, 180, 180},   {-179, -179, 180}}};

class ViewGeometryTest : public ::testing::Test {
protected:
    GalaxyModel model;
    ViewState view;
};

// One point turned by RotateStars and RotateCube alike (the two must agree), and, where given,
// the pixel it maps to.
struct RotationCase {
    const char* what;
    double degX, degY, degZ;
    Int3 in;
    Int3 out;
    std::optional<Pixel> pixel;
};

TEST_F(ViewGeometryTest, RotationAndProjectionTable)
{
    const std::vector<RotationCase> cases = {
        {"identity keeps a star", 0, 0, 0, {-180, 14, 181}, {-180, 14, 181}, std::nullopt},
        {"identity keeps a star", 0, 0, 0, {181, -14, -180}, {181, -14, -180}, std::nullopt},
        {"identity keeps corner 1", 0, 0, 0, {-179, -179, -179}, {-179, -179, -179}, Pixel{97, 97}},
        {"90 about x: x axis stays", 90, 0, 0, {10, 0, 0}, {10, 0, 0}, std::nullopt},
        {"90 about x: +y to +z", 90, 0, 0, {0, 10, 0}, {0, 0, 10}, std::nullopt},
        {"90 about x: +z to -y", 90, 0, 0, {0, 0, 10}, {0, -10, 0}, std::nullopt},
        {"90 about y: +x to -z", 0, 90, 0, {10, 0, 0}, {0, 0, -10}, std::nullopt},
        {"90 about y: +z to +x", 0, 90, 0, {0, 0, 10}, {10, 0, 0}, std::nullopt},
        {"90 about z: +x to +y", 0, 0, 90, {10, 0, 0}, {0, 10, 0}, std::nullopt},
        {"90 about z: +y to -x", 0, 0, 90, {0, 10, 0}, {-10, 0, 0}, std::nullopt},
        {"x before y", 90, 90, 0, {0, 10, 0}, {10, 0, 0}, std::nullopt},
        {"start view: corner 6", 20, -18, 0, {180, 180, 180}, {100, 108, 275}, Pixel{385, 391}},
        {"start view: corner 1", 20, -18, 0, {-179, -179, -179}, {-99, -107, -274}, Pixel{179, 169}},
        {"origin at start view", 20, -18, 0, {0, 0, 0}, {0, 0, 0}, Pixel{300, 300}},
        {"origin, all 90", 90, 90, 90, {0, 0, 0}, {0, 0, 0}, Pixel{300, 300}},
        {"origin, odd angles", -180, 180, 37, {0, 0, 0}, {0, 0, 0}, Pixel{300, 300}},
    };
    for (const RotationCase& c : cases) {
        SCOPED_TRACE(c.what);
        model.starCount = 1;
        model.displayStars[0] = c.in;
        model.cubeCorners.fill(c.in);
        RotateStars(model, view, Deg(c.degX), Deg(c.degY), Deg(c.degZ));
        RotateCube(model, view, Deg(c.degX), Deg(c.degY), Deg(c.degZ));
        EXPECT_EQ(view.projectedStars[0], c.out);
        for (const Int3& corner : view.projectedCube) {
            EXPECT_EQ(corner, c.out);
        }
        if (c.pixel) {
            EXPECT_EQ(ProjectPoint(view.projectedStars[0], 1), *c.pixel);
        }
    }
}

// Exact halves of the quotient go to the even neighbour, on both axes and both signs; the zoom
// scales depth as well as width.
TEST(ProjectPointTest, HalvesGoToEvenAndZoomScalesAllAxes)
{
    struct Case {
        Int3 p;
        std::uint8_t zoom;
        Pixel expected;
    };
    const std::vector<Case> cases = {
        {{2, 0, -300}, 1, {302, 300}},    // 2.5 -> 2
        {{24, 0, 100}, 1, {322, 300}},    // 22.5 -> 22
        {{8, 0, 100}, 1, {308, 300}},     // 7.5 -> 8
        {{-24, 0, 100}, 1, {278, 300}},   // -22.5 -> -22
        {{0, 2, -300}, 1, {300, 302}},
        {{0, -8, 100}, 1, {300, 292}},    // -7.5 -> -8
        {{1, 0, -150}, 2, {302, 300}},    // the first case, scaled by the zoom
        {{8, 0, 100}, 3, {320, 300}},     // 36000 / 1800
        {{0, 0, 0}, 255, {300, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.p));
        EXPECT_EQ(ProjectPoint(c.p, c.zoom), c.expected);
    }
}

TEST(ProjectPointTest, OverflowingStepThrowsInsteadOfWrapping)
{
    struct Case {
        const char* what;
        Int3 p;
        std::uint8_t zoom;
    };
    const std::vector<Case> cases = {
        {"zoom times x", {10'000'000, 0, 0}, 255},
        {"zoom times z", {0, 0, 10'000'000}, 255},
        {"1500 times X", {2'000'000, 0, 0}, 1},
        {"1500 times Y", {0, -2'000'000, 0}, 1},
        {"Z plus 1500", {0, 0, INT32_MAX - 1000}, 1},
        {"point in the eye's plane", {1, 0, -1500}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(ProjectPoint(c.p, c.zoom), IntegerOverflow);
    }
}

TEST_F(ViewGeometryTest, CubeCornerPixelsAtStartViewAndFlatView)
{
    struct Case {
        int slider1, slider2;  // positions of the two rotation sliders
        std::array<Pixel, 8> pixels;
    };
    const std::vector<Case> cases = {
        {20, 18, {{{179, 169}, {147, 557}, {510, 537}, {572, 180},
                   {425, 92}, {385, 391}, {82, 397}, {102, 77}}}},
        {0, 0, {{{97, 97}, {97, 504}, {504, 504}, {504, 97},
                 {461, 140}, {461, 461}, {140, 461}, {140, 140}}}},
    };
    model.cubeCorners = kCubeCorners;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider1);
        RotateCube(model, view, c.slider1 * std::numbers::pi / 180,
                   -c.slider2 * std::numbers::pi / 180, 0);
        for (std::size_t k = 0; k < 8; ++k) {
            EXPECT_EQ(ProjectPoint(view.projectedCube[k], view.viewZoom), c.pixels[k])
                << "corner " << k + 1;
        }
    }
}

// Only entries 1..StarCount are written; with none, the stars stay as they were while the cube
// is still turned.
TEST_F(ViewGeometryTest, StarCountBoundsWhatIsWritten)
{
    const Int3 sentinel{7, 7, 7};
    model.cubeCorners = kCubeCorners;
    model.displayStars[0] = {0, 10, 0};
    model.displayStars[1] = {0, 0, 10};
    model.displayStars[2] = {10, 0, 0};

    for (std::int32_t count : {0, -5}) {
        SCOPED_TRACE(count);
        std::fill(view.projectedStars.begin(), view.projectedStars.begin() + 3, sentinel);
        view.projectedCube.fill(sentinel);
        model.starCount = count;
        RotateStars(model, view, Deg(90), 0, 0);
        RotateCube(model, view, Deg(90), 0, 0);
        EXPECT_EQ(view.projectedStars[0], sentinel);
        EXPECT_EQ(view.projectedCube[0], (Int3{-179, 179, -179}));
        EXPECT_EQ(view.projectedCube[5], (Int3{180, -180, 180}));
    }

    model.starCount = 2;
    RotateStars(model, view, Deg(90), 0, 0);
    EXPECT_EQ(view.projectedStars[0], (Int3{0, 0, 10}));
    EXPECT_EQ(view.projectedStars[1], (Int3{0, -10, 0}));
    EXPECT_EQ(view.projectedStars[2], sentinel);
}

// A failing star ends the pass: those before it stay turned, those after it are not reached.
TEST_F(ViewGeometryTest, RotationFailuresKeepEarlierStars)
{
    const Int3 sentinel{7, 7, 7};
    model.displayStars[0] = {10, 0, 0};
    model.displayStars[1] = {2'000'000'000, 0, 2'000'000'000};  // x2 = 2.83e9 at 45 degrees
    model.displayStars[2] = {0, 0, 10};
    view.projectedStars[2] = sentinel;
    model.starCount = 3;
    EXPECT_THROW(RotateStars(model, view, 0, Deg(45), 0), IntegerOverflow);
    EXPECT_EQ(view.projectedStars[0], (Int3{7, 0, -7}));
    EXPECT_EQ(view.projectedStars[2], sentinel);

    model.displayStars[0] = {0, 0, 0};
    model.displayStars[kStarCapacity - 1] = {10, 0, 0};
    model.starCount = kStarCapacity + 1;
    EXPECT_THROW(RotateStars(model, view, 0, Deg(90), 0), RangeError);
    EXPECT_EQ(view.projectedStars[kStarCapacity - 1], (Int3{0, 0, -10}));
}

TEST_F(ViewGeometryTest, PlotStarsWritesOnlyPixelsInsideTheBuffer)
{
    constexpr int kWidth = 8;
    constexpr int kHeight = 6;
    constexpr int kStride = 10;  // pixels per scan line, two of them padding
    constexpr std::uint32_t kUntouched = 0xDEADBEEF;
    constexpr std::uint32_t kStar = 0x0000FFFF;
    std::vector<std::uint32_t> buffer(kStride * kHeight, kUntouched);

    const std::vector<Int3> stars = {
        {-300, -300, 0},    // (0, 0)
        {-293, -295, 0},    // (7, 5)
        {-292, -300, 0},    // (8, 0): one past the right edge, in the padding
        {-301, -300, 0},    // (-1, 0)
        {-300, -294, 0},    // (0, 6): one below the last line
        {-300, -301, 0},    // (0, -1)
        {-594, -596, 1500}, // half size at that depth: (3, 2)
        {-296, -298, 0},    // (4, 2), but beyond the count
    };
    std::copy(stars.begin(), stars.end(), view.projectedStars.begin());
    PlotStars(view, 7, 1, buffer.data(), kStride * 4, kWidth, kHeight, kStar);

    std::vector<std::uint32_t> expected(kStride * kHeight, kUntouched);
    for (auto [x, y] : {std::pair{0, 0}, {7, 5}, {3, 2}}) {
        expected[y * kStride + x] = kStar;
    }
    EXPECT_EQ(buffer, expected);

    EXPECT_THROW(PlotStars(view, kStarCapacity + 1, 1, buffer.data(), kStride * 4, kWidth,
                           kHeight, 0),
                 RangeError);
    EXPECT_EQ(buffer, expected);
}

} // namespace
} // namespace galaxy
