#pragma once
// The text the comparison window shows for the lesson's last halo fit: what was fitted to what
// (the galaxy or the model), the values with the ones on a bound of their range named, the
// deviation at the fit and at the sliders with the same digits, and, once the lesson has moved
// on from what the fit was made for, that it no longer holds.

#include <QString>

#include "theory/comparison_fit.h"

namespace galaxy {

// A value in the comparison's texts: three significant digits, the user's decimal separator.
QString ComparisonNumber(double v);

// `holds`: FitStillHolds for the lesson as it stands.
QString HaloFitText(const ComparisonHaloFit& fit, bool holds);

} // namespace galaxy
