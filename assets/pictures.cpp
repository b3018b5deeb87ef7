#include "assets/pictures.h"

namespace galaxy {

QImage DrawPicture(Picture which, const pictures::ScreenScale& scale)
{
    switch (which) {
    case Picture::FittingChart: return MakeFittingChart(scale);
    case Picture::RotationChart: return MakeRotationChart(scale);
    case Picture::DensityChart: return MakeDensityChart(scale);
    case Picture::DensityFormula: return MakeDensityFormula(scale);
    case Picture::DensityInfo: return MakeDensityInfo(scale);
    case Picture::MainInfo: return MakeMainInfo(scale);
    }
    return {};
}

} // namespace galaxy
