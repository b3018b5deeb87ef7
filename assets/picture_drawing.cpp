/*
 * Draws bars, strokes and text into a Sheet's image. The bar, stroke and ink helpers take one of
 * two routes: at 1× they write layout pixels directly, otherwise they map coordinates through the
 * sheet's ScreenScale and write screen pixels. Text is measured by rendering it: RenderInk crops
 * to the pixels that got coverage, the fitting loop repeats that per size and squeeze, and
 * PlaceInk aligns the 1× crop before rendering again for the screen. The scan-line writers treat a
 * pixel as one QRgb, so they depend on the 32-bit format set in BlankPicture.
 */
#include "assets/picture_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

namespace galaxy::pictures {

QImage BlankPicture(int width, int height, QRgb background)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the fill has to come before any drawing.
    image.fill(background);
    return image;
}

// AreaX(width) is the edge just after the last column, the same call FillBlackArea makes for its
// right side, so an area reaching the last column ends at the image's edge. The initialisers read
// the parameter `scale` because image_ is declared, and so built, before scale_.
Sheet::Sheet(int width, int height, QRgb background, const ScreenScale& scale)
    : image_(BlankPicture(static_cast<int>(scale.AreaX(width)),
                          static_cast<int>(scale.AreaY(height)), background)),
      scale_(scale)
{
}

void Sheet::Aim(QPainter& painter) const
{
    if (Unscaled()) return;
    // Screen pixel = scale · layout pixel - phase.
    painter.translate(-scale_.phaseX / 100.0, -scale_.phaseY / 100.0);
    // Must follow the translation, so that the phase stays in screen pixels and is not itself
    // scaled. At scale 1.5 with phaseX 50, layout x = 10 lands at 15 - 0.5 = 14.5.
    painter.scale(scale_.Scale(), scale_.Scale());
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

namespace {

// The range is half-open, unlike FillLayout's inclusive one. Clipping happens in 64 bits, before
// anything is narrowed to int; a range wholly outside the image leaves the loops empty.
void FillScreen(QImage& image, long long left, long long top, long long right, long long bottom)
{
    left = std::max(left, 0LL);
    top = std::max(top, 0LL);
    right = std::min<long long>(right, image.width());
    bottom = std::min<long long>(bottom, image.height());
    for (long long y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        for (long long x = left; x < right; ++x) {
            line[x] = kBlack;
        }
    }
}

void FillLayout(QImage& image, int left, int top, int right, int bottom)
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

} // namespace

void FillBlack(Sheet& sheet, int left, int top, int right, int bottom)
{
    if (sheet.Unscaled()) {
        FillLayout(sheet.Image(), left, top, right, bottom);
        return;
    }
    // At 1× an inverted range simply runs no loop; here it must stop before a length of zero or
    // less reaches ShapeSize.
    if (right < left || bottom < top) return;
    const ScreenScale& s = sheet.Scale();
    // Adding 1 turns the inclusive range into a half-open one. The size below comes from the
    // length alone, so bars of equal length stay equal wherever they lie.
    const long long x = s.ShapeX(left, right + 1LL), y = s.ShapeY(top, bottom + 1LL);
    FillScreen(sheet.Image(), x, y, x + s.ShapeSize(right - left + 1LL),
               y + s.ShapeSize(bottom - top + 1LL));
}

void FillBlackArea(Sheet& sheet, int left, int top, int right, int bottom)
{
    if (sheet.Unscaled()) {
        FillLayout(sheet.Image(), left, top, right, bottom);
        return;
    }
    if (right < left || bottom < top) return;
    const ScreenScale& s = sheet.Scale();
    // Each edge is mapped by itself, so neighbours share a boundary: columns 10..11 end at
    // AreaX(12), where columns 12..13 begin. That leaves no gap or overlap, but equal lengths may
    // differ in size.
    FillScreen(sheet.Image(), s.AreaX(left), s.AreaY(top), s.AreaX(right + 1LL),
               s.AreaY(bottom + 1LL));
}

void FillRule(QPainter& painter, const QRect& rect, const QColor& colour)
{
    const QTransform t = painter.transform();
    // Under a shift by whole pixels, or none, the rectangle already falls on the pixel grid and
    // needs no rounding.
    if (t.type() <= QTransform::TxTranslate && t.dx() == std::round(t.dx()) &&
        t.dy() == std::round(t.dy())) {
        painter.fillRect(rect, colour);
        return;
    }
    // Each side centred where the painter would put it, round(scale · length) pixels long:
    // the arithmetic of ScreenScale::Shape*, on the painter's own mapping.
    const auto span = [](double scale, double offset, int from, int length) {
        // Halves round up, and a thin rule keeps at least one pixel. At scale 1.25 with no offset,
        // from 10 and length 2 give size 3 and centre 13.75, so the start is ceil(12.25) = 13.
        const long long size = std::max(1LL, std::llround(std::floor(scale * length + 0.5)));
        const double centre = scale * (from + length / 2.0) + offset;
        return std::pair{static_cast<int>(std::ceil(centre - size / 2.0)), static_cast<int>(size)};
    };
    // Only the scale and offset of each axis are read, so the painter's mapping must be free of
    // rotation and shear.
    const auto [x, w] = span(t.m11(), t.dx(), rect.left(), rect.width());
    const auto [y, h] = span(t.m22(), t.dy(), rect.top(), rect.height());
    painter.save();
    // The rectangle is now in device pixels, so the mapping must not apply again; restore gives it
    // back to the caller.
    painter.resetTransform();
    painter.fillRect(QRect(x, y, w, h), colour);
    painter.restore();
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
    // Adding half the divisor in doubled integers rounds without floating point: step 1, minor 1,
    // major 2 gives (2 + 2) / 4 = 1, and minor -1 gives -1. `major` must be positive.
    const int magnitude = (2 * std::abs(minor) * step + major) / (2 * major);
    return minor < 0 ? -magnitude : magnitude;
}

} // namespace

