#pragma once
// The fitting chart's curves for a lesson: the disc curve of its fitting sliders (on the grown
// chart when the galaxy compared with is too large for the chart's own axes) and the comparison
// laid over it. The window's fitting panel draws them so, and the Messprotokoll draws them again
// the same way on a surface of its own, at the printer's resolution.

#include <cstdint>

#include "session/lesson.h"
#include "theory/fitting_panel.h"
#include "widgets/surfaces.h"

namespace galaxy {

struct DrawnFittingCurves {
    DrawnDiscCurve disc;
    TRect legend;  // the comparison's legend box, empty without a legend
};

DrawnFittingCurves DrawFittingCurves(const LessonState& lesson, std::int32_t starCount,
                                     TPaintBox& surface);

} // namespace galaxy
