#include "theory/mass_model.h"

#include <cmath>

#include "basics/run_error.h"

namespace galaxy {

double VisibleSpeedSquared(const ObservedPoint& point, double discUpsilon, double bulgeUpsilon)
{
    RequireFiniteFrom(discUpsilon, 0.0,
                      GALAXY_TEXT_NOOP("ValueQuantity", "das Masse-Leuchtkraft-Verhältnis der Scheibe"));
    RequireFiniteFrom(bulgeUpsilon, 0.0,
                      GALAXY_TEXT_NOOP("ValueQuantity", "das Masse-Leuchtkraft-Verhältnis des Bulges"));
    const auto signedSquare = [](double v) { return std::fabs(v) * v; };
    return signedSquare(point.gasKmPerS) + discUpsilon * signedSquare(point.discKmPerS) +
           bulgeUpsilon * signedSquare(point.bulgeKmPerS);
}

double VisibleSpeed(const ObservedPoint& point, double discUpsilon, double bulgeUpsilon)
{
    const double squared = VisibleSpeedSquared(point, discUpsilon, bulgeUpsilon);
    return squared > 0.0 ? std::sqrt(squared) : 0.0;
}

} // namespace galaxy
