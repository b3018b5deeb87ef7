#pragma once
// A measurement the program could have taken at pixel (x, y) of the face-on view: the pixel's
// radius, and the speed the program computes from that radius and the acceleration.

#include "measure/force_sum.h"

namespace galaxy {

inline Measurement At(int x, int y, double acceleration)
{
    const double radius = ProbeRadiusAt(x, y);
    return {radius, acceleration, MeasuredSpeed(radius, acceleration), x, y};
}

} // namespace galaxy
