#include "widgets/user_locale.h"

#include <QLocale>

namespace galaxy {

char UserDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    // Only the two separators our number formats know; anything exotic falls back to a point.
    if (point == QLatin1String(",")) return ',';
    return '.';
}

} // namespace galaxy
