#include "assets/pictures.h"

#include <QCoreApplication>

namespace galaxy {

namespace {
struct PictureTexts {
    Q_DECLARE_TR_FUNCTIONS(PictureTexts)
};
} // namespace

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

QString PictureLanguage()
{
    return PictureTexts::tr("de", "The code of the language the pictures are drawn in: the "
                                  "translation's own (en)");
}

} // namespace galaxy
