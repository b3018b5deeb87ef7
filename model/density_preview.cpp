#include "model/density_preview.h"

#include <cmath>

#include "basics/rounding.h"
#include "basics/run_error.h"

namespace galaxy {

namespace {

void RequirePreviewHeight(double previewHeight)
{
    RequireWithin(previewHeight, 0.0, kMaxPreviewHeight, "die Höhe der Dichtevorschau");
}

void RequirePointNumber(int n)
{
    RequireWithin(n, 0, kPreviewPoints - 1, "die Nummer des Vorschaupunkts");
}

} // namespace

double PreviewHeight(int densitySliderPosition)
{
    RequireWithin(densitySliderPosition, 0, kMaxPreviewDensityPosition,
                  "die Position des Dichtereglers");
    return densitySliderPosition * 1.02;
}

std::int32_t PreviewStartRow(double previewHeight)
{
    RequirePreviewHeight(previewHeight);
    return Nearest(kPreviewOriginY - 1.5 * previewHeight);
}

std::int32_t PreviewColumn(int n)
{
    RequirePointNumber(n);
    return kPreviewOriginX + kPreviewPixelsPerKpc * n;
}

std::int32_t PreviewRow(int n, double scaleLength, double previewHeight)
{
    RequirePointNumber(n);
    RequireFinitePositive(scaleLength, "die Skalenlänge (kpc)");
    RequirePreviewHeight(previewHeight);
    return Nearest(kPreviewOriginY - std::exp(-n / scaleLength) * 1.5 * previewHeight);
}

} // namespace galaxy
