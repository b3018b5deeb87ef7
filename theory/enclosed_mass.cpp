#include "theory/enclosed_mass.h"

#include <cmath>

#include "basics/run_error.h"
#include "theory/mass_model.h"

namespace galaxy {

double DynamicalMass(double speed, double radiusMetres)
{
    RequireFinite(speed, GALAXY_TEXT_NOOP("ValueQuantity", "die Geschwindigkeit (m/s)"));
    RequireFinitePositive(radiusMetres, GALAXY_TEXT_NOOP("ValueQuantity", "den Radius (m)"));
    return speed * speed * radiusMetres / kGravitationalConstant / kTenBillionSolarMasses;
}

std::int32_t ModelStarsInside(std::span<const Int3> stars, std::int32_t starCount,
                              double radiusMetres)
{
    RequireWithin(starCount, 0.0, static_cast<double>(stars.size()),
                  GALAXY_TEXT_NOOP("ValueQuantity", "die Zahl der Sterne"));
    RequireFiniteFrom(radiusMetres, 0.0, GALAXY_TEXT_NOOP("ValueQuantity", "den Radius (m)"));
    // Compared squared, in lattice units: the coordinates are whole numbers, so no root is taken
    // per star.
    const double limit = radiusMetres / kLatticeLength;
    const double limitSquared = limit * limit;
    std::int32_t inside = 0;
    for (std::int32_t i = 0; i < starCount; ++i) {
        const Int3& s = stars[static_cast<std::size_t>(i)];
        const double x = s.x;
        const double z = s.z;
        inside += x * x + z * z <= limitSquared ? 1 : 0;
    }
    return inside;
}

double ModelVisibleMass(std::span<const Int3> stars, std::int32_t starCount, double radiusMetres)
{
    return ModelStarsInside(stars, starCount, radiusMetres) * kStarMass / kTenBillionSolarMasses;
}

double GalaxyVisibleMass(const ObservedPoint& point, double discUpsilon, double bulgeUpsilon)
{
    const double squared = std::fmax(VisibleSpeedSquared(point, discUpsilon, bulgeUpsilon), 0.0);
    return DynamicalMass(std::sqrt(squared) * 1000.0, ObservedRadiusMetres(point));
}

} // namespace galaxy
