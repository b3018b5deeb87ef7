// The screen at 125, 150 and 250 %: the grid that maps layout pixels to screen pixels agrees
// with where a press lands, every star dot of the face-on view is the same square of screen
// pixels, texts are the font's own rendering at the screen's size, and the 1× pictures (what is
// measured, copied and saved) are those of 100 %, bit for bit.

#include <algorithm>
#include <cmath>
#include <vector>

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include "model/galaxy_model.h"
#include "ui/zoom.h"
#include "views/view_geometry.h"
#include "views/view_rendering.h"
#include "widgets/screen_grid.h"
#include "widgets/surfaces.h"

namespace galaxy {
namespace {

constexpr int kFractionalSteps[] = {125, 150, 250};

long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && (a < 0)); }

// The layout pixel a press on window screen pixel `x` names (widgets/pixel_snap.h).
long long PressedLayoutPixel(long long x, int percent) { return FloorDiv(x * 100, percent); }

TEST(ScreenGridTest, AreasAreThePressBlocksAndDotsStartOnThem)
{
    for (const int percent : kFractionalSteps) {
        for (int origin = 0; origin < 9; ++origin) {
            const TScreenGrid grid(percent, QPoint(origin, origin + 3));
            const long long screenOrigin = grid.ScreenOriginX();
            EXPECT_EQ(grid.AreaX(0), 0);
            EXPECT_EQ(grid.ShapeSize(1), std::lround(percent / 100.0 + 1e-9));
            for (int x = 1; x < 40; ++x) {
                const long long from = grid.AreaX(x), to = grid.AreaX(x + 1);
                ASSERT_LT(from, to) << percent << " % at " << origin << ", column " << x;
                // Exactly the screen pixels a press names this layout pixel by.
                EXPECT_NE(PressedLayoutPixel(screenOrigin + from - 1, percent), origin + x);
                EXPECT_NE(PressedLayoutPixel(screenOrigin + to, percent), origin + x);
                for (long long s = from; s < to; ++s) {
                    EXPECT_EQ(PressedLayoutPixel(screenOrigin + s, percent), origin + x)
                        << percent << " %, origin " << origin << ", screen " << s;
                    EXPECT_EQ(grid.LayoutX(s), x);
                }
                const long long dot = grid.ShapeX(x, x + 1);
                EXPECT_GE(dot, from) << percent << " %, origin " << origin << ", column " << x;
                EXPECT_LT(dot, to) << percent << " %, origin " << origin << ", column " << x;
            }
        }
    }
}

// A window at a zoom, with one surface at a position that is no whole number of screen pixels.
class ZoomedSurfaceTest : public ::testing::TestWithParam<int> {
protected:
    static constexpr QPoint kAt{13, 7};

    void TearDown() override { ApplyZoom(100); }

    struct Shown {
        QImage layer;   // the surface's own 1× layer
        QImage copy;    // what GrabVisible copies
        QImage screen;  // the window's screen pixels
    };

    template <typename Paint>
    static Shown ShowAt(int percent, QSize size, Paint paint)
    {
        ApplyZoom(percent);
        Shown shown;
        {
            QWidget window;
            window.resize(size + QSize(2 * kAt.x(), 2 * kAt.y()));
            auto* box = new TPaintBox(&window);
            box->setGeometry(QRect(kAt, size));
            box->SetOnPaint([box, paint] { paint(box->Canvas()); });
            window.show();
            QApplication::processEvents();
            box->Repaint();
            shown.layer = box->Layer().copy();
            shown.copy = GrabVisible(box);
            shown.screen = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        }
        ApplyZoom(100);
        return shown;
    }
};

// Stars in the lower left quadrant, 19 or more lattice units apart, away from axes and labels.
GalaxyModel SparseStars()
{
    GalaxyModel model;
    for (int x = -280; x <= -40; x += 23) {
        for (int z = -280; z <= -40; z += 19) {
            model.starTable[static_cast<std::size_t>(model.starCount++)] = {x, 0, z};
        }
    }
    return model;
}

