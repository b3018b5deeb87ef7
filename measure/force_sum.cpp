#include "measure/force_sum.h"

#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "basics/checked_int.h"

namespace galaxy {

namespace {

double PixelsToMetres(double pixels) { return pixels * kPixelScale * kPixelFactor; }

} // namespace

double ProbeRadiusAt(int X, int Y)
{
    const std::int32_t dx = CheckedSub(X, kProbeCentrePixel);
    const std::int32_t dy = CheckedSub(kProbeCentrePixel, Y);
    const std::int32_t squared = CheckedAdd(CheckedMul(dx, dx), CheckedMul(dy, dy));
    return PixelsToMetres(std::sqrt(static_cast<double>(squared)));
}

double ProbeXAt(int X) { return PixelsToMetres(CheckedSub(X, kProbeCentrePixel)); }

double ProbeYAt(int Y) { return PixelsToMetres(CheckedSub(kProbeCentrePixel, Y)); }

namespace {

void RequireProbePlane(double probeX, double probeY)
{
    RequireFinite(probeX, GALAXY_TEXT_NOOP("ValueQuantity", "die x-Koordinate der Probe (m)"));
    RequireFinite(probeY, GALAXY_TEXT_NOOP("ValueQuantity", "die y-Koordinate der Probe (m)"));
}

} // namespace

PlanePull SumPlanePullPlain(std::span<const Int3> stars, double probeX, double probeY)
{
    RequireProbePlane(probeX, probeY);
    PlanePull pull;
    for (const Int3& s : stars) {
        const double dx = static_cast<double>(s.x) * kLatticeLength - probeX;
        const double dy = static_cast<double>(s.y) * kLatticeLength;
        const double dz = static_cast<double>(s.z) * kLatticeLength - probeY;
        const double distance = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (distance <= kExclusionRadius) {
            continue;
        }
        const double cube = distance * distance * distance;
        pull.fx += dx * kStarGM / cube;
        pull.fz += dz * kStarGM / cube;
    }
    return pull;
}

PlanePull SumPlanePull(std::span<const Int3> stars, double probeX, double probeY)
{
#if defined(__SSE2__)
    RequireProbePlane(probeX, probeY);
    // x and z travel together in the two lanes of one register: both terms of a star share
    // their denominator, so one packed division yields both, each correctly rounded exactly as
    // two separate divisions would be, and the two sums stay in-order lane by lane.
    const __m128d lattice = _mm_set1_pd(kLatticeLength);
    const __m128d probe = _mm_set_pd(probeY, probeX);
    const __m128d gm = _mm_set1_pd(kStarGM);
    __m128d sum = _mm_setzero_pd();
    for (const Int3& s : stars) {
        const __m128d d = _mm_sub_pd(
            _mm_mul_pd(_mm_set_pd(static_cast<double>(s.z), static_cast<double>(s.x)), lattice),
            probe);
        const double dx = _mm_cvtsd_f64(d);
        const double dz = _mm_cvtsd_f64(_mm_unpackhi_pd(d, d));
        const double dy = static_cast<double>(s.y) * kLatticeLength;
        const double distance = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (distance <= kExclusionRadius) {
            continue;
        }
        const __m128d cube = _mm_set1_pd(distance * distance * distance);
        sum = _mm_add_pd(sum, _mm_div_pd(_mm_mul_pd(d, gm), cube));
    }
    return {_mm_cvtsd_f64(sum), _mm_cvtsd_f64(_mm_unpackhi_pd(sum, sum))};
#else
    return SumPlanePullPlain(stars, probeX, probeY);
#endif
}

double DensityCorrection(double initialDensity, double scaleLength, double radius)
{
    RequireFiniteFrom(initialDensity, 0.0,
                      GALAXY_TEXT_NOOP("ValueQuantity", "die Anfangsdichte (kg/m²)"));
    RequireFinitePositive(scaleLength, GALAXY_TEXT_NOOP("ValueQuantity", "die Skalenlänge (kpc)"));
    RequireFiniteFrom(radius, 0.0,
                      GALAXY_TEXT_NOOP("ValueQuantity", "den Abstand der Probe vom Zentrum (m)"));
    const double falloff = std::exp(-(radius / kLatticeLength) / (9 * scaleLength));
    return 1 + kCorrectionCoefficient * initialDensity * kDensityRatio * falloff;
}

double MeasuredSpeed(double radius, double acceleration)
{
    return std::sqrt(radius * acceleration) / 1000;
}

Measurement MeasureAtProbe(const GalaxyModel& m, const ProbeState& probe)
{
    if (m.starCount < 0 || static_cast<std::size_t>(m.starCount) > m.starTable.size()) {
        throw RangeError();
    }
    // The centre has no direction to project on: refused before the pass over the stars.
    const double length = std::sqrt(probe.x * probe.x + probe.y * probe.y);
    if (length == 0.0) {
        throw ProbeAtCentre();
    }
    // Both check their own inputs: the probe's plane coordinates, then Sigma0, a and R.
    const PlanePull pull = SumPlanePull(
        std::span<const Int3>(m.starTable.data(), static_cast<std::size_t>(m.starCount)), probe.x,
        probe.y);
    const double k = DensityCorrection(m.initialDensity, m.scaleLength, probe.radius);
    Measurement result;
    result.radius = probe.radius;
    result.acceleration = k * std::fabs(probe.x * pull.fx + probe.y * pull.fz) / length;
    result.speed = MeasuredSpeed(probe.radius, result.acceleration);
    result.pixelX = probe.pixelX;
    result.pixelY = probe.pixelY;
    if (!std::isfinite(result.acceleration) || !std::isfinite(result.speed)) {
        throw InvalidFloatOperation();
    }
    return result;
}

} // namespace galaxy
