#include "assets/picture_drawing.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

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
    // The ink box: per line only the first and last inked pixel matter, so each line is
    // searched from both ends. The sizes are read once; QImage's accessors are out-of-line calls.
    const int width = scratch.width();
    const int height = scratch.height();
    int left = width;
    int right = -1;
    int top = height;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        int first = 0;
        while (first < width && qAlpha(line[first]) == 0) {
            ++first;
        }
        if (first == width) {
            continue;
        }
        int last = width - 1;
        while (qAlpha(line[last]) == 0) {
            --last;
        }
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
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

namespace {

struct FittedText {
    QFont font;
    QImage ink;  // the text's ink in that font; null when no size above 4 fits
};

FittedText FitText(const QString& text, const QString& family, bool bold, QSize inkSize,
                   int quarterTurns, int maxPixelSize)
{
    constexpr int kMaxSqueeze = 4; // steps of 0.05 px per letter
    const bool upright = quarterTurns % 2 == 0;
    for (int size = maxPixelSize; size > 4; --size) {
        QFont font = PixelFont(family, size, bold);
        for (int squeeze = 0; squeeze <= kMaxSqueeze; ++squeeze) {
            font.setLetterSpacing(QFont::AbsoluteSpacing, -0.05 * squeeze);
            QImage ink = RenderInk(text, font, quarterTurns);
            const bool widthFits = ink.width() <= inkSize.width();
            const bool heightFits = ink.height() <= inkSize.height();
            if (widthFits && heightFits) {
                return {font, std::move(ink)};
            }
            // Letter spacing moves the glyphs along the line only, so when the ink is too tall
            // for the line (too wide across it, turned) no squeeze of this size can fit.
            if (!(upright ? heightFits : widthFits)) {
                break;
            }
        }
    }
    return {PixelFont(family, 4, bold), QImage()};
}

} // namespace

QFont FitFont(const QString& text, const QString& family, bool bold, QSize inkSize,
              int quarterTurns, int maxPixelSize)
{
    return FitText(text, family, bold, inkSize, quarterTurns, maxPixelSize).font;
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
    FittedText fitted = FitText(text, family, bold, box.size(), quarterTurns, /*maxPixelSize=*/40);
    if (fitted.ink.isNull()) {
        fitted.ink = RenderInk(text, fitted.font, quarterTurns);
    }
    PlaceInk(target, fitted.ink, box, Align::Center, Align::Center);
}

} // namespace galaxy::pictures
