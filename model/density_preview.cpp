#include "model/density_preview.h"

#include <cmath>

#include "platform/rounding.h"

namespace galaxy {

double PreviewHeight(int densitySliderPosition)
{
    return densitySliderPosition * 1.02;
}

std::int32_t PreviewStartRow(double previewHeight)
{
    return Nearest(kPreviewOriginY - 1.5 * previewHeight);
}

std::int32_t PreviewColumn(int n)
{
    return kPreviewOriginX + kPreviewPixelsPerKpc * n;
}

std::int32_t PreviewRow(int n, double scaleLength, double previewHeight)
{
    return Nearest(kPreviewOriginY - std::exp(-n / scaleLength) * 1.5 * previewHeight);
}

} // namespace galaxy
