#pragma once
// The decimal separator of the user's regional settings: a comma under a German locale, a point
// under C or English. Tests pin it with QLocale::setDefault.

namespace galaxy {

char UserDecimalSeparator();

} // namespace galaxy
