#pragma once
// Pixel-exact drawing helpers shared by the pictures. All rectangles are inclusive pixel ranges
// (first and last column, first and last row); writes outside the image are dropped.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace galaxy::pictures {

inline constexpr QRgb kWhite = 0xFFFFFFFFu;
inline constexpr QRgb kBlack = 0xFF000000u;

inline const QString kSansFamily = QStringLiteral("Liberation Sans");
inline const QString kSerifFamily = QStringLiteral("Liberation Serif");

QImage BlankPicture(int width, int height, QRgb background = kWhite);

QFont PixelFont(const QString& family, int pixelSize, bool bold = false, bool italic = false);

// Fills columns left..right and rows top..bottom with black.
void FillBlack(QImage& image, int left, int top, int right, int bottom);

// A stroke two pixels thick from (x0, y0) to (x1, y1), both ends included. Along its major axis
// the line steps one pixel at a time; the second pixel of each step lies `thicken` (+1 or -1)
// further along the minor axis. Offsets are rounded on their magnitude, so two strokes that
// mirror each other light mirrored pixels.
void Stroke2(QImage& image, int x0, int y0, int x1, int y1, int thicken);

// Text rendered in black, cropped to its ink (every pixel that got any coverage), as a
// premultiplied ARGB image. quarterTurns = 1 turns it to read upwards.
QImage RenderInk(const QString& text, const QFont& font, int quarterTurns = 0);

// The font for text whose ink must fit within inkSize: the largest pixel size (at most
// maxPixelSize) that fits at its natural spacing or with its letters moved up to 0.2 px closer,
// with the least squeeze that fits. (Hinted glyphs sit on whole pixels, so spreading letters
// apart shows as uneven gaps; squeezing by a pixel or two over a word does not.)
QFont FitFont(const QString& text, const QString& family, bool bold, QSize inkSize,
              int quarterTurns = 0, int maxPixelSize = 40);

enum class Align { Start, Center, End };

// Draws an ink image (from RenderInk) inside box, aligned as asked.
void PlaceInk(QImage& target, const QImage& ink, const QRect& box, Align horizontal,
              Align vertical);

// Fits text to box (FitFont) and centres its ink in the box.
void FitLabel(QImage& target, const QString& text, const QString& family, bool bold,
              const QRect& box, int quarterTurns = 0);

} // namespace galaxy::pictures
