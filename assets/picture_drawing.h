#pragma once
// Pixel-exact drawing helpers shared by the pictures. All rectangles are inclusive pixel ranges
// (first and last column, first and last row) in the picture's layout pixels; writes outside the
// image are dropped.
//
// A picture is drawn onto a Sheet: at 1× (the baked pictures, everything measured and copied)
// the helpers write exactly the pixels they always did; for a fractional zoom the same calls
// draw at the screen's pixels (assets/screen_scale.h): bars and strokes one even width, text
// set in its font at the screen's size and centred where its 1× ink lies.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include "assets/screen_scale.h"

class QPainter;

namespace galaxy::pictures {

inline constexpr QRgb kWhite = 0xFFFFFFFFu;
inline constexpr QRgb kBlack = 0xFF000000u;

inline const QString kSansFamily = QStringLiteral("Liberation Sans");
inline const QString kSerifFamily = QStringLiteral("Liberation Serif");

QImage BlankPicture(int width, int height, QRgb background = kWhite);

class Sheet {
public:
    // A picture of width x height layout pixels filled with `background`, drawn at `scale`.
    Sheet(int width, int height, QRgb background, const ScreenScale& scale = {});

    QImage& Image() { return image_; }
    const ScreenScale& Scale() const { return scale_; }
    bool Unscaled() const { return scale_.Unscaled(); }
    // Sets up a painter on Image() to draw in layout pixels (nothing to do at 1×).
    void Aim(QPainter& painter) const;

private:
    QImage image_;
    ScreenScale scale_;
};

QFont PixelFont(const QString& family, int pixelSize, bool bold = false, bool italic = false);

// Fills columns left..right and rows top..bottom with black: a bar, drawn for the screen one
// even width and length (ScreenScale::Shape*).
void FillBlack(Sheet& sheet, int left, int top, int right, int bottom);
// The same for an area that must tile with its neighbours (a filled shape built of rows or
// columns): drawn for the screen over exactly its layout pixels' blocks.
void FillBlackArea(Sheet& sheet, int left, int top, int right, int bottom);
// A rule filled with a painter (formulas, paragraphs): under a painter that draws for the
// screen at a scale (Sheet::Aim), one even thickness on the screen's pixels.
void FillRule(QPainter& painter, const QRect& rect, const QColor& colour);

// A stroke two pixels thick from (x0, y0) to (x1, y1), both ends included. Along its major axis
// the line steps one pixel at a time; the second pixel of each step lies `thicken` (+1 or -1)
// further along the minor axis. Offsets are rounded on their magnitude, so two strokes that
// mirror each other light mirrored pixels.
// Drawn for the screen, the stroke is round(2·scale) pixels across its major axis everywhere.
void Stroke2(Sheet& sheet, int x0, int y0, int x1, int y1, int thicken);

// Text rendered in black, cropped to its ink (every pixel that got any coverage), as a
// premultiplied ARGB image. quarterTurns = 1 turns it to read upwards. With a scale, the font is
// set at that many times its size (as a painter scaled so sets it), for the screen.
QImage RenderInk(const QString& text, const QFont& font, int quarterTurns = 0,
                 double scale = 1.0);

// A text's 1× ink, with what it was rendered from, so that it can be set again for the screen.
struct Ink {
    QImage image;
    QString text;
    QFont font;
    int quarterTurns = 0;

    int width() const { return image.width(); }
    int height() const { return image.height(); }
};
Ink MakeInk(const QString& text, const QFont& font, int quarterTurns = 0);

// The font for text whose ink must fit within inkSize: the largest pixel size (at most
// maxPixelSize) that fits at its natural spacing or with its letters moved up to 0.2 px closer,
// with the least squeeze that fits. (Hinted glyphs sit on whole pixels, so spreading letters
// apart shows as uneven gaps; squeezing by a pixel or two over a word does not.)
QFont FitFont(const QString& text, const QString& family, bool bold, QSize inkSize,
              int quarterTurns = 0, int maxPixelSize = 40);

enum class Align { Start, Center, End };

// Draws an ink inside box, aligned as asked. For the screen, the text is set again at the
// screen's size and centred where its 1× ink lies.
void PlaceInk(Sheet& target, const Ink& ink, const QRect& box, Align horizontal, Align vertical);

// Fits text to box (FitFont) and centres its ink in the box; across, a text that does not fill
// the box (a shorter translation) may keep to one side of it instead.
void FitLabel(Sheet& target, const QString& text, const QString& family, bool bold,
              const QRect& box, int quarterTurns = 0, Align horizontal = Align::Center);

} // namespace galaxy::pictures