TEST_P(ZoomedSurfaceTest, EveryStarDotIsTheSameSquareAndTheLayerIsThatOf100)
{
    const int percent = GetParam();
    const GalaxyModel model = SparseStars();
    const auto paint = [&model](TCanvas& canvas) { DrawFaceOnView(model, canvas); };
    const QSize size(kViewWidth, kViewHeight);
    const Shown at100 = ShowAt(100, size, paint);
    const Shown zoomed = ShowAt(percent, size, paint);
    EXPECT_EQ(zoomed.layer, at100.layer);
    EXPECT_EQ(zoomed.copy, at100.copy);

    const double scale = percent / 100.0;
    const long long side = std::lround(scale + 1e-9);
    const QRgb yellow = qRgb(255, 255, 0);
    std::vector<long long> sizes;
    for (int i = 0; i < model.starCount; ++i) {
        const Int3& star = model.starTable[static_cast<std::size_t>(i)];
        const int x = kAt.x() + 300 + star.x, y = kAt.y() + 300 - star.z;
        // Every yellow screen pixel within four layout pixels of the star, and their box.
        long long count = 0, left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
        for (long long sy = std::floor(scale * (y - 4)); sy < std::ceil(scale * (y + 5)); ++sy) {
            for (long long sx = std::floor(scale * (x - 4)); sx < std::ceil(scale * (x + 5)); ++sx) {
                if (zoomed.screen.pixel(static_cast<int>(sx), static_cast<int>(sy)) == yellow) {
                    ++count;
                    left = std::min(left, sx), right = std::max(right, sx);
                    top = std::min(top, sy), bottom = std::max(bottom, sy);
                }
            }
        }
        EXPECT_EQ(count, side * side) << percent << " %, star " << i;
        EXPECT_EQ(right - left + 1, side) << percent << " %, star " << i;
        EXPECT_EQ(bottom - top + 1, side) << percent << " %, star " << i;
        // The dot lies on the block of its layout pixel.
        EXPECT_LE(left, std::ceil(scale * (x + 1)) - 1);
        EXPECT_GE(right, std::ceil(scale * x));
    }
}

// The ink of a picture: the black pixels' box, cut out as a mask.
QImage Ink(const QImage& image, const QRect& within)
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

TEST_P(ZoomedSurfaceTest, TextIsTheFontsOwnRenderingAtTheScreensSize)
{
    const int percent = GetParam();
    const double scale = percent / 100.0;
    const QString text = QStringLiteral("Scheibe + Halo (NGC 3198)");
    // The legend's font, and the surface's own.
    for (const int pixels : {11, 0}) {
        QFont font;
        const auto paint = [&](TCanvas& canvas) {
            if (pixels > 0) {
                QFont f = canvas.Font().font;
                f.setPixelSize(pixels);
                canvas.Font().font = f;
            }
            font = canvas.Font().font;
            canvas.Brush().color = clWhite;
            canvas.Brush().style = TBrushStyle::Solid;
            canvas.FillRect(TRect{0, 0, 300, 40});
            canvas.Font().color = clBlack;
            canvas.TextOut(21, 9, text);
        };
        const Shown at100 = ShowAt(100, QSize(300, 40), paint);
        const Shown zoomed = ShowAt(percent, QSize(300, 40), paint);
        EXPECT_EQ(zoomed.layer, at100.layer) << pixels;
        const QRect textArea(std::ceil(scale * kAt.x()), std::ceil(scale * kAt.y()),
                             std::floor(scale * 300), std::floor(scale * 40));
        const QImage shownInk = Ink(zoomed.screen, textArea);

        // The same font drawn by Qt at this zoom, from a whole screen pixel.
        QImage reference(std::ceil(scale * 300), std::ceil(scale * 40), QImage::Format_RGB32);
        reference.fill(Qt::white);
        reference.setDevicePixelRatio(scale);
        {
            QPainter painter(&reference);
            QFont f = font;
            f.setStyleStrategy(QFont::NoAntialias);
            painter.setFont(f);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(20, 20), text);
        }
        reference.setDevicePixelRatio(1);
        const QImage expected = Ink(reference, reference.rect());
        EXPECT_GT(expected.width(), std::lround(scale * at100.layer.width() / 3)) << pixels;
        EXPECT_EQ(shownInk, expected) << percent << " %, font of " << pixels << " px";
    }
}

INSTANTIATE_TEST_SUITE_P(FractionalZoom, ZoomedSurfaceTest, ::testing::ValuesIn(kFractionalSteps));

} // namespace
} // namespace galaxy
