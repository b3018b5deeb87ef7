#include "theory/comparison_choice.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "basics/rounding.h"
#include "basics/run_error.h"

namespace galaxy {

namespace {

// SPARC's Table 1, first column (Lelli, McGaugh & Schombert 2016, AJ 152, 157).
constexpr std::string_view kSparcGalaxyNames[] = {
    "CamB", "D512-2", "D564-8", "D631-7", "DDO064", "DDO154", "DDO161", "DDO168", "DDO170",
    "ESO079-G014", "ESO116-G012", "ESO444-G084", "ESO563-G021", "F561-1", "F563-1", "F563-V1",
    "F563-V2", "F565-V2", "F567-2", "F568-1", "F568-3", "F568-V1", "F571-8", "F571-V1", "F574-1",
    "F574-2", "F579-V1", "F583-1", "F583-4", "IC2574", "IC4202", "KK98-251", "NGC0024", "NGC0055",
    "NGC0100", "NGC0247", "NGC0289", "NGC0300", "NGC0801", "NGC0891", "NGC1003", "NGC1090",
    "NGC1705", "NGC2366", "NGC2403", "NGC2683", "NGC2841", "NGC2903", "NGC2915", "NGC2955",
    "NGC2976", "NGC2998", "NGC3109", "NGC3198", "NGC3521", "NGC3726", "NGC3741", "NGC3769",
    "NGC3877", "NGC3893", "NGC3917", "NGC3949", "NGC3953", "NGC3972", "NGC3992", "NGC4010",
    "NGC4013", "NGC4051", "NGC4068", "NGC4085", "NGC4088", "NGC4100", "NGC4138", "NGC4157",
    "NGC4183", "NGC4214", "NGC4217", "NGC4389", "NGC4559", "NGC5005", "NGC5033", "NGC5055",
    "NGC5371", "NGC5585", "NGC5907", "NGC5985", "NGC6015", "NGC6195", "NGC6503", "NGC6674",
    "NGC6789", "NGC6946", "NGC7331", "NGC7793", "NGC7814", "PGC51017", "UGC00128", "UGC00191",
    "UGC00634", "UGC00731", "UGC00891", "UGC01230", "UGC01281", "UGC02023", "UGC02259", "UGC02455",
    "UGC02487", "UGC02885", "UGC02916", "UGC02953", "UGC03205", "UGC03546", "UGC03580", "UGC04278",
    "UGC04305", "UGC04325", "UGC04483", "UGC04499", "UGC05005", "UGC05253", "UGC05414", "UGC05716",
    "UGC05721", "UGC05750", "UGC05764", "UGC05829", "UGC05918", "UGC05986", "UGC05999", "UGC06399",
    "UGC06446", "UGC06614", "UGC06628", "UGC06667", "UGC06786", "UGC06787", "UGC06818", "UGC06917",
    "UGC06923", "UGC06930", "UGC06973", "UGC06983", "UGC07089", "UGC07125", "UGC07151", "UGC07232",
    "UGC07261", "UGC07323", "UGC07399", "UGC07524", "UGC07559", "UGC07577", "UGC07603", "UGC07608",
    "UGC07690", "UGC07866", "UGC08286", "UGC08490", "UGC08550", "UGC08699", "UGC08837", "UGC09037",
    "UGC09133", "UGC09992", "UGC10310", "UGC11455", "UGC11557", "UGC11820", "UGC11914", "UGC12506",
    "UGC12632", "UGC12732", "UGCA281", "UGCA442", "UGCA444",
};

} // namespace

std::span<const std::string_view> SparcGalaxyNames() { return kSparcGalaxyNames; }

bool IsSparcGalaxy(std::string_view sparcName)
{
    return std::find(std::begin(kSparcGalaxyNames), std::end(kSparcGalaxyNames), sparcName) !=
           std::end(kSparcGalaxyNames);
}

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

int ObservedGalaxyIndex(std::string_view name)
{
    for (std::size_t i = 0; i < kObservedGalaxies.size(); ++i) {
        if (kObservedGalaxies[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

} // namespace galaxy
