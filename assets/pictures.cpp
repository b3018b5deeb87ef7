#include "assets/pictures.h"

namespace galaxy {

QImage DrawPicture(Picture which)
{
    switch (which) {
    case Picture::FittingChart: return MakeFittingChart();
    case Picture::RotationChart: return MakeRotationChart();
    case Picture::DensityChart: return MakeDensityChart();
    case Picture::DensityFormula: return MakeDensityFormula();
    case Picture::DensityInfo: return MakeDensityInfo();
    case Picture::MainInfo: return MakeMainInfo();
    }
    return {};
}

} // namespace galaxy
