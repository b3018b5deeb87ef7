#pragma once
// The fitting chart's axes: where a radius and a speed land on the 600 × 450 chart picture, for
// the measured dots and for the theoretical curve alike. Qt-free.
//
// Chart pixels: x to the right, y downwards; 12.5 pixels per kpc and 2.2 pixels per km/s. The
// picture's axes cross at (30, 419), where the dots have their zero. The curve has always been
// drawn from one pixel right of and below that crossing, (31, 420); both are kept, since every
// curve and dot pixel users have compared depends on them.

#include <cstdint>

namespace galaxy {

struct CurvePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

inline constexpr double kFittingPixelsPerKpc = 12.5;
inline constexpr double kFittingPixelsPerKmPerS = 2.2;
// Radius 0 and speed 0 of the dots, and of the curve.
inline constexpr CurvePoint kDotOrigin{30, 419};
inline constexpr CurvePoint kCurveOrigin{31, 420};

// The centre of a measured dot: radius in metres, speed in km/s, both finite (the log holds no
// other). Rounding to the nearest pixel, halves to even; IntegerOverflow beyond 32 bits.
CurvePoint FittingDotPixel(double radiusMetres, double speedKmPerS);

// A point of the theoretical curve: radius in metres, speed in m/s (the curve's own unit).
CurvePoint FittingCurvePixel(double radiusMetres, double speedMetresPerS);

} // namespace galaxy
