// The three blank charts: fitting chart (Image5), rotation-speed chart (Image4) and density
// chart (x). Their axes are what the program's scales are measured from, so every axis, arrow and
// tick pixel is placed by integer geometry, never by pen caps or antialiasing.

#include "assets/pictures.h"

#include <QCoreApplication>
#include <QString>

#include "assets/picture_drawing.h"

namespace galaxy {

using namespace pictures;

namespace {
// The charts' captions, in the run's language. Each German caption fills its box; a shorter
// translation keeps to the box's side next to its axis (the vertical axis's caption starts at
// the axis, the horizontal axis's ends at its arrow), where the German one begins or ends.
struct ChartPictures {
    Q_DECLARE_TR_FUNCTIONS(ChartPictures)
};
} // namespace

QImage MakeFittingChart(const ScreenScale& scale)
{
    Sheet image(600, 450, kWhite, scale);

    // Zero lies at (30, 419): 12.5 px per kpc to the right, 2.2 px per km/s upwards.
    FillBlack(image, 29, 0, 30, 425);
    Stroke2(image, 29, 0, 25, 7, +1);
    Stroke2(image, 30, 0, 34, 7, -1);

    FillBlack(image, 24, 419, 599, 420);
    Stroke2(image, 599, 419, 592, 415, +1);
    Stroke2(image, 599, 420, 592, 424, -1);

    // One size for all scale numbers: the widest, "150", just fits left of column 23.
    const QString widest = QStringLiteral("150");
    const QFont numberFont = FitFont(widest, kSansFamily, false, QSize(23, 12), 0, 24);

    const int kpcTicks[] = {155, 280, 405, 530};
    for (int i = 0; i < 4; ++i) {
        const int x = kpcTicks[i];
        FillBlack(image, x, 415, x, 425);
        const Ink ink = MakeInk(QString::number(10 * (i + 1)), numberFont);
        // Centred on the tick column; an even width leans one pixel to the left.
        PlaceInk(image, ink, QRect(x - ink.width() / 2, 432, ink.width(), 12), Align::Start,
                 Align::Start);
    }

    const int speedTicks[] = {309, 199, 89};
    for (int i = 0; i < 3; ++i) {
        const int y = speedTicks[i];
        FillBlack(image, 27, y, 34, y);
        // Right-aligned at column 22, the digits' tops three rows above the tick.
        const Ink ink = MakeInk(QString::number(50 * (i + 1)), numberFont);
        PlaceInk(image, ink, QRect(0, y - 3, 23, ink.height()), Align::End, Align::Start);
    }

    FitLabel(image, ChartPictures::tr("Rotationsgeschwindigkeit (km/s)"), kSansFamily, true,
             QRect(QPoint(33, 10), QPoint(279, 24)), 0, Align::Start);
    FitLabel(image, ChartPictures::tr("Abstand (kpc)"), kSansFamily, true,
             QRect(QPoint(488, 397), QPoint(592, 411)), 0, Align::End);
    return image.Image();
}

QImage MakeRotationChart(const ScreenScale& scale)
{
    Sheet image(377, 264, kWhite, scale);

    FillBlack(image, 10, 22, 11, 263);
    Stroke2(image, 10, 22, 6, 34, +1);
    Stroke2(image, 11, 22, 15, 34, -1);

    FillBlack(image, 2, 255, 369, 256);
    Stroke2(image, 369, 255, 359, 250, +1);
    Stroke2(image, 369, 256, 359, 261, -1);

    FitLabel(image, ChartPictures::tr("Rotationsgeschwindigkeit"), kSansFamily, true,
             QRect(QPoint(9, 7), QPoint(169, 19)), 0, Align::Start);
    // Its box would reach column 362, into the arrowhead's upper stroke (columns 359-363 in
    // these rows); the text stops two columns short of it so the two do not run together.
    FitLabel(image, ChartPictures::tr("Entfernung vom Zentrum"), kSansFamily, false,
             QRect(QPoint(239, 245), QPoint(356, 254)), 0, Align::End);
    return image.Image();
}

QImage MakeDensityChart(const ScreenScale& scale)
{
    Sheet image(338, 252, kWhite, scale);

    // Filled heads: 12 pixels long, widening by a quarter (upwards) and a sixth (rightwards)
    // pixel per pixel, so the bases span columns 24-30 and rows 227-231.
    for (int row = 12; row <= 24; ++row) {
        const int half = (2 * 3 * (row - 12) + 12) / 24;
        FillBlackArea(image, 27 - half, row, 27 + half, row);
    }
    FillBlack(image, 26, 25, 27, 237);

    for (int column = 305; column <= 317; ++column) {
        const int half = (2 * 2 * (317 - column) + 12) / 24;
        FillBlackArea(image, column, 229 - half, column, 229 + half);
    }
    FillBlack(image, 6, 228, 304, 229);

    FitLabel(image, ChartPictures::tr("Dichte der Materie"), kSansFamily, true,
             QRect(QPoint(9, 38), QPoint(18, 148)), 1);
    FitLabel(image, ChartPictures::tr("Abstand vom Zentrum"), kSansFamily, true,
             QRect(QPoint(172, 235), QPoint(308, 244)), 0, Align::End);
    return image.Image();
}

} // namespace galaxy
