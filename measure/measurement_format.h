#pragma once
// Where a measurement lands on the rotation chart, and the texts of its table row.

#include <cstdint>
#include <string>

#include "basics/shown_text.h"
#include "measure/force_sum.h"

namespace galaxy {

// The rotation chart's drawing surface (366 x 255 pixels): 2.8e-19 pixels per metre
// (8.64 per kpc) to the right from column 0, 1.3 pixels per km/s upwards from row 255, one row
// below the surface, where the horizontal axis lies. Rounded to the nearest pixel, halves to
// even; a point off the surface is clipped by whoever draws it. radius (m) and speed (km/s)
// finite and at least 0, else ValueOutOfRange; a pixel beyond int32 throws IntegerOverflow.
struct ChartPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
ChartPoint RotationChartPoint(double radius, double speed);

// One table row: the measurement's number, the radius in kpc (3 significant digits, 2
// decimals), the acceleration in m/s^2 (scientific) and the speed in km/s (4 significant
// digits, 1 decimal), with the user's decimal separator. number 1..kMeasurementCapacity
// (asserted: the log's count); the measurement's radius, acceleration and speed finite and at
// least 0, else ValueOutOfRange.
// The headings of the table's three value columns, as the window, the CSV and the report write
// them: in German here, shown through MeasurementHeading.
inline constexpr const char* kMeasurementHeadings[3] = {
    GALAXY_TEXT_NOOP("MeasurementHeadings", "Abstand (kpc)"),
    GALAXY_TEXT_NOOP("MeasurementHeadings", "GravKraft (N)"),
    GALAXY_TEXT_NOOP("MeasurementHeadings", "v-Rot (km/s)")};
inline constexpr char kMeasurementHeadingsContext[] = "MeasurementHeadings";

// Heading `column` (0..2) of kMeasurementHeadings in the program's language.
std::string MeasurementHeading(int column);

struct MeasurementRowTexts {
    std::string number;
    std::string distance;
    std::string force;
    std::string speed;
};
MeasurementRowTexts RowTexts(std::int32_t number, const Measurement& m, char decimalSeparator);

} // namespace galaxy
