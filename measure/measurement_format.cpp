#include "measure/measurement_format.h"

#include "measure/measurement_log.h"
#include "basics/assertion.h"
#include "basics/checked_int.h"
#include "basics/number_format.h"
#include "basics/physics.h"
#include "basics/rounding.h"

namespace galaxy {

namespace {

constexpr double kChartPixelsPerMetre = 2.8e-19;
constexpr double kChartPixelsPerKmPerS = 1.3;
constexpr std::int32_t kChartZeroRow = 255;

} // namespace

std::string MeasurementHeading(int column)
{
    GALAXY_ASSERT(column >= 0 && column < 3);
    return ShownText(kMeasurementHeadingsContext, kMeasurementHeadings[column]);
}

ChartPoint RotationChartPoint(double radius, double speed)
{
    RequireFiniteFrom(radius, 0.0,
                      GALAXY_TEXT_NOOP("ValueQuantity", "den Radius des Messpunkts (m)"));
    RequireFiniteFrom(
        speed, 0.0, GALAXY_TEXT_NOOP("ValueQuantity", "die Geschwindigkeit des Messpunkts (km/s)"));
    return {Nearest(kChartPixelsPerMetre * radius),
            CheckedSub(kChartZeroRow, Nearest(kChartPixelsPerKmPerS * speed))};
}

MeasurementRowTexts RowTexts(std::int32_t number, const Measurement& m, char decimalSeparator)
{
    GALAXY_ASSERT(number >= 1 && number <= kMeasurementCapacity);
    RequireFiniteFrom(m.radius, 0.0,
                      GALAXY_TEXT_NOOP("ValueQuantity", "den Radius der Messung (m)"));
    RequireFiniteFrom(m.acceleration, 0.0,
                      GALAXY_TEXT_NOOP("ValueQuantity", "die Beschleunigung der Messung (m/s²)"));
    RequireFiniteFrom(m.speed, 0.0,
                      GALAXY_TEXT_NOOP("ValueQuantity", "die Geschwindigkeit der Messung (km/s)"));
    return {
        std::to_string(number),
        FormatFixed(m.radius / kMetresPerKpc, 3, 2, decimalSeparator),
        FormatScientific(m.acceleration, decimalSeparator),
        FormatFixed(m.speed, 4, 1, decimalSeparator),
    };
}

} // namespace galaxy
