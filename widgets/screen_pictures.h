#pragma once
// Pictures that can be drawn again for the screen. A picture copied onto a surface is shown at
// a fractional zoom as blocks of its 1× pixels, unless the program knows how to draw it anew
// at the screen's pixels (the window's fixed pictures: their texts at the screen's size, their
// lines one even width); the program says so here, and the screen replay (widgets/
// screen_replay.h) asks for every whole picture it meets. What the surface itself holds, and
// every copy of it, stays the 1× picture.

#include <QImage>

#include "widgets/screen_grid.h"

namespace galaxy {

// The picture `picture` (a 1× image as copied in) drawn for the screen on `grid`, whose origin
// is the picture's top-left: an image of grid.AreaX(width) x grid.AreaY(height) pixels, or a
// null image for a picture it does not know.
using TScreenPictureSource = QImage (*)(const QImage& picture, const TScreenGrid& grid);

void SetScreenPictureSource(TScreenPictureSource source);
TScreenPictureSource ScreenPictureSource();

} // namespace galaxy
