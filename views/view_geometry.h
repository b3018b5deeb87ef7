#pragma once
// Geometry of the 3D view: turning the display stars and the reference cube by the three view
// angles, and the fixed perspective that maps a turned point to a pixel. Qt-free; drawing with
// it is left to the caller (PlotStars writes raw 32-bit pixels and nothing else).
//
// Frames and units:
//   Input and output of the rotations are display units (1/6 kpc), signed 32-bit integers.
//   Screen: x to the right, y downwards, z away from the viewer. The eye sits at z = -1500 and
//   looks towards +z; the picture plane is z = 0 at one pixel per display unit, centred on
//   pixel (300, 300).
//   Angles are radians. A positive angleX turns +y towards +z, a positive angleY turns +z
//   towards +x, a positive angleZ turns +x towards +y; the point is turned about x first, then
//   about y, then about z (Rz * Ry * Rx).
//
// Exactness: the intermediate values are doubles; only the final coordinates are rounded to the
// nearest integer, halves to the even neighbour. The projection's integer steps are guarded
// 32-bit arithmetic. Any value that does not fit 32 bits throws IntegerOverflow; nothing wraps.
//
// Errors end the current event; whatever was written before the throw stays written.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/galaxy_model.h"
#include "basics/checked_int.h"
#include "basics/rounding.h"

namespace galaxy {

inline constexpr std::int32_t kEyeDistance = 1500;  // display units from the eye to the picture plane
inline constexpr std::int32_t kViewCentre = 300;    // pixel of the origin, on both axes
inline constexpr int kViewWidth = 600;   // pixels of the view surface and of StarView
inline constexpr int kViewHeight = 601;
// The rotation sliders run from -kRotationLimit to kRotationLimit degrees.
inline constexpr int kRotationLimit = 180;

struct Pixel {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// The state of the 3D view, owned by the window for the whole run. Star n (counted from 1) is
// at index n - 1 of projectedStars, corner k at index k - 1 of projectedCube; entries beyond the
// last pass's count are left over and never read.
struct ViewState {
    ViewState();  // sizes projectedStars to kStarCapacity, once

    Int3Table projectedStars;           // turned DisplayStars, display units
    std::array<Int3, 8> projectedCube{};  // turned CubeCorners, display units
    double viewAngleX = 0.0;  // radians
    double viewAngleY = 0.0;
    double viewAngleZ = 0.0;
    std::uint8_t viewZoom = 1;
    std::uint8_t cubeVisible = 1;
};

// The view angles a pass accepts: each finite and within -2 pi..2 pi, one full turn either way
// (the rotation sliders give -pi..pi). Anything else, NaN included, throws ValueOutOfRange.
inline constexpr double kMaxViewAngle = 2 * std::numbers::pi;
void RequireViewAngles(double angleX, double angleY, double angleZ);

// The sines and cosines of one pass, taken once per set of angles (checked as
// RequireViewAngles does).
class ViewRotation {
public:
    ViewRotation(double angleX, double angleY, double angleZ)
    {
        RequireViewAngles(angleX, angleY, angleZ);
        cosX_ = std::cos(angleX);
        sinX_ = std::sin(angleX);
        cosY_ = std::cos(angleY);
        sinY_ = std::sin(angleY);
        cosZ_ = std::cos(angleZ);
        sinZ_ = std::sin(angleZ);
    }

