#pragma once
// A slider whose positions 0..steps run over the values lowest..highest in equal ratios,
// value = lowest·(highest/lowest)^(position/steps): every decade gets the same travel, which a
// quantity spanning several decades (a halo's density, its core radius) needs. Qt-free.

namespace galaxy {

struct LogSlider {
    double lowest = 1.0;   // > 0
    double highest = 10.0; // > lowest
    int steps = 100;       // > 0
};

// The value at `position`, 0..slider.steps (else ValueOutOfRange); the ends exactly lowest and
// highest.
double LogSliderValue(const LogSlider& slider, int position);

// The position whose value is nearest to `value` on the logarithmic scale, clamped to 0..steps:
// 0 and below go to 0, +∞ to steps. NaN has no position: ValueOutOfRange.
int LogSliderPosition(const LogSlider& slider, double value);

// The largest ratio between a value inside the slider's range and the value at its nearest
// position: the half step, (highest/lowest)^(1/(2·steps)).
double LogSliderWorstRatio(const LogSlider& slider);

} // namespace galaxy
