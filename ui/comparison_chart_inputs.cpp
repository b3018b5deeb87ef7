/*
 * Gathers the points and names for both charts, so that drawing needs neither the curve nor the
 * log. The log's accelerations are filled in for either case; an empty galaxy name then takes the
 * masses from the log and the profile and returns early.
 */
#include "ui/comparison_chart_inputs.h"

#include <QCoreApplication>

#include "theory/mass_model.h"
#include "theory/observed_galaxy_files.h"

namespace galaxy {

namespace {

struct ComparisonChartNames {
    Q_DECLARE_TR_FUNCTIONS(ComparisonChartNames)
};

} // namespace

ComparisonChartInputs ComparisonChartsOf(const ComparisonChoice& choice,
                                         std::span<const Measurement> log,
                                         const ModelMassProfile& profile)
{
    ComparisonChartInputs in;
    in.modelAccelerations = ModelAccelerations(log);
    if (choice.galaxyName.empty()) {
        in.masses = ModelMasses(log, profile);
        in.massesOf = ComparisonChartNames::tr("Messwerte im Modell");
        in.ofModel = true;
        return in;
    }
    const ObservedCurve& curve = KeptGalaxyCurve(choice.galaxyName);
    // The same disc and bulge values go into both calls below, so that the two charts describe one
    // mass.
    const double upsilon = ChosenDiscUpsilon(choice);
    in.galaxyName = QString::fromStdString(curve.name);
    in.galaxyAccelerations = GalaxyAccelerations(curve, upsilon, kStartBulgeUpsilon);
    in.masses = GalaxyMasses(curve, upsilon, kStartBulgeUpsilon);
    in.massesOf = in.galaxyName;
    return in;
}

} // namespace galaxy
