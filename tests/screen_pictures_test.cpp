// The window's fixed pictures and the probe cross at 125, 150 and 250 %: drawn for the screen's
// own pixels (texts in their fonts at the screen's size, bars one even width, the cross's arms
// one even width and centred with the mark under it), while every copy of the window and the
// pictures themselves stay the 1× pixels; at 100 and 200 % the screen shows the baked pixels,
// as blocks at 200 %.

#include <algorithm>
#include <cmath>
#include <vector>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include "assets/baked_pictures.h"
#include "assets/picture_drawing.h"
#include "ui/program_language.h"
#include "ui/zoom.h"
#include "widgets/probe_cross.h"
#include "widgets/screen_grid.h"
#include "widgets/surfaces.h"

namespace galaxy {
namespace {

constexpr int kFractionalSteps[] = {125, 150, 250};
// No whole number of screen pixels at any fractional step, and a different phase on each axis.
constexpr QPoint kAt{13, 6};

struct Shown {
    QImage screen;     // the window's screen pixels
    QImage copy;       // what GrabVisible copies of the picture
    bool stillBaked;   // the picture still shares the baked pixels
};

Shown ShowPicture(int percent, Picture which)
{
    ApplyZoom(percent);
    Shown shown;
    {
        const QImage baked = BakedPicture(which);
        QWidget window;
        window.resize(baked.size() + QSize(2 * kAt.x(), 2 * kAt.y()));
        auto* image = new TImage(&window);
        image->setGeometry(QRect(kAt, baked.size()));
        image->SetPicture(baked);
        window.show();
        QApplication::processEvents();
        shown.screen = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        shown.copy = GrabVisible(image);
        shown.stillBaked = image->Picture().Image().constBits() == baked.constBits();
    }
    ApplyZoom(100);
    return shown;
}

// The part of the window's screen pixels where the grid puts the picture, less its last column
// and row (which Qt may clip where the picture's edge falls inside a screen pixel).
QImage ShownPart(const QImage& screen, const TScreenGrid& grid, QSize layoutSize)
{
    return screen.copy(static_cast<int>(grid.ScreenOriginX()), static_cast<int>(grid.ScreenOriginY()),
                       static_cast<int>(grid.AreaX(layoutSize.width())) - 1,
                       static_cast<int>(grid.AreaY(layoutSize.height())) - 1);
}

class ZoomedPictureTest : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override { ApplyZoom(100); }
};

TEST_P(ZoomedPictureTest, EveryPictureIsDrawnForTheScreenAndCopiedAsItsBakedPixels)
{
    const int percent = GetParam();
    const TScreenGrid grid(percent, kAt);
    for (int i = 0; i < kPictureCount; ++i) {
        const Picture which = static_cast<Picture>(i);
        const QImage baked = BakedPicture(which);
        const Shown shown = ShowPicture(percent, which);
        EXPECT_TRUE(shown.stillBaked) << i;
        EXPECT_EQ(shown.copy, baked) << "picture " << i;
        const QImage drawn = FixedPictureForScreen(baked, grid);
        ASSERT_EQ(drawn.width(), grid.AreaX(baked.width())) << i;
        ASSERT_EQ(drawn.height(), grid.AreaY(baked.height())) << i;
        const QImage part = ShownPart(shown.screen, grid, baked.size());
        EXPECT_EQ(part, drawn.copy(QRect(QPoint(0, 0), part.size()))) << percent << " %, picture " << i;
        // Not the 1× pixels in blocks: a text drawn anew differs from its enlarged pixels.
        const QImage blocks = baked.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_NE(part, blocks.copy(QRect(QPoint(0, 0), part.size()))) << i;
    }
}

TEST(WholeZoomPictureTest, AreTheBakedPixelsAsBlocks)
{
    for (const int percent : {100, 200}) {
        const int f = percent / 100;
        for (int i = 0; i < kPictureCount; ++i) {
            const QImage baked = BakedPicture(static_cast<Picture>(i));
            const Shown shown = ShowPicture(percent, static_cast<Picture>(i));
            EXPECT_EQ(shown.copy, baked) << i;
            const QImage part = shown.screen.copy(QRect(kAt * f, baked.size() * f));
            EXPECT_EQ(part, baked.scaled(baked.size() * f, Qt::IgnoreAspectRatio,
                                         Qt::FastTransformation))
                << percent << " %, picture " << i;
        }
    }
}

// The dark pixels' box of an image part, cut out as a mask.
QImage InkMask(const QImage& image, const QRect& within)
{
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
        }
    }
    QImage mask(box.size(), QImage::Format_Mono);
    mask.fill(0);
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            if (qGray(image.pixel(box.left() + x, box.top() + y)) < 128) mask.setPixel(x, y, 1);
        }
    }
    return mask;
}

// How many dark pixels a screen column (row) of `image` has within rows (columns) lo..hi-1.
int DarkRun(const QImage& image, int at, int lo, int hi, bool column)
{
    int n = 0;
    for (int v = lo; v < hi; ++v) {
        n += qGray(column ? image.pixel(at, v) : image.pixel(v, at)) < 128;
    }
    return n;
}

