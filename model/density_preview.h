#pragma once
// The density-profile preview beside the model sliders: Sigma0 * exp(-R / a) drawn as a
// polyline of 161 points, R = 0..160 kpc at 15 pixels per kpc from column 24, the density
// upwards from row 228 at 153 pixels per kg/m^2 (1.53 per slider step). Pixels of the preview's
// drawing surface; rows above its visible part and columns beyond its right edge are clipped by
// the canvas, not here.

#include <cstdint>

namespace galaxy {

inline constexpr int kPreviewPoints = 161;
inline constexpr int kPreviewOriginX = 24;
inline constexpr int kPreviewOriginY = 228;
inline constexpr int kPreviewPixelsPerKpc = 15;

// Ranges: the density slider's position 0..400 and the height factor 0..kMaxPreviewHeight, what
// those positions give: anything else, NaN and the infinities included, throws ValueOutOfRange.
// Per point, the point number 0..160, the scale length a (finite, above 0, kpc) and the height
// are asserted (basics/assertion.h): the preview's loop has them checked already.
inline constexpr int kMaxPreviewDensityPosition = 400;
inline constexpr double kMaxPreviewHeight = kMaxPreviewDensityPosition * 1.02;

// The height factor of the curve: the density slider's position times 1.02.
double PreviewHeight(int densitySliderPosition);

// The row where the pen starts, nearest(228 - 1.5 * previewHeight).
std::int32_t PreviewStartRow(double previewHeight);

// Point n: column 24 + 15 n, row nearest(228 - exp(-n / a) * 1.5 * previewHeight).
std::int32_t PreviewColumn(int n);
std::int32_t PreviewRow(int n, double scaleLength, double previewHeight);

} // namespace galaxy
