#pragma once
// Generated discs shared by the view benchmarks: made once per program run with a fixed seed.

#include <memory>

#include "model/galaxy_model.h"

namespace galaxy {

// A model whose parameters are set from the two density slider positions; no disc yet.
std::unique_ptr<GalaxyModel> ModelAt(int densityPosition, int scalePosition);

// The disc at the start values (1.30 kg/m^2, 3.30 kpc), about 28,400 stars.
const GalaxyModel& StartDisc();
// The disc at the sliders' extreme (4.00 kg/m^2, 6.00 kpc), about 266,500 stars.
const GalaxyModel& LargestDisc();

} // namespace galaxy
