/*
 * Builds the charts as images enlarged for the printer. The background picture is drawn at the
 * wanted percentage, while dots and curves are drawn on layout-sized surfaces that record the
 * drawing; the record is then replayed at the larger size and laid over the picture. The layers go
 * on from back to front, so the order of the calls decides what covers what.
 */
#include "report/print_charts.h"

#include <algorithm>

#include <QPainter>

#include "assets/pictures.h"
#include "measure/measurement_table.h"
#include "report/fitting_curves.h"
#include "theory/fitting_panel.h"
#include "widgets/screen_replay.h"
#include "widgets/surfaces.h"

namespace galaxy {

namespace {

// Where the dots' surface PaintBox4 lies on the chart picture Image4 (both on Panel6).
constexpr QPoint kRotationDotsOrigin{12, 0};
constexpr int kRotationDotsWidth = 366;
constexpr int kRotationDotsHeight = 255;

// A transparent surface like a paint box's layer, whose canvas records whatever is drawn.
struct RecordingLayer {
    RecordingLayer(int width, int height)
        : image(width, height, QImage::Format_ARGB32_Premultiplied), canvas(&image, TCanvas::Recording::Always)
    {
        // A new QImage has undefined pixels; zero is fully transparent in this format.
        image.fill(0);
    }
    // Declared before canvas, and so constructed before it, because the canvas is given its
    // address.
    QImage image;
    TCanvas canvas;
};

// The canvas's record replayed at the grid's pixels and laid over `onto` where the grid puts
// the surface.
void LayReplayed(const TCanvas& canvas, const TScreenGrid& grid, QImage& onto)
{
    const TDrawingData& data = *canvas.ScreenRecord().Read();
    QImage replayed(static_cast<int>(grid.AreaX(data.width)), static_cast<int>(grid.AreaY(data.height)),
                    QImage::Format_ARGB32_Premultiplied);
    // Pixels the replay does not touch have to stay transparent, or this layer would hide the
    // chart below it.
    replayed.fill(0);
    ReplayDrawing(data, 0, replayed, grid);
    QPainter painter(&onto);
    painter.drawImage(QPoint(static_cast<int>(grid.ScreenOriginX()), static_cast<int>(grid.ScreenOriginY())),
                      replayed);
}

// Draws the picture at `percent` and cuts it to the layout size as scaled by a TScreenGrid, the
// same measure the replayed layers use.
QImage PictureAt(Picture which, int percent, int layoutWidth, int layoutHeight)
{
    const pictures::ScreenScale scale{percent, 0, 0};
    const QImage drawn = DrawPicture(which, scale);
    const TScreenGrid grid(percent, QPoint(0, 0));
    return drawn.copy(0, 0, static_cast<int>(grid.AreaX(layoutWidth)), static_cast<int>(grid.AreaY(layoutHeight)))
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage RecordedChartForPrint(const QPicture& record, QSize layoutSize, int percent)
{
    // Whole pixels, rounded down: a width of 333 at 150 percent gives 499. The painter's own scale
    // stays exact.
    QImage chart(layoutSize.width() * percent / 100, layoutSize.height() * percent / 100, QImage::Format_RGB32);
    chart.fill(Qt::white);
    QPainter painter(&chart);
    painter.scale(percent / 100.0, percent / 100.0);
    painter.drawPicture(0, 0, record);
    return chart;
}

int PercentToFill(int layoutWidth, int deviceWidth)
{
    // Rounded down so that the enlarged chart does not outgrow the device: 2031 dots for a layout
    // of 400 give 507 percent. A device narrower than the layout still gets 100. The product is
    // taken in 64 bits, and a layout width of 0 counts as 1.
    return std::max(100, static_cast<int>(100LL * deviceWidth / std::max(layoutWidth, 1)));
}

QImage RotationChartForPrint(std::span<const Measurement> log, int percent)
{
    QImage chart = PictureAt(Picture::RotationChart, percent, kRotationChartWidth, kRotationChartHeight);
    RecordingLayer dots(kRotationDotsWidth, kRotationDotsHeight);
    for (const Measurement& m : log) {
        DrawChartDot(dots.canvas, RotationChartPoint(m.radius, m.speed));
    }
    // The dots were drawn in their own surface's coordinates; the grid's origin moves them 12
    // layout pixels to the right on the chart. An empty log leaves the bare picture.
    LayReplayed(dots.canvas, TScreenGrid(percent, kRotationDotsOrigin), chart);
    return chart;
}

QImage FittingChartForPrint(const LessonState& lesson, std::int32_t starCount, int percent)
{
    QImage chart = PictureAt(Picture::FittingChart, percent, kFittingChartWidth, kFittingChartHeight);
    const TScreenGrid grid(percent, QPoint(0, 0));
    RecordingLayer dots(kFittingChartWidth, kFittingChartHeight);
    PlotMeasurementDots(lesson.log, dots.canvas);
    LayReplayed(dots.canvas, grid, chart);

    TPaintBox curves;
    curves.resize(kFittingChartWidth, kFittingChartHeight);
    // Switched on before anything is drawn, as the replay below takes the curves from the record.
    curves.Canvas().SetRecording(TCanvas::Recording::Always);
    DrawFittingCurves(lesson, starCount, curves);
    // Laid on last: for a galaxy that grows the axes, this surface holds a whole chart of its own,
    // which has to cover the picture and the dots.
    LayReplayed(curves.Canvas(), grid, chart);
    return chart;
}

} // namespace galaxy
