#pragma once
// A surface's screen image at a fractional zoom: its canvas's record (widgets/drawing_record.h)
// drawn again at the screen's own pixels on the grid of widgets/screen_grid.h.
//   - Points are ShapeSize(1) square dots, the same for every point; lines and outlines are
//     round(scale · pen width) pixels wide all along; rectangles and ellipses keep one size.
//   - Texts are set in their font at the screen's size (the font scaled as Qt scales the rest
//     of the window), not enlarged from their 1× pixels; their boxes cover their blocks.
//   - Fills and copied pictures cover exactly their layout pixels' blocks; a picture shows each
//     of its pixels as that pixel's block.
// At 100, 200 and 300 % the surfaces show their 1× images, scaled by Qt into sharp blocks.

#include <cstddef>
#include <cstdint>
#include <optional>

#include <QImage>
#include <QRect>

#include "widgets/drawing_record.h"
#include "widgets/screen_grid.h"

class QPainter;

namespace galaxy {

class TCanvas;

// Draws operations fromOp.. of `data` onto `screen`, the screen image of a surface on `grid`.
void ReplayDrawing(const TDrawingData& data, std::size_t fromOp, QImage& screen,
                   const TScreenGrid& grid);

// The screen image of one surface, kept between paints: drawn anew when the record has started
// again or the grid has changed, otherwise only with the operations added since.
class TScreenImage {
public:
    const QImage& Update(const TCanvas& canvas, const TScreenGrid& grid);

private:
    QImage image_;
    std::optional<TScreenGrid> grid_;
    std::uint64_t generation_ = 0;
    std::size_t opsDrawn_ = 0;
};

// Paints a surface whose top-left is the painter's origin, within `area` (the paint event's
// rectangle): where the painter draws at a fractional scale (and the canvas records) the
// screen image at the screen's pixels, else the canvas's 1× image, which Qt scales into blocks
// at a whole zoom and which a copy of the window (GrabVisible) gets pixel for pixel.
void PaintSurface(QPainter& painter, const TCanvas& canvas, TScreenImage& screen,
                  const QRect& area);

// The grid of the surface whose top-left is the painter's origin, where the painter draws at a
// fractional scale and the zoom is fractional; none otherwise (a whole zoom: Qt's blocks).
std::optional<TScreenGrid> FractionalGrid(const QPainter& painter);
// Draws a screen image of that surface (device pixel ratio set to the grid's scale) at the
// screen pixel where the grid starts it, one image pixel per screen pixel.
void DrawScreenImage(QPainter& painter, const TScreenGrid& grid, const QImage& image);

} // namespace galaxy