namespace {

// The stroke for the screen: the same steps in screen pixels between the screen positions of
// its two end pixels, each step the pen's round(2·scale) pixels across.
void ScreenStroke2(Sheet& sheet, int x0, int y0, int x1, int y1, int thicken)
{
    const ScreenScale& s = sheet.Scale();
    QImage& image = sheet.Image();
    // A tie counts as steep, as in Stroke2, so both routes step along the same axis.
    const bool steep = std::abs(y1 - y0) >= std::abs(x1 - x0);
    // Along the major axis a pixel's dot, across it the pen's two pixels.
    const auto across = [&](int v, bool vertical) {
        // The pen covers v and v + thicken; the lower one starts the range. With v = 10 and
        // thicken = -1 that is 9 up to, not including, 11.
        const int lo = std::min(v, v + thicken);
        return vertical ? s.ShapeY(lo, lo + 2LL) : s.ShapeX(lo, lo + 2LL);
    };
    const long long pen = s.ShapeSize(2);
    const long long dot = s.ShapeSize(1);
    long long a0, a1, b0, b1;  // major axis start and end; minor axis start at each end
    if (steep) {
        a0 = s.ShapeY(y0, y0 + 1LL);
        a1 = s.ShapeY(y1, y1 + 1LL);
        b0 = across(x0, false);
        b1 = across(x1, false);
    } else {
        a0 = s.ShapeX(x0, x0 + 1LL);
        a1 = s.ShapeX(x1, x1 + 1LL);
        b0 = across(y0, true);
        b1 = across(y1, true);
    }
    const long long dir = a1 < a0 ? -1 : 1;
    const long long steps = std::abs(a1 - a0);
    const long long minor = b1 - b0;
    // Each end pixel's dot is `dot` long along the major axis: the stroke covers both.
    for (long long a = std::min(a0, a1); a < std::max(a0, a1) + dot; ++a) {
        // The loop runs dot - 1 pixels past the larger start position; clamping holds the minor
        // offset at that end's value there. With a0 = 20, a1 = 15 and dot = 2, a = 21 gives k =
        // -1, held at 0.
        const long long k = std::clamp((a - a0) * dir, 0LL, steps);
        // Both ends can map to the same screen position, which would divide by zero. Otherwise
        // this is ScaledOffset's rounding in 64 bits.
        const long long offset =
            steps == 0 ? 0
                       : (minor < 0 ? -1 : 1) * ((2 * std::abs(minor) * k + steps) / (2 * steps));
        const long long b = b0 + offset;
        if (steep) {
            FillScreen(image, b, a, b + pen, a + 1);
        } else {
            FillScreen(image, a, b, a + 1, b + pen);
        }
    }
}

} // namespace

