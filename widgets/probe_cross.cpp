#include "widgets/probe_cross.h"

#include <QPainter>


namespace galaxy {

namespace {

constexpr int kArmEnd = 9;    // pixels from the centre to the end of an arm
constexpr int kArmStart = 4;  // the free middle: a measurement's mark reaches 3 pixels out
constexpr int kSide = 2 * kArmEnd + 1;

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
    // Cyan on the black view and beside the yellow stars; a dark edge keeps it visible on a
    // bright blue mark.
    const QColor arm = QColor::fromRgb(0x00FFFF);
    const QColor edge = QColor::fromRgb(0x000000);
    const int c = kArmEnd;
    const auto line = [&p](int x1, int y1, int x2, int y2) { p.drawLine(x1, y1, x2, y2); };
    for (const auto& [colour, offset] : {std::pair{edge, 1}, std::pair{edge, -1}, std::pair{arm, 0}}) {
        p.setPen(colour);
        line(c - kArmEnd, c + offset, c - kArmStart, c + offset);
        line(c + kArmStart, c + offset, c + kArmEnd, c + offset);
        line(c + offset, c - kArmEnd, c + offset, c - kArmStart);
        line(c + offset, c + kArmStart, c + offset, c + kArmEnd);
    }
}

} // namespace galaxy
