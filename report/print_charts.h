#pragma once
// The lesson's two charts drawn for paper: the rotation chart (the window's Image4 with the
// dots of PaintBox4) and the fitting chart (Image5 with its dots, and the curves and legend of
// PaintBox5), each at `percent` of its layout size. The fixed pictures are drawn again at that
// scale, and the dots and curves are drawn by the window's own functions onto canvases that
// record, whose records are then replayed at the printer's pixels (widgets/screen_replay.h):
// sharp lines and round dots at any resolution instead of enlarged screen pixels.
//
// At 100 % each is exactly what the window shows in that area.

#include <cstdint>
#include <span>

#include <QImage>
#include <QPicture>
#include <QSize>

#include "measure/measurement_log.h"
#include "session/lesson.h"

namespace galaxy {

// The areas the window shows, layout pixels: Image4's visible 372 × 264 and Image5's 600 × 450.
inline constexpr int kRotationChartWidth = 372;
inline constexpr int kRotationChartHeight = 264;
inline constexpr int kFittingChartWidth = 600;
inline constexpr int kFittingChartHeight = 450;

QImage RotationChartForPrint(std::span<const Measurement> log, int percent);
QImage FittingChartForPrint(const LessonState& lesson, std::int32_t starCount, int percent);

// A chart recorded in its own `layoutSize` pixels replayed at `percent` of that size onto white:
// the comparison's two charts for paper.
QImage RecordedChartForPrint(const QPicture& record, QSize layoutSize, int percent);

// The percentage at which `layoutWidth` pixels fill `deviceWidth` device pixels (rounded down,
// so that the chart never overflows its place), at least 100.
int PercentToFill(int layoutWidth, int deviceWidth);

} // namespace galaxy