    // The turned point, rounded at the very end. Throws IntegerOverflow when a coordinate does
    // not fit 32 bits.
    Int3 Apply(const Int3& p) const
    {
        const double x = p.x;
        const double y = p.y;
        const double z = p.z;
        const double y1 = y * cosX_ - z * sinX_;     // about x
        const double z1 = y * sinX_ + z * cosX_;
        const double x2 = x * cosY_ + z1 * sinY_;    // about y
        const double z2 = z1 * cosY_ - x * sinY_;
        const double x3 = x2 * cosZ_ - y1 * sinZ_;   // about z
        const double y3 = x2 * sinZ_ + y1 * cosZ_;
        return Int3{Nearest(x3), Nearest(y3), Nearest(z2)};
    }

private:
    double cosX_ = 1.0, sinX_ = 0.0, cosY_ = 1.0, sinY_ = 0.0, cosZ_ = 1.0, sinZ_ = 0.0;
};

// Turns DisplayStars 1..starCount into projectedStars (same index). starCount is read once.
// Angles out of range (RequireViewAngles) throw before anything is turned.
// starCount <= 0: returns at once, projectedStars untouched. starCount above the capacity
// (kStarCapacity, or a shorter table): the entries within the capacity are turned first, then
// RangeError is thrown, as an index check at the first star beyond it would. IntegerOverflow
// from a star leaves the stars before it turned.
void RotateStars(const GalaxyModel& m, ViewState& v, double angleX, double angleY, double angleZ);

// Turns the eight CubeCorners into projectedCube, with the same arithmetic and angle check as
// RotateStars.
void RotateCube(const GalaxyModel& m, ViewState& v, double angleX, double angleY, double angleZ);

// The pixel of a turned point: X = zoom*x, Y = zoom*y, Z = zoom*z, d = Z + 1500 (all guarded
// 32-bit steps), sx = nearest(1500*X / d) + 300, sy = nearest(1500*Y / d) + 300 with the
// products 1500*X, 1500*Y as guarded 32-bit integers, the quotients as doubles and the final
// sums guarded. Any point and any zoom are accepted (zoom 0 maps every point to the centre).
// Throws IntegerOverflow when a step does not fit; d = 0 (a point in the eye's plane) gives an
// infinite or undefined quotient and throws IntegerOverflow as well. It runs once per star, so
// it has no checks of its own beyond these.
inline Pixel ProjectPoint(const Int3& p, std::uint8_t zoom)
{
    const std::int32_t z = CheckedMul(zoom, p.z);
    const std::int32_t xs = CheckedMul(kEyeDistance, CheckedMul(zoom, p.x));
    const std::int32_t ys = CheckedMul(kEyeDistance, CheckedMul(zoom, p.y));
    const std::int32_t d = CheckedAdd(z, kEyeDistance);
#if defined(__SSE2__)
    // Both quotients in one packed division and one packed conversion: the same correctly
    // rounded quotients and the same rounding as the scalar path, at half the divider's cost.
    const __m128d q = _mm_div_pd(_mm_cvtepi32_pd(_mm_setr_epi32(xs, ys, 0, 0)),
                                 _mm_set1_pd(static_cast<double>(d)));
    const __m128i r = _mm_cvtpd_epi32(q);
    const std::int32_t qx = _mm_cvtsi128_si32(r);
    const std::int32_t qy = _mm_cvtsi128_si32(_mm_srli_si128(r, 4));
    if (qx != INT32_MIN && qy != INT32_MIN) [[likely]] {
        return Pixel{CheckedAdd(qx, kViewCentre), CheckedAdd(qy, kViewCentre)};
    }
#endif
    return Pixel{CheckedAdd(Nearest(xs / static_cast<double>(d)), kViewCentre),
                 CheckedAdd(Nearest(ys / static_cast<double>(d)), kViewCentre)};
}

// Plots projectedStars 1..count as single pixels of one value into a 32-bit pixel buffer
// (bits: first scan line; bytesPerLine: distance between scan lines; width x height pixels).
// Pixels outside the buffer are skipped. count <= 0 plots nothing; count beyond projectedStars
// throws RangeError before anything is plotted. IntegerOverflow from ProjectPoint leaves the
// stars before it plotted.
// The buffer: width and height 0..kMaxPlotSide, bytesPerLine from 4 * width up to 2^31 - 1,
// bits not null unless the buffer is empty; else ValueOutOfRange before anything is plotted.
inline constexpr int kMaxPlotSide = 65535;
void PlotStars(const ViewState& v, std::int32_t count, std::uint8_t zoom, std::uint32_t* bits,
               std::ptrdiff_t bytesPerLine, int width, int height, std::uint32_t pixelValue);

} // namespace galaxy