TEST_P(ZoomedPictureTest, TheFittingChartsTextIsTheFontAtTheScreensSizeAndItsBarsOneWidth)
{
    const int percent = GetParam();
    const double scale = percent / 100.0;
    const TScreenGrid grid(percent, kAt);
    const Shown shown = ShowPicture(percent, Picture::FittingChart);
    const QImage chart = ShownPart(shown.screen, grid, QSize(600, 450));

    // The label "Abstand (kpc)" in its box (assets/charts.cpp), against the same font drawn by
    // Qt at this zoom.
    const QString label = QStringLiteral("Abstand (kpc)");
    const QFont font =
        pictures::FitFont(label, pictures::kSansFamily, true, QSize(105, 15));
    const QRect box(static_cast<int>(grid.AreaX(486)), static_cast<int>(grid.AreaY(395)),
                    static_cast<int>(grid.AreaX(595) - grid.AreaX(486)),
                    static_cast<int>(grid.AreaY(414) - grid.AreaY(395)));
    QImage reference(std::ceil(scale * 200), std::ceil(scale * 40), QImage::Format_RGB32);
    reference.fill(Qt::white);
    reference.setDevicePixelRatio(scale);
    {
        QPainter painter(&reference);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(20, 28), label);
    }
    reference.setDevicePixelRatio(1);
    const QImage expected = InkMask(reference, reference.rect());
    EXPECT_GT(expected.width(), std::lround(scale * 80));
    EXPECT_EQ(InkMask(chart, box), expected) << percent << " %";

    // The axes, two layout pixels wide: round(2·scale) screen pixels all along; the ticks, one
    // layout pixel: round(scale) screen pixels, all four alike.
    const int axis = static_cast<int>(grid.ShapeSize(2));
    const int tick = static_cast<int>(grid.ShapeSize(1));
    const int axisTop = static_cast<int>(grid.AreaY(417)), axisBottom = static_cast<int>(grid.AreaY(423));
    for (int layoutX = 40; layoutX < 585; ++layoutX) {
        if ((layoutX + 1) % 125 <= 2 + 30 && (layoutX + 1) % 125 >= 30) continue;  // by a tick
        for (int x = static_cast<int>(grid.AreaX(layoutX)); x < grid.AreaX(layoutX + 1); ++x) {
            ASSERT_EQ(DarkRun(chart, x, axisTop, axisBottom, true), axis) << percent << " %, column " << x;
        }
    }
    const int stemLeft = static_cast<int>(grid.AreaX(27)), stemRight = static_cast<int>(grid.AreaX(33));
    for (int layoutY = 20; layoutY < 410; ++layoutY) {
        if (std::abs(layoutY - 89) <= 1 || std::abs(layoutY - 199) <= 1 ||
            std::abs(layoutY - 309) <= 1) {
            continue;  // by a tick's row
        }
        for (int y = static_cast<int>(grid.AreaY(layoutY)); y < grid.AreaY(layoutY + 1); ++y) {
            ASSERT_EQ(DarkRun(chart, y, stemLeft, stemRight, false), axis) << percent << " %, row " << y;
        }
    }
    // Below the axis, each tick's screen row counts only the tick.
    const int below = static_cast<int>(grid.AreaY(424));
    for (const int tickX : {155, 280, 405, 530}) {
        EXPECT_EQ(DarkRun(chart, below, static_cast<int>(grid.AreaX(tickX - 3)),
                          static_cast<int>(grid.AreaX(tickX + 4)), false),
                  tick)
            << percent << " %, tick at " << tickX;
    }
}

INSTANTIATE_TEST_SUITE_P(FractionalZoom, ZoomedPictureTest, ::testing::ValuesIn(kFractionalSteps));

// Drawn for the screen in the run's language: the pictures drawn at a zoom are kept, and one
// kept in German must not be shown to an English run (nor the other way round).
TEST_P(ZoomedPictureTest, IsDrawnInTheLanguageInForce)
{
    const int percent = GetParam();
    const TScreenGrid grid(percent, kAt);
    ApplyZoom(percent);
    for (int i = 0; i < kPictureCount; ++i) {
        const Picture which = static_cast<Picture>(i);
        SCOPED_TRACE(i);
        const QImage german = FixedPictureForScreen(BakedPicture(which), grid);
        QImage english;
        {
            const ProgramLanguage inEnglish(Language::English, QLocale(QStringLiteral("en_GB")));
            english = FixedPictureForScreen(BakedPicture(which), grid);
            // The English baked picture is recognised as the same picture.
            EXPECT_EQ(FixedPictureForScreen(BakedPicture(which, QStringLiteral("en")), grid),
                      english);
        }
        EXPECT_EQ(english.size(), german.size());
        // The formula has no words; every other picture reads differently.
        EXPECT_EQ(english == german, which == Picture::DensityFormula);
        EXPECT_EQ(FixedPictureForScreen(BakedPicture(which), grid), german);
    }
}

