#include "assets/picture_drawing.h"

#include <algorithm>
#include <cstdlib>

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

namespace galaxy::pictures {

QImage BlankPicture(int width, int height, QRgb background)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

QFont PixelFont(const QString& family, int pixelSize, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setKerning(true);
    // Full hinting snaps stems and heights to whole pixels, so each label's ink has a definite
    // pixel box, and it does not depend on the desktop's font settings.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void FillBlack(QImage& image, int left, int top, int right, int bottom)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, image.width() - 1);
    bottom = std::min(bottom, image.height() - 1);
    for (int y = top; y <= bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = left; x <= right; ++x) {
            line[x] = kBlack;
        }
    }
}

namespace {

void SetBlack(QImage& image, int x, int y)
{
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) {
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = kBlack;
    }
}

// Rounds step * minor / major to the nearest integer, halves away from zero, on the magnitude.
int ScaledOffset(int step, int minor, int major)
{
    const int magnitude = (2 * std::abs(minor) * step + major) / (2 * major);
    return minor < 0 ? -magnitude : magnitude;
}

} // namespace

void Stroke2(QImage& image, int x0, int y0, int x1, int y1, int thicken)
{
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    if (std::abs(dy) >= std::abs(dx)) {
        const int steps = std::abs(dy);
        const int dir = dy < 0 ? -1 : 1;
        for (int k = 0; k <= steps; ++k) {
            const int x = x0 + (steps == 0 ? 0 : ScaledOffset(k, dx, steps));
            SetBlack(image, x, y0 + dir * k);
            SetBlack(image, x + thicken, y0 + dir * k);
        }
    } else {
        const int steps = std::abs(dx);
        const int dir = dx < 0 ? -1 : 1;
        for (int k = 0; k <= steps; ++k) {
            const int y = y0 + ScaledOffset(k, dy, steps);
            SetBlack(image, x0 + dir * k, y);
            SetBlack(image, x0 + dir * k, y + thicken);
        }
    }
}

QImage RenderInk(const QString& text, const QFont& font, int quarterTurns)
{
    const QFontMetricsF metrics(font);
    const int pad = font.pixelSize() + 4;
    QImage scratch(static_cast<int>(metrics.horizontalAdvance(text)) + 2 * pad,
                   static_cast<int>(metrics.height()) + 2 * pad,
                   QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(pad, pad + qRound(metrics.ascent())), text);
    }
    int left = scratch.width();
    int right = -1;
    int top = scratch.height();
    int bottom = -1;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return QImage();
    }
    QImage ink = scratch.copy(left, top, right - left + 1, bottom - top + 1);
    if (quarterTurns % 4 != 0) {
        ink = ink.transformed(QTransform().rotate(-90.0 * quarterTurns));
    }
    return ink;
}

QFont FitFont(const QString& text, const QString& family, bool bold, QSize inkSize,
              int quarterTurns, int maxPixelSize)
{
    constexpr int kMaxSqueeze = 4; // steps of 0.05 px per letter
    auto fits = [&](const QFont& font) {
        const QImage ink = RenderInk(text, font, quarterTurns);
        return ink.width() <= inkSize.width() && ink.height() <= inkSize.height();
    };
    for (int size = maxPixelSize; size > 4; --size) {
        QFont font = PixelFont(family, size, bold);
        for (int squeeze = 0; squeeze <= kMaxSqueeze; ++squeeze) {
            font.setLetterSpacing(QFont::AbsoluteSpacing, -0.05 * squeeze);
            if (fits(font)) {
                return font;
            }
        }
    }
    return PixelFont(family, 4, bold);
}

namespace {

int AlignedStart(int start, int room, int extent, Align align)
{
    switch (align) {
    case Align::Start:
        return start;
    case Align::End:
        return start + room - extent;
    case Align::Center:
        break;
    }
    return start + (room - extent) / 2;
}

} // namespace

void PlaceInk(QImage& target, const QImage& ink, const QRect& box, Align horizontal,
              Align vertical)
{
    const int x = AlignedStart(box.left(), box.width(), ink.width(), horizontal);
    const int y = AlignedStart(box.top(), box.height(), ink.height(), vertical);
    QPainter painter(&target);
    painter.drawImage(x, y, ink);
}

void FitLabel(QImage& target, const QString& text, const QString& family, bool bold,
              const QRect& box, int quarterTurns)
{
    const QFont font = FitFont(text, family, bold, box.size(), quarterTurns);
    PlaceInk(target, RenderInk(text, font, quarterTurns), box, Align::Center, Align::Center);
}

} // namespace galaxy::pictures
