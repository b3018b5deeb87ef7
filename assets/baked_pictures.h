#pragma once
// The six pictures of pictures.h as the build drew them, in German and in each language the
// program is translated into: the program shows these instead of drawing the pictures again at
// every start.

// The data, as assets/bake_pictures.cpp writes it: one set per language in the order of
// BakedPictureLanguages(), each set the six pictures in the order of `Picture`, each picture
// its width and height as two native 32-bit integers, then its rows of width RGB32 pixels top
// to bottom, no padding.

#include <optional>

#include <QImage>
#include <QString>
#include <QStringList>

#include "assets/pictures.h"
#include "assets/screen_scale.h"

namespace galaxy {

// The languages baked, German ("de") first (PictureLanguage() codes).
QStringList BakedPictureLanguages();

// The picture in Format_RGB32 over the program's read-only data, in the language the pictures
// are drawn in now (PictureLanguage()): nothing is copied until the image is written to, which
// makes a copy of its own (as QImage does for shared data). A language the build did not bake
// gets the German picture. A value outside the enumeration gives a null image.
QImage BakedPicture(Picture which);
// The same in the named language's set; a language not baked gives a null image.
QImage BakedPicture(Picture which, const QString& language);

// The baked picture `image` shows, in whichever language: one that still shares the pixels
// BakedPicture handed out (written to, it has pixels of its own and is no longer the picture).
// None for any other.
std::optional<Picture> BakedPictureIn(const QImage& image);

// The picture drawn again for the screen at a fractional zoom (assets/pictures.h) in the
// language drawn in now, kept once drawn: each language, zoom and phase is drawn once a run,
// when it is first shown. At 1× the baked picture itself.
QImage BakedPictureForScreen(Picture which, const pictures::ScreenScale& scale);

} // namespace galaxy