void Stroke2(Sheet& sheet, int x0, int y0, int x1, int y1, int thicken)
{
    if (!sheet.Unscaled()) {
        ScreenStroke2(sheet, x0, y0, x1, y1, thicken);
        return;
    }
    QImage& image = sheet.Image();
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    if (std::abs(dy) >= std::abs(dx)) {
        const int steps = std::abs(dy);
        const int dir = dy < 0 ? -1 : 1;
        for (int k = 0; k <= steps; ++k) {
            // A single-point stroke lands in this branch, so only here can steps be zero. From (0,
            // 0) to (3, 6), rows 0 to 3 get x = 0, 1, 1, 2.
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

QImage RenderInk(const QString& text, const QFont& font, int quarterTurns, double scale)
{
    const QFontMetricsF metrics(font);
    // Glyph ink can reach beyond the advance width and line height, so there is a margin on every
    // side. The font must have a pixel size: Qt returns -1 for one set in points.
    const int pad = font.pixelSize() + 4;
    // Below 1× the scratch image keeps its full size, which leaves only more empty margin to crop.
    const double grow = std::max(scale, 1.0);
    QImage scratch(static_cast<int>(std::ceil(grow * (metrics.horizontalAdvance(text) + 2 * pad))),
                   static_cast<int>(std::ceil(grow * (metrics.height() + 2 * pad))),
                   QImage::Format_ARGB32_Premultiplied);
    // The crop looks for non-zero alpha, so the background must start fully transparent.
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        if (scale != 1.0) {
            painter.scale(scale, scale);
        }
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // drawText takes the baseline, hence the ascent; rounding puts it on a whole pixel at 1×.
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
        // Skipping blank lines also guarantees that the backward search below meets an inked pixel
        // before it runs off the line.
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
    // Text without any ink, such as an empty string or spaces, gives a null image of size 0 x 0.
    if (right < 0) {
        return QImage();
    }
    QImage ink = scratch.copy(left, top, right - left + 1, bottom - top + 1);
    if (quarterTurns % 4 != 0) {
        // With y pointing down, a negative angle turns counter-clockwise. An odd number of turns
        // swaps the ink's width and height.
        ink = ink.transformed(QTransform().rotate(-90.0 * quarterTurns));
    }
    return ink;
}

Ink MakeInk(const QString& text, const QFont& font, int quarterTurns)
{
    return Ink{RenderInk(text, font, quarterTurns), text, font, quarterTurns};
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
    // Tries sizes from the largest down and, within each, squeezes from none to 0.2 px, so the
    // first fit is the wanted one. Size 5 is the last one tested.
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
    // The 4 px fallback is not measured, so its ink may still exceed inkSize.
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
    // An odd spare pixel goes after the ink: room 10 and extent 7 give an offset of 1, leaving 2
    // behind.
    return start + (room - extent) / 2;
}

} // namespace

void PlaceInk(Sheet& target, const Ink& ink, const QRect& box, Align horizontal, Align vertical)
{
    const int x = AlignedStart(box.left(), box.width(), ink.width(), horizontal);
    const int y = AlignedStart(box.top(), box.height(), ink.height(), vertical);
    if (target.Unscaled()) {
        QPainter painter(&target.Image());
        painter.drawImage(x, y, ink.image);
        return;
    }
    const ScreenScale& s = target.Scale();
    // Alignment was settled with the 1× ink, so the layout does not shift with zoom. The new ink
    // need not be exactly scale times as large, so it is centred over the old extent.
    const QImage screenInk = RenderInk(ink.text, ink.font, ink.quarterTurns, s.Scale());
    const long long sx = s.CentredX(x, x + static_cast<long long>(ink.width()), screenInk.width());
    const long long sy = s.CentredY(y, y + static_cast<long long>(ink.height()), screenInk.height());
    QPainter painter(&target.Image());
    // The ink is already in screen pixels; aiming this painter with Sheet::Aim would scale it
    // twice.
    painter.drawImage(static_cast<int>(sx), static_cast<int>(sy), screenInk);
}

void FitLabel(Sheet& target, const QString& text, const QString& family, bool bold,
              const QRect& box, int quarterTurns, Align horizontal)
{
    FittedText fitted = FitText(text, family, bold, box.size(), quarterTurns, /*maxPixelSize=*/40);
    // Nothing above 4 px fitted, so the fallback font is rendered here and the label still
    // appears, even if it overhangs the box.
    if (fitted.ink.isNull()) {
        fitted.ink = RenderInk(text, fitted.font, quarterTurns);
    }
    PlaceInk(target, Ink{fitted.ink, text, fitted.font, quarterTurns}, box, horizontal,
             Align::Center);
}

} // namespace galaxy::pictures
