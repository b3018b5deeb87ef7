#include "model/galaxy_model.h"

namespace galaxy {

GalaxyModel::GalaxyModel()
    : starTable(kStarCapacity),
      displayStars(kStarCapacity),
      radialProbability(kRadialProbabilityEntries)
{
}

} // namespace galaxy
