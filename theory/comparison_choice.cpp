#include "theory/comparison_choice.h"

#include <algorithm>
#include <cmath>

#include "basics/rounding.h"
#include "basics/run_error.h"

namespace galaxy {

double DiscUpsilonAt(int step)
{
    RequireWithin(step, 0, kUpsilonSteps, "die Position des Reglers für Υ");
    return kMinDiscUpsilon + step * (kMaxDiscUpsilon - kMinDiscUpsilon) / kUpsilonSteps;
}

int DiscUpsilonStep(double discUpsilon)
{
    if (std::isnan(discUpsilon)) {
        throw ValueOutOfRange("das Masse-Leuchtkraft-Verhältnis Υ", discUpsilon,
                              "jede Zahl außer NaN");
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

ComparisonChoice WithLegacyFields(ComparisonChoice c)
{
    c.galaxy = 0;
    for (std::size_t i = 0; i < kObservedGalaxies.size(); ++i) {
        if (kObservedGalaxies[i].file == c.galaxyName) c.galaxy = static_cast<int>(i) + 1;
    }
    const HaloParameters h = ChosenHalo(c);
    c.haloDensityPosition = HaloDensityPosition(h.densitySolar);
    c.haloCorePosition = HaloCorePosition(h.coreKpc);
    return c;
}

ComparisonChoice Reconciled(const ComparisonChoice& c)
{
    if (WithLegacyFields(c) == c) return c;
    ComparisonChoice r = c;
    r.galaxyName = c.galaxy >= 1 && c.galaxy <= static_cast<int>(kObservedGalaxies.size())
                       ? std::string(kObservedGalaxies[static_cast<std::size_t>(c.galaxy - 1)].file)
                       : std::string();
    const HaloParameters h = HaloParametersFromSliders(c.haloDensityPosition, c.haloCorePosition);
    r.densityStep = LogSliderPosition(kGalaxyDensitySlider, h.densitySolar);
    r.coreStep = LogSliderPosition(kGalaxyCoreSlider, h.coreKpc);
    return r;
}

int ObservedGalaxyIndex(std::string_view name)
{
    for (std::size_t i = 0; i < kObservedGalaxies.size(); ++i) {
        if (kObservedGalaxies[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

} // namespace galaxy
