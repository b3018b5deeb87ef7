#include "model/density_preview.h"

#include <cmath>

#include "basics/assertion.h"
#include "basics/rounding.h"
#include "basics/run_error.h"

namespace galaxy {

namespace {

void RequirePreviewHeight(double previewHeight)
{
    RequireWithin(previewHeight, 0.0, kMaxPreviewHeight,
                  GALAXY_TEXT_NOOP("ValueQuantity", "die Höhe der Dichtevorschau"));
}

} // namespace

double PreviewHeight(int densitySliderPosition)
{
    RequireWithin(densitySliderPosition, 0, kMaxPreviewDensityPosition,
                  GALAXY_TEXT_NOOP("ValueQuantity", "die Position des Dichtereglers"));
    return densitySliderPosition * 1.02;
}

std::int32_t PreviewStartRow(double previewHeight)
{
    RequirePreviewHeight(previewHeight);
    return Nearest(kPreviewOriginY - 1.5 * previewHeight);
}

std::int32_t PreviewColumn(int n)
{
    GALAXY_ASSERT(n >= 0 && n < kPreviewPoints);
    return kPreviewOriginX + kPreviewPixelsPerKpc * n;
}

std::int32_t PreviewRow(int n, double scaleLength, double previewHeight)
{
    // Once per point: the model's scale length and the height were checked where they were set.
    GALAXY_ASSERT(n >= 0 && n < kPreviewPoints);
    GALAXY_ASSERT(scaleLength > 0.0 && std::isfinite(scaleLength));
    GALAXY_ASSERT(previewHeight >= 0.0 && previewHeight <= kMaxPreviewHeight);
    return Nearest(kPreviewOriginY - std::exp(-n / scaleLength) * 1.5 * previewHeight);
}

} // namespace galaxy
