#pragma once
// The six fixed pictures of the main window, drawn by code at start-up. Their texts are in the
// run's language: the translation installed in the application (QCoreApplication::translate).
//
// Each function returns a new QImage in QImage::Format_RGB32 of exactly the stated size, with the
// default dots-per-metre (so every font pixel size holds whatever the screen's resolution).
// Backgrounds are white except the density formula's; lines and text are black. Pixel (x, y) is
// column x, row y from the top-left corner; the axis geometry below is exact, text is placed in
// its box as closely as the installed fonts (Liberation Sans and Liberation Serif) allow.
//
// With a ScreenScale other than 1×, each draws the same picture for the screen at a fractional
// zoom (assets/screen_scale.h): its size is then the screen pixels its layout pixels cover, its
// texts are set at the screen's size, its bars and strokes are one even width.
//
// A QGuiApplication must exist before any of these is called: text needs the font database.

#include <QImage>
#include <QString>

#include "assets/screen_scale.h"

namespace galaxy {

// Image5, the fitting chart, 600 x 450. Axes in columns 29-30 (rows 0-425) and rows 419-420
// (columns 24-599) with open arrowheads; zero at (30, 419); 12.5 px per kpc (ticks 10..40 kpc at
// x = 155, 280, 405, 530) and 2.2 px per km/s (ticks 50, 100, 150 km/s at y = 309, 199, 89).
QImage MakeFittingChart(const pictures::ScreenScale& scale = {});

// Image4, the rotation-speed chart, 377 x 264. Axes in columns 10-11 (rows 22-263) and rows
// 255-256 (columns 2-369) with open arrowheads; no ticks. Columns 372-376 stay white.
QImage MakeRotationChart(const pictures::ScreenScale& scale = {});

// x, the blank density chart, 338 x 252. Axes in columns 26-27 (rows 24-237) and rows 228-229
// (columns 6-305) with filled arrowheads tipped at (27, 12) and (317, 229); no ticks.
QImage MakeDensityChart(const pictures::ScreenScale& scale = {});

// Image2, the density formula, 125 x 43 on RGB(214, 214, 214); rows 40-42 stay empty.
QImage MakeDensityFormula(const pictures::ScreenScale& scale = {});

// Image3, the density info text, 377 x 242; its lower right corner (under the close button,
// columns 264-369, rows 210-234) stays white.
QImage MakeDensityInfo(const pictures::ScreenScale& scale = {});

// Image1, the main info text, 969 x 659, in two columns under a title; the last column and the
// last four rows stay white.
QImage MakeMainInfo(const pictures::ScreenScale& scale = {});

// The six by name, in the order the build stores them (assets/baked_pictures.h).
enum class Picture { FittingChart, RotationChart, DensityChart, DensityFormula, DensityInfo, MainInfo };
inline constexpr int kPictureCount = 6;

// Draws the named picture with the function above; a value outside the enumeration gives a
// null image.
QImage DrawPicture(Picture which, const pictures::ScreenScale& scale = {});

// The language the pictures' texts are drawn in under the translations installed now: "de", the
// language they are written in, when none translates them, else the translation's own code
// ("en"). The build stores a set of baked pictures under each (assets/baked_pictures.h).
QString PictureLanguage();

} // namespace galaxy
