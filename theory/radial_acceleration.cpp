#include "theory/radial_acceleration.h"

#include <cmath>

#include "basics/run_error.h"
#include "theory/mass_model.h"

namespace galaxy {

double ObservedAcceleration(double visibleAcceleration)
{
    RequireFiniteFrom(visibleAcceleration, 0.0,
                      GALAXY_TEXT_NOOP("ValueQuantity", "die Beschleunigung durch die sichtbare Masse (m/s²)"));
    if (visibleAcceleration == 0.0) {
        return 0.0;  // the limit: g_obs ≈ √(g_bar·g†) → 0
    }
    return visibleAcceleration / -std::expm1(-std::sqrt(visibleAcceleration / kAccelerationScale));
}

double RelationSpeed(double visibleAcceleration, double radiusMetres)
{
    RequireFinitePositive(radiusMetres, GALAXY_TEXT_NOOP("ValueQuantity", "den Radius (m)"));
    return std::sqrt(ObservedAcceleration(visibleAcceleration) * radiusMetres);
}

double RelationSpeedAt(const ObservedPoint& point, double discUpsilon, double bulgeUpsilon)
{
    const double radius = ObservedRadiusMetres(point);
    const double visibleSquared =
        std::fmax(VisibleSpeedSquared(point, discUpsilon, bulgeUpsilon), 0.0) * 1e6;  // (m/s)²
    return RelationSpeed(visibleSquared / radius, radius) / 1000.0;
}

} // namespace galaxy
