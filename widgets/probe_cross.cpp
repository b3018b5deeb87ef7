#include "widgets/probe_cross.h"

#include <algorithm>
#include <optional>

#include <QPainter>

#include "widgets/mapped_image.h"
#include "widgets/screen_replay.h"

namespace galaxy {

namespace {

constexpr int kArmEnd = 9;    // pixels from the centre to the end of an arm
constexpr int kArmStart = 4;  // the free middle: a measurement's mark reaches 3 pixels out
constexpr int kSide = 2 * kArmEnd + 1;

// Cyan on the black view and beside the yellow stars; a dark edge keeps it visible on a bright
// blue mark.
constexpr QRgb kArm = 0xFF00FFFFu;
constexpr QRgb kEdge = 0xFF000000u;

// The cross at the screen's pixels for a fractional zoom: each arm the pixels of one layout
// pixel's dot across (the same as a star's dot), its edges as wide on both sides, the band
// centred on the marked pixel's dot. The free middle is the screen span of a mark's 7 pixels
// (the very span a measurement's mark covers), and the arms run on from its ends, all four the
// same length: the cross never covers the mark and shares its centre.
QImage ScreenCross(const TScreenGrid& grid)
{
    QImage image = ZeroImage(static_cast<int>(grid.AreaX(kSide)),
                             static_cast<int>(grid.AreaY(kSide)),
                             QImage::Format_ARGB32_Premultiplied, true);
    image.fill(Qt::transparent);
    const int c = kArmEnd;
    const long long arm = grid.ShapeSize(1);
    const long long band = 3 * arm;
    const long long bandX = grid.ShapeX(c, c + 1) - arm;
    const long long bandY = grid.ShapeY(c, c + 1) - arm;
    const long long freeX = grid.ShapeX(c - kArmStart + 1, c + kArmStart);
    const long long freeY = grid.ShapeY(c - kArmStart + 1, c + kArmStart);
    const long long free = grid.ShapeSize(2 * kArmStart - 1);
    // As long as a span of the arm's pixels, unless that would reach past the control's own
    // screen pixels on some side (Qt clips there); then all four one pixel shorter alike.
    const long long length = std::min({grid.ShapeSize(kArmEnd - kArmStart + 1), freeX, freeY,
                                       image.width() - freeX - free,
                                       image.height() - freeY - free});
    const auto fill = [&image](long long l, long long t, long long r, long long b, QRgb colour) {
        for (long long y = std::max(t, 0LL); y < std::min<long long>(b, image.height()); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
            for (long long x = std::max(l, 0LL); x < std::min<long long>(r, image.width()); ++x) {
                row[x] = colour;
            }
        }
    };
    // Each arm's edges, then its middle, as the 1× cross draws them.
    for (const auto& [inset, colour] : {std::pair{0LL, kEdge}, std::pair{arm, kArm}}) {
        const long long across = band - 2 * inset;
        for (const long long x : {freeX - length, freeX + free}) {
            fill(x, bandY + inset, x + length, bandY + inset + across, colour);
        }
        for (const long long y : {freeY - length, freeY + free}) {
            fill(bandX + inset, y, bandX + inset + across, y + length, colour);
        }
    }
    image.setDevicePixelRatio(grid.Scale());
    return image;
}

} // namespace

TProbeCross::TProbeCross(QWidget* surface) : QWidget(surface)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(kSide, kSide);
    hide();
}

void TProbeCross::MoveTo(QPoint pixel)
{
    at_ = pixel;
    move(pixel - QPoint(kArmEnd, kArmEnd));
}

void TProbeCross::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (const std::optional<TScreenGrid> grid = FractionalGrid(p)) {
        DrawScreenImage(p, *grid, ScreenCross(*grid));
        return;
    }
    const int c = kArmEnd;
    const auto line = [&p](int x1, int y1, int x2, int y2) { p.drawLine(x1, y1, x2, y2); };
    for (const auto& [colour, offset] : {std::pair{QColor::fromRgb(kEdge), 1},
                                         std::pair{QColor::fromRgb(kEdge), -1},
                                         std::pair{QColor::fromRgb(kArm), 0}}) {
        p.setPen(colour);
        line(c - kArmEnd, c + offset, c - kArmStart, c + offset);
        line(c + kArmStart, c + offset, c + kArmEnd, c + offset);
        line(c + offset, c - kArmEnd, c + offset, c - kArmStart);
        line(c + offset, c + kArmStart, c + offset, c + kArmEnd);
    }
}

} // namespace galaxy
