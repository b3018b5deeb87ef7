#pragma once
// Generated discs shared by the view benchmarks: made once per program run with a fixed seed.

#include "model/galaxy_model.h"

namespace galaxy {

// The disc at the start values (1.30 kg/m^2, 3.30 kpc), about 28,400 stars.
const GalaxyModel& StartDisc();
// The disc at the sliders' extreme (4.00 kg/m^2, 6.00 kpc), about 266,500 stars.
const GalaxyModel& LargestDisc();

} // namespace galaxy
