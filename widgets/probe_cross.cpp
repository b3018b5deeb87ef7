#include "widgets/probe_cross.h"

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
// pixel's dot across (the same as a star's dot), its edges as wide on both sides, the whole
// band centred on the centre row (column) and the arms' lengths those of their layout spans.
QImage ScreenCross(const TScreenGrid& grid)
{
    QImage image = ZeroImage(static_cast<int>(grid.AreaX(kSide)),
                             static_cast<int>(grid.AreaY(kSide)),
                             QImage::Format_ARGB32_Premultiplied, true);
    image.fill(Qt::transparent);
    const int c = kArmEnd;
    const long long arm = grid.ShapeSize(1);
    const long long band = 3 * arm;
    const long long bandX = grid.ShapeX(c, c + 1) - (band - arm) / 2;
    const long long bandY = grid.ShapeY(c, c + 1) - (band - arm) / 2;
    const auto fill = [&image](long long l, long long t, long long r, long long b, QRgb colour) {
        for (long long y = std::max(t, 0LL); y < std::min<long long>(b, image.height()); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
            for (long long x = std::max(l, 0LL); x < std::min<long long>(r, image.width()); ++x) {
                row[x] = colour;
            }
        }
    };
    // The arms' spans along their length, each side of the free middle.
    for (const auto& [from, to] : {std::pair{c - kArmEnd, c - kArmStart + 1},
                                  std::pair{c + kArmStart, c + kArmEnd + 1}}) {
        const long long x = grid.ShapeX(from, to), y = grid.ShapeY(from, to);
        const long long length = grid.ShapeSize(to - from);
        fill(x, bandY, x + length, bandY + band, kEdge);
        fill(bandX, y, bandX + band, y + length, kEdge);
    }
    for (const auto& [from, to] : {std::pair{c - kArmEnd, c - kArmStart + 1},
                                  std::pair{c + kArmStart, c + kArmEnd + 1}}) {
        const long long x = grid.ShapeX(from, to), y = grid.ShapeY(from, to);
        const long long length = grid.ShapeSize(to - from);
        fill(x, bandY + arm, x + length, bandY + 2 * arm, kArm);
        fill(bandX + arm, y, bandX + 2 * arm, y + length, kArm);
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
