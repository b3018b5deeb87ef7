#include "views/view_geometry.h"

#include <algorithm>
#include <climits>

#include "basics/run_error.h"

namespace galaxy {

ViewState::ViewState() : projectedStars(static_cast<std::size_t>(kStarCapacity)) {}

void RequireViewAngles(double angleX, double angleY, double angleZ)
{
    RequireWithin(angleX, -kMaxViewAngle, kMaxViewAngle,
                  GALAXY_TEXT_NOOP("ValueQuantity", "den Blickwinkel um die x-Achse"));
    RequireWithin(angleY, -kMaxViewAngle, kMaxViewAngle,
                  GALAXY_TEXT_NOOP("ValueQuantity", "den Blickwinkel um die y-Achse"));
    RequireWithin(angleZ, -kMaxViewAngle, kMaxViewAngle,
                  GALAXY_TEXT_NOOP("ValueQuantity", "den Blickwinkel um die z-Achse"));
}

void RotateStars(const GalaxyModel& m, ViewState& v, double angleX, double angleY, double angleZ)
{
    const ViewRotation rotation(angleX, angleY, angleZ);
    const std::int32_t count = m.starCount;
    if (count <= 0) {
        return;
    }
    const std::size_t capacity = std::min(
        {static_cast<std::size_t>(kStarCapacity), m.displayStars.size(), v.projectedStars.size()});
    const std::size_t n = std::min(static_cast<std::size_t>(count), capacity);

    const Int3* in = m.displayStars.data();
    Int3* out = v.projectedStars.data();
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = rotation.Apply(in[i]);
    }
    // Stars beyond the tables fail where their index would, after the ones that fit.
    if (static_cast<std::size_t>(count) > capacity) {
        throw RangeError();
    }
}

void RotateCube(const GalaxyModel& m, ViewState& v, double angleX, double angleY, double angleZ)
{
    const ViewRotation rotation(angleX, angleY, angleZ);
    for (std::size_t k = 0; k < v.projectedCube.size(); ++k) {
        v.projectedCube[k] = rotation.Apply(m.cubeCorners[k]);
    }
}

void PlotStars(const ViewState& v, std::int32_t count, std::uint8_t zoom, std::uint32_t* bits,
               std::ptrdiff_t bytesPerLine, int width, int height, std::uint32_t pixelValue)
{
    RequireWithin(width, 0, kMaxPlotSide,
                  GALAXY_TEXT_NOOP("ValueQuantity", "die Breite des Bildpuffers"));
    RequireWithin(height, 0, kMaxPlotSide,
                  GALAXY_TEXT_NOOP("ValueQuantity", "die Höhe des Bildpuffers"));
    RequireWithin(static_cast<double>(bytesPerLine), 4.0 * width, INT_MAX,
                  GALAXY_TEXT_NOOP("ValueQuantity", "die Zeilenlänge des Bildpuffers (Bytes)"));
    if (bits == nullptr && width > 0 && height > 0) {
        throw ValueOutOfRange(GALAXY_TEXT_NOOP("ValueQuantity", "den Bildpuffer"), 0.0,
                              ShownText("ViewGeometry", "ein vorhandener Puffer"));
    }
    if (count <= 0) {
        return;
    }
    if (static_cast<std::size_t>(count) > v.projectedStars.size()) {
        throw RangeError();
    }
    const Int3* p = v.projectedStars.data();
    const Int3* const end = p + count;
    auto* const base = reinterpret_cast<unsigned char*>(bits);
    const auto w = static_cast<std::uint32_t>(std::max(width, 0));
    const auto h = static_cast<std::uint32_t>(std::max(height, 0));
    for (; p != end; ++p) {
        const Pixel s = ProjectPoint(*p, zoom);
        // Negative coordinates become huge unsigned values, so one compare per axis covers both
        // edges.
        if (static_cast<std::uint32_t>(s.x) < w && static_cast<std::uint32_t>(s.y) < h) {
            reinterpret_cast<std::uint32_t*>(base + s.y * bytesPerLine)[s.x] = pixelValue;
        }
    }
}

} // namespace galaxy
