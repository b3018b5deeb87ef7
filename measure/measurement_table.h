#pragma once
// What a measurement leaves on screen: the blue mark on the view where the probe was placed,
// the red dot on the rotation chart, and the numbered row of the measurement table.
// The marks are drawn straight onto drawing surfaces; the surface's next repaint removes them.

#include <cstdint>
#include <span>

#include "measure/measurement_format.h"
#include "widgets/canvas.h"
#include "widgets/controls.h"

namespace galaxy {

// The blue mark: blue pen of width 3 around the bounding box (X - 2, Y - 2, X + 2, Y + 2),
// filled with the canvas's brush as the face-on axes left it (solid black).
void MarkProbe(TCanvas& view, int X, int Y);

// The red dot: a 5-pixel disc centred on the point, outlined with a red width-1 pen over the
// canvas's own (white) brush, its inner 3 x 3 square and centre pixel red, so that it reads as
// solid red.
void DrawChartDot(TCanvas& chart, ChartPoint at);

// Column widths 24, 88, 82 and 90 pixels.
void SetMeasurementColumnWidths(TStringGrid& grid);
// Headings "Abstand (kpc)", "GravKraft (N)", "v-Rot (km/s)"; column 0 of row 0 stays empty.
void WriteMeasurementHeadings(TStringGrid& grid);

// Writes measurement `number` (1-based) into its row, the texts of columns 1, 2, 3 and 0 in
// that order, sets the row count to number + 1 and scrolls so that the last three rows show.
void WriteMeasurementRow(TStringGrid& grid, std::int32_t number, const MeasurementRowTexts& texts);

// rows.size() measurements at once, numbered from firstNumber on, after the rows before them:
// the grid ends as writing them one by one with WriteMeasurementRow leaves it, but is laid out
// and scrolled only once.
void WriteMeasurementRows(TStringGrid& grid, std::span<const MeasurementRowTexts> rows,
                          std::int32_t firstNumber = 1);
// The table cut back to rows 1..count (count ≥ 1), scrolled as pressing them would have left it.
void KeepMeasurementRows(TStringGrid& grid, std::int32_t count);

// Empties every data row, then leaves the heading row and one empty row for measurement 1.
void ClearMeasurementTable(TStringGrid& grid);

} // namespace galaxy
