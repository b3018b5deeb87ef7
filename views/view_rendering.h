#pragma once
// Drawing the two views of the disc on the view surface (600 x 601 pixels, x to the right,
// y downwards, (0, 0) the top-left pixel):
//   - the 3D view: every star and the reference cube turned and seen in perspective, rendered
//     into the off-screen bitmap StarView and copied onto the surface in one piece;
//   - the face-on view: every star of the StarTable as one pixel of a top view, one pixel per
//     lattice unit (1/9 kpc), centre (300, 300), +x to the right and +z upwards, under white
//     axes with ticks every 10 kpc and their labels.
// The window owns all state and passes it in; nothing here allocates per render.
//
// Colours: background black, stars yellow (clYellow), cube grey (clCubeGrey), axes, ticks and
// labels white.
//
// Errors (IntegerOverflow from the perspective mapping or a face-on pixel coordinate,
// RangeError for a StarCount beyond the star tables) end the caller's event; whatever was drawn
// or rotated before the throw stays.

#include <cstdint>

#include "model/galaxy_model.h"
#include "widgets/bitmap.h"
#include "widgets/canvas.h"
#include "views/view_geometry.h"

namespace galaxy {

// Start-up blackening of StarView: the pixels (x, y) for x = 1..600 and y = 1..600 are set to
// black one at a time through the canvas. Column 600 lies outside a 600-pixel-wide bitmap and
// is skipped; row 0 and column 0 keep what they had (white on a new bitmap).
void BlankStarView(TBitmap& starView);

// Renders the 3D view into starView and copies it onto paintBoxCanvas at (0, 0).
//   1. view.viewAngleX = scrollBar1Position * pi / 180, view.viewAngleY =
//      -scrollBar2Position * pi / 180, view.viewAngleZ = 0 (radians; positions -180..180).
//   2. RotateStars, then RotateCube, with those angles.
//   3. Background on starView's canvas: brush black and solid, pen width 1, then
//      Rectangle(0, 0, 640, 640). The pen colour is deliberately left alone, so the outline's
//      only visible parts, row 0 and column 0, take the pen's last colour: black until the cube
//      has been drawn once, grey from then on, also when the cube is switched off later.
//   4. When view.cubeVisible == 1: the twelve cube edges with a grey width-1 pen, as the path
//      MoveTo P1; LineTo P2..P8, P1, P2, P7, P6, P3; MoveTo P1; LineTo P4; MoveTo P5; LineTo P8
//      (Pk the projected corner k; line ends not drawn, every corner starts some segment).
//   5. Stars 1..StarCount as yellow pixels at their projected positions, as one point plot
//      (TPointPlot: straight into the scan lines, and kept for the screen at a fractional
//      zoom), after the cube so they cover it; pixels outside the bitmap are skipped.
//   6. paintBoxCanvas.Draw(0, 0, starView).
// starView is expected at kViewWidth x kViewHeight; other sizes are clipped, not scaled.
void Draw3DView(const GalaxyModel& m, ViewState& view, int scrollBar1Position,
                int scrollBar2Position, TBitmap& starView, TCanvas& paintBoxCanvas);

// The face-on view onto the view surface's canvas: pen width 1 (a probe mark may have left it
// wider), stars 1..StarCount of the StarTable as yellow pixels at (300 + x, 300 - z) in lattice
// units (y unused), as one point plot (TPointPlot), then DrawFaceOnAxes. Paints no
// background: the black beneath is the window's. StarCount <= 0 plots no stars.
void DrawFaceOnView(const GalaxyModel& m, TCanvas& canvas);

// The axes of the face-on view: brush black and solid, pen white (width as the caller left it);
// axes from (1, 300) to (600, 300) and from (300, 1) to (300, 600); ticks at x = 30 + 90 i over
// rows 292..307 and at y = 30 + 90 j over columns 292..307 (i, j = 0..6); then, in white on
// opaque black boxes in the canvas's font (the window's, "MS Sans Serif" 11 px), "10", "20",
// "30" at (385, 310), (475, 310), (565, 310), "Kiloparsec" at (520, 280), and "10", "20", "30"
// at (272, 205), (272, 115), (272, 25), each position the text's top-left corner. Leaves the
// canvas with a black solid brush and a white pen, which later probe marks rely on.
void DrawFaceOnAxes(TCanvas& canvas);

} // namespace galaxy
