#include "theory/comparison_choice.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "basics/rounding.h"
#include "basics/run_error.h"

namespace galaxy {

namespace {


} // namespace

bool IsSparcGalaxy(std::string_view sparcName)
{
    const std::span<const std::string_view> names = SparcGalaxyNames();
    return std::find(names.begin(), names.end(), sparcName) != names.end();
}

double DiscUpsilonAt(int step)
{
    RequireWithin(step, 0, kUpsilonSteps,
                  GALAXY_TEXT_NOOP("ValueQuantity", "die Position des Reglers für Υ"));
    return kMinDiscUpsilon + step * (kMaxDiscUpsilon - kMinDiscUpsilon) / kUpsilonSteps;
}

int DiscUpsilonStep(double discUpsilon)
{
    if (std::isnan(discUpsilon)) {
        throw ValueOutOfRange(
            GALAXY_TEXT_NOOP("ValueQuantity", "das Masse-Leuchtkraft-Verhältnis Υ"), discUpsilon,
            ShownText("RunError", "jede Zahl außer NaN"));
    }
    const double step =
        (discUpsilon - kMinDiscUpsilon) / (kMaxDiscUpsilon - kMinDiscUpsilon) * kUpsilonSteps;
    return Nearest(std::clamp(step, 0.0, static_cast<double>(kUpsilonSteps)));
}

HaloParameters ChosenHalo(const ComparisonChoice& c)
{
    return HaloParametersFromValues(LogSliderValue(kGalaxyDensitySlider, c.densityStep),
                                    LogSliderValue(kGalaxyCoreSlider, c.coreStep));
}

double ChosenDiscUpsilon(const ComparisonChoice& c) { return DiscUpsilonAt(c.upsilonStep); }

int ObservedGalaxyIndex(std::string_view name)
{
    for (std::size_t i = 0; i < kObservedGalaxies.size(); ++i) {
        if (kObservedGalaxies[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

} // namespace galaxy
