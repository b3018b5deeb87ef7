#include "report/fitting_curves.h"

#include <utility>

#include "theory/comparison_overlays.h"
#include "theory/observed_galaxy_files.h"

namespace galaxy {

// A chosen galaxy too large for the chart grows its axes: the whole chart is then drawn on the
// curve's surface at that scale, over the chart picture. Otherwise the picture with its dots
// stays the chart, and the surface holds the curves alone.
DrawnFittingCurves DrawFittingCurves(const LessonState& lesson, std::int32_t starCount,
                                     TPaintBox& surface)
{
    const ComparisonChoice& shown = lesson.comparison;
    const ObservedCurve* galaxy =
        shown.galaxyName.empty() ? nullptr : &KeptGalaxyCurve(shown.galaxyName);
    const FittingScale scale = ChartScaleFor(galaxy);
    const int density = lesson.sliders.curveDensity;
    const int curveScale = lesson.sliders.curveScale;
    DrawnDiscCurve drawn =
        scale == kFittingChartScale
            ? DrawDiscCurve(density, curveScale, surface)
            : DrawGrownFittingChart(scale, lesson.log.Valid(), density, curveScale, surface);
    ComparisonScene scene{lesson.comparison, drawn.speeds ? &*drawn.speeds : nullptr, starCount,
                          lesson.log.count > 0, lesson.log.Valid(), galaxy};
    scene.scale = scale;
    const TRect legend = DrawComparisonOverlays(scene, surface.Canvas());
    return {std::move(drawn), legend};
}

} // namespace galaxy
