#include "model/galaxy_model.h"

namespace galaxy {

GalaxyModel::GalaxyModel()
    : starTable(kStarCapacity),
      displayStars(kStarCapacity),
      occupancyGrid(static_cast<std::size_t>(kLatticeCells))
{
}

} // namespace galaxy
