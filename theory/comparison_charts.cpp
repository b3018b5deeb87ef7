/*
 * Turns observed galaxy curves and the program's own measurements into chart points and places
 * them in the plot. One chart sets visible against observed acceleration on logarithmic axes, the
 * other sets mass against radius on linear ones. Point lists are built first; for masses, the axes
 * are then derived from the whole list before a point can be placed. Star counts come from a
 * profile sorted once and searched for each radius.
 */
#include "theory/comparison_charts.h"

#include <algorithm>
#include <cmath>

#include "basics/physics.h"
#include "basics/rounding.h"
#include "basics/run_error.h"
#include "theory/enclosed_mass.h"
#include "theory/mass_model.h"

namespace galaxy {

namespace {

// log10 of the value as a fraction of the axis from its lowest to its highest value.
double LogFraction(double value)
{
    // Checked before the logarithm, which has no finite result for zero or a negative value.
    RequireFinitePositive(value, GALAXY_TEXT_NOOP("ValueQuantity", "die Beschleunigung (m/s²)"));
    // Gives 0 at the lowest acceleration and 1 at the highest; values beyond the axis fall outside
    // 0 to 1 and are not clipped here.
    return std::log10(value / kLowestAcceleration) /
           std::log10(kHighestAcceleration / kLowestAcceleration);
}

// The pixel a fraction of the way from the pixel `first` (at 0) to the pixel `last` (at 1).
int Along(double fraction, int first, int last)
{
    // Clamped far outside the picture, so that no value overflows the rounding.
    return Nearest(std::clamp(first + fraction * (last - first), -1e6, 1e6));
}

} // namespace

// Both accelerations are v²/r at the same radius. The factor 1e6 turns (km/s)² into (m/s)²: 200
// km/s gives 4e10. Without a mass model the list is empty.
std::vector<AccelerationPoint> GalaxyAccelerations(const ObservedCurve& curve, double discUpsilon,
                                                   double bulgeUpsilon)
{
    std::vector<AccelerationPoint> points;
    if (!curve.hasMassModel) return points;
    for (const ObservedPoint& p : curve.points) {
        const double radius = ObservedRadiusMetres(p);
        const double visibleSquared = VisibleSpeedSquared(p, discUpsilon, bulgeUpsilon) * 1e6;
        const double observedSquared = p.speedKmPerS * p.speedKmPerS * 1e6;
        // A logarithmic axis has no place for zero or less, and LogFraction demands positive
        // values, so such points are dropped.
        if (visibleSquared <= 0.0 || observedSquared <= 0.0) continue;
        points.push_back({visibleSquared / radius, observedSquared / radius});
    }
    return points;
}

// The same value serves as visible and observed, so these points lie on the line where both are
// equal.
std::vector<AccelerationPoint> ModelAccelerations(std::span<const Measurement> log)
{
    std::vector<AccelerationPoint> points;
    for (const Measurement& m : log) {
        if (m.acceleration > 0.0 && std::isfinite(m.acceleration)) {
            points.push_back({m.acceleration, m.acceleration});
        }
    }
    return points;
}

ChartPixel AccelerationPixel(double visible, double observed)
{
    // The right and bottom bounds are exclusive, hence the - 1. Pixel rows count downwards, so the
    // vertical axis runs from bottom to top.
    return {Along(LogFraction(visible), kPlotLeft, kPlotRight - 1),
            Along(LogFraction(observed), kPlotBottom - 1, kPlotTop)};
}

std::vector<MassPoint> GalaxyMasses(const ObservedCurve& curve, double discUpsilon,
                                    double bulgeUpsilon)
{
    std::vector<MassPoint> points;
    if (!curve.hasMassModel) return points;
    for (const ObservedPoint& p : curve.points) {
        const double radius = ObservedRadiusMetres(p);
        const double dynamical = DynamicalMass(p.speedKmPerS * 1000.0, radius);
        // δ(v²) = 2·v·δv, the first order of the error.
        const double error =
            2.0 * std::fabs(p.speedKmPerS) * p.errorKmPerS * 1e6 * radius /
            kGravitationalConstant / kTenBillionSolarMasses;
        // The -1.0 stands for no star count; it cannot raise the axis, as MassAxesFor starts from
        // 0.1.
        points.push_back({p.radiusKpc, dynamical, error,
                          GalaxyVisibleMass(p, discUpsilon, bulgeUpsilon), -1.0});
    }
    return points;
}

// The gap must exceed the error strictly: 10 against 7 with an error of 3 does not count as
// missing.
bool MassIsMissing(const MassPoint& point)
{
    return point.dynamical - point.visible > point.dynamicalError;
}

ModelMassProfile::ModelMassProfile(std::span<const Int3> stars, std::int32_t starCount)
{
    RequireWithin(starCount, 0.0, static_cast<double>(stars.size()),
                  GALAXY_TEXT_NOOP("ValueQuantity", "die Zahl der Sterne"));
    squaredRadii_.reserve(static_cast<std::size_t>(starCount));
    for (std::int32_t i = 0; i < starCount; ++i) {
        const Int3& s = stars[static_cast<std::size_t>(i)];
        const double x = s.x;
        const double z = s.z;
        // Distance in the x-z plane only, kept squared to spare a root. The product is formed in
        // double, so large coordinates cannot overflow an integer.
        squaredRadii_.push_back(x * x + z * z);
    }
    // StarsInside searches by bisection and relies on this order.
    std::sort(squaredRadii_.begin(), squaredRadii_.end());
}

std::int32_t ModelMassProfile::StarsInside(double radiusMetres) const
{
    // Squaring would hide a negative radius, so it is checked first.
    RequireFiniteFrom(radiusMetres, 0.0, GALAXY_TEXT_NOOP("ValueQuantity", "den Radius (m)"));
    // The same limit as ModelStarsInside, so that both count the same stars.
    const double limit = radiusMetres / kLatticeLength;
    const double limitSquared = limit * limit;
    // Stars exactly on the limit count: squared radii 1, 4, 4, 9 with a squared limit of 4 give 3.
    return static_cast<std::int32_t>(
        std::upper_bound(squaredRadii_.begin(), squaredRadii_.end(), limitSquared) -
        squaredRadii_.begin());
}

double ModelMassProfile::VisibleMass(double radiusMetres) const
{
    return StarsInside(radiusMetres) * kStarMass / kTenBillionSolarMasses;
}

std::vector<MassPoint> ModelMasses(std::span<const Measurement> log,
                                   const ModelMassProfile& profile)
{
    std::vector<MassPoint> points;
    for (const Measurement& m : log) {
        // Written as a negation so that NaN is skipped too; it would also break the ordering the
        // sort needs.
        if (!(m.radius > 0.0) || !std::isfinite(m.radius)) continue;
        const double dynamical = DynamicalMass(m.speed * 1000.0, m.radius);
        points.push_back({m.radius / kMetresPerKpc, dynamical, 0.0, dynamical,
                          profile.VisibleMass(m.radius)});
    }
    std::sort(points.begin(), points.end(),
              [](const MassPoint& a, const MassPoint& b) { return a.radiusKpc < b.radiusKpc; });
    return points;
}

// Rounds up to 1, 2 or 5 times a power of ten: for 37 the decade is 10, 10 and 20 are too small,
// and 50 is returned.
double RoundUpNicely(double value)
{
    RequireFinitePositive(value, GALAXY_TEXT_NOOP("ValueQuantity", "den größten Wert der Achse"));
    const double decade = std::pow(10.0, std::floor(std::log10(value)));
    for (const double m : {1.0, 2.0, 5.0, 10.0}) {
        // A hair of tolerance: 2.0000000001 of a rounding is still 2.
        if (value <= m * decade * (1 + 1e-12)) return m * decade;
    }
    return 10.0 * decade;
}

// The starting values keep both axes positive even for an empty list, as RoundUpNicely and the
// division in MassPixel require. Error bars are included, so their upper ends fit as well.
MassAxes MassAxesFor(std::span<const MassPoint> points)
{
    double radius = 1.0;
    double mass = 0.1;
    for (const MassPoint& p : points) {
        radius = std::max(radius, p.radiusKpc);
        mass = std::max({mass, p.dynamical + p.dynamicalError, p.visible, p.starsInside});
    }
    return {RoundUpNicely(radius), RoundUpNicely(mass)};
}

ChartPixel MassPixel(const MassAxes& axes, double radiusKpc, double mass)
{
    return {Along(radiusKpc / axes.maxRadiusKpc, kPlotLeft, kPlotRight - 1),
            Along(mass / axes.maxMass, kPlotBottom - 1, kPlotTop)};
}

} // namespace galaxy
