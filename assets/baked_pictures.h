#pragma once
// The six pictures of pictures.h as the build drew them: the program shows these instead of
// drawing the pictures again at every start.

// The data, as assets/bake_pictures.cpp writes it: for each picture in the order of `Picture`,
// its width and height as two native 32-bit integers, then its rows of width RGB32 pixels top to
// bottom, no padding.

#include <optional>

#include <QImage>

#include "assets/pictures.h"
#include "assets/screen_scale.h"

namespace galaxy {

// The picture in Format_RGB32 over the program's read-only data: nothing is copied until the
// image is written to, which makes a copy of its own (as QImage does for shared data). A value
// outside the enumeration gives a null image.
QImage BakedPicture(Picture which);

// The baked picture `image` shows: one that still shares the pixels BakedPicture handed out
// (written to, it has pixels of its own and is no longer the picture). None for any other.
std::optional<Picture> BakedPictureIn(const QImage& image);

// The picture drawn again for the screen at a fractional zoom (assets/pictures.h), kept once
// drawn: each zoom and phase is drawn once a run, when it is first shown. At 1× the baked
// picture itself.
QImage BakedPictureForScreen(Picture which, const pictures::ScreenScale& scale);

} // namespace galaxy