// The box of the pixels of `colour` in an image.
QRect BoxOf(const QImage& image, QRgb colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu)) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

class ZoomedCrossTest : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override { ApplyZoom(100); }
};

// The cross over a measurement's mark (a filled circle of 7 pixels across, as a press draws it):
// each arm is one dot wide, all four alike, and cross and mark share one centre.
TEST_P(ZoomedCrossTest, ArmsAreOneEvenWidthAndCentredOnTheMark)
{
    const int percent = GetParam();
    const QPoint at(57, 41);  // the marked pixel of the surface
    const QRgb blue = qRgb(0, 0, 255), cyan = qRgb(0, 255, 255);
    ApplyZoom(percent);
    QImage screen;
    {
        QWidget window;
        window.resize(140, 100);
        auto* box = new TPaintBox(&window);
        box->setGeometry(QRect(kAt, QSize(110, 80)));
        box->SetOnPaint([box, at] {
            TCanvas& canvas = box->Canvas();
            canvas.Brush().color = clWhite;
            canvas.Brush().style = TBrushStyle::Solid;
            canvas.FillRect(TRect{0, 0, 110, 80});
            canvas.Brush().color = clBlue;
            canvas.Pen() = TPen{clBlue, 1};
            canvas.Ellipse(at.x() - 3, at.y() - 3, at.x() + 4, at.y() + 4);
        });
        auto* cross = new TProbeCross(box);
        cross->MoveTo(at);
        cross->show();
        window.show();
        QApplication::processEvents();
        box->Repaint();
        QApplication::processEvents();
        screen = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    ApplyZoom(100);
    const TScreenGrid grid(percent, kAt);
    const QRect mark = BoxOf(screen, blue);
    ASSERT_FALSE(mark.isEmpty()) << "no mark drawn";
    EXPECT_EQ(mark.width(), grid.ShapeSize(7)) << percent << " %";
    EXPECT_EQ(mark.height(), grid.ShapeSize(7)) << percent << " %";
    const QRect cross = BoxOf(screen, cyan);
    ASSERT_FALSE(cross.isEmpty()) << "no cross drawn";
    // Twice the centres, in screen pixels: the same for the mark and the cross.
    EXPECT_EQ(mark.left() + mark.right(), cross.left() + cross.right()) << percent << " %";
    EXPECT_EQ(mark.top() + mark.bottom(), cross.top() + cross.bottom()) << percent << " %";
    // Each arm's cyan is a band of one dot's width across, on all four arms.
    const int dot = static_cast<int>(grid.ShapeSize(1));
    const int cx = (cross.left() + cross.right()) / 2, cy = (cross.top() + cross.bottom()) / 2;
    const auto cyanRun = [&](int x, int y, bool column) {
        int n = 0;
        for (int v = (column ? cross.top() : cross.left()); v <= (column ? cross.bottom() : cross.right()); ++v) {
            n += (screen.pixel(column ? x : v, column ? v : y) & 0xFFFFFFu) == (cyan & 0xFFFFFFu);
        }
        return n;
    };
    const int reach = static_cast<int>(std::lround(percent / 100.0 * 7));  // within an arm
    EXPECT_EQ(cyanRun(cross.left() + 1, 0, true), dot) << percent << " %, left arm";
    EXPECT_EQ(cyanRun(cross.right() - 1, 0, true), dot) << percent << " %, right arm";
    EXPECT_EQ(cyanRun(0, cross.top() + 1, false), dot) << percent << " %, upper arm";
    EXPECT_EQ(cyanRun(0, cross.bottom() - 1, false), dot) << percent << " %, lower arm";
    EXPECT_EQ(cyanRun(cx - reach, 0, true), dot) << percent << " %, left arm";
    EXPECT_EQ(cyanRun(0, cy + reach, false), dot) << percent << " %, lower arm";
    // The arms' edges are dark on both sides alike.
    const auto darkAround = [&](int x) {
        int above = 0, below = 0, y = cross.top();
        while (y <= cross.bottom() && (screen.pixel(x, y) & 0xFFFFFFu) != (cyan & 0xFFFFFFu)) ++y;
        for (int v = y - 1; v >= 0 && screen.pixel(x, v) == qRgb(0, 0, 0); --v) ++above;
        while (y <= cross.bottom() && (screen.pixel(x, y) & 0xFFFFFFu) == (cyan & 0xFFFFFFu)) ++y;
        for (int v = y; v < screen.height() && screen.pixel(x, v) == qRgb(0, 0, 0); ++v) ++below;
        return std::pair{above, below};
    };
    const auto [above, below] = darkAround(cross.left() + 1);
    EXPECT_EQ(above, dot) << percent << " %";
    EXPECT_EQ(below, dot) << percent << " %";
}

INSTANTIATE_TEST_SUITE_P(FractionalZoom, ZoomedCrossTest, ::testing::ValuesIn(kFractionalSteps));

} // namespace
} // namespace galaxy
