#pragma once
// What the comparison window's two charts show for a choice and the class's measurements: the
// chosen galaxy's points beside the measurements', or, without a galaxy, the measurements with
// the model's own stars. The window draws them on screen and the Messprotokoll on paper, so
// that both show the same charts.

#include <span>
#include <vector>

#include <QString>

#include "measure/measurement_log.h"
#include "theory/comparison_charts.h"
#include "theory/comparison_choice.h"

namespace galaxy {

struct ComparisonChartInputs {
    std::vector<AccelerationPoint> galaxyAccelerations;
    QString galaxyName;  // empty without a galaxy
    std::vector<AccelerationPoint> modelAccelerations;
    std::vector<MassPoint> masses;
    QString massesOf;    // the legend's name for the mass chart's points
    bool ofModel = false;
};

// `profile` is the model's stars by radius, read only without a galaxy.
ComparisonChartInputs ComparisonChartsOf(const ComparisonChoice& choice,
                                         std::span<const Measurement> log,
                                         const ModelMassProfile& profile);

} // namespace galaxy
