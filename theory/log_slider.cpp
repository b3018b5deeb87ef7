#include "theory/log_slider.h"

#include <algorithm>
#include <cmath>

#include "basics/rounding.h"
#include "basics/run_error.h"

namespace galaxy {

double LogSliderValue(const LogSlider& slider, int position)
{
    RequireWithin(position, 0, slider.steps,
                  GALAXY_TEXT_NOOP("ValueQuantity", "die Position des Reglers"));
    if (position == slider.steps) {
        return slider.highest;  // not a rounding of it
    }
    return slider.lowest *
           std::pow(slider.highest / slider.lowest, static_cast<double>(position) / slider.steps);
}

int LogSliderPosition(const LogSlider& slider, double value)
{
    if (std::isnan(value)) {
        throw ValueOutOfRange(GALAXY_TEXT_NOOP("ValueQuantity", "den Wert des Reglers"), value,
                              ShownText("RunError", "jede Zahl außer NaN"));
    }
    // log of 0 is −∞, of a negative number NaN: both mean "below the slider".
    const double fraction = value > 0.0 ? std::log(value / slider.lowest) /
                                              std::log(slider.highest / slider.lowest)
                                        : -HUGE_VAL;
    // Clamped before rounding, so that no value can overflow the rounding.
    return Nearest(std::clamp(fraction * slider.steps, 0.0, static_cast<double>(slider.steps)));
}

double LogSliderWorstRatio(const LogSlider& slider)
{
    return std::pow(slider.highest / slider.lowest, 0.5 / slider.steps);
}

} // namespace galaxy
