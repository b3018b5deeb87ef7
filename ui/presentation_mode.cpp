#include "ui/presentation_mode.h"

#include <algorithm>
#include <cmath>

#include <QScreen>

namespace galaxy {

int PresentationPercent(QSize screenPixels, QSize windowAt100)
{
    if (windowAt100.width() <= 0 || windowAt100.height() <= 0) return 100;
    // In whole numbers: the largest p with size × p / 100 within the screen on both axes.
    const long long across = 100LL * screenPixels.width() / windowAt100.width();
    const long long down = 100LL * screenPixels.height() / windowAt100.height();
    return static_cast<int>(std::max(100LL, std::min(across, down)));
}

QSize ScreenPixels(const QScreen& screen)
{
    // Qt's geometry is in its own units, its ratio what each of them covers on the screen.
    const double ratio = screen.devicePixelRatio();
    const QSize units = screen.geometry().size();
    return QSize(static_cast<int>(std::lround(units.width() * ratio)),
                 static_cast<int>(std::lround(units.height() * ratio)));
}

} // namespace galaxy
