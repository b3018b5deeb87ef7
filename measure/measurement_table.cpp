#include "measure/measurement_table.h"

#include <QString>

#include "basics/color.h"

namespace galaxy {

namespace {

constexpr TColor kProbeMarkColor = clBlue;
constexpr TColor kChartDotColor = clRed;
constexpr int kVisibleDataRows = 3;

QString Text(const std::string& s) { return QString::fromStdString(s); }

void WriteCells(TStringGrid& grid, int row, const MeasurementRowTexts& texts)
{
    grid.SetCell(1, row, Text(texts.distance));
    grid.SetCell(2, row, Text(texts.force));
    grid.SetCell(3, row, Text(texts.speed));
    grid.SetCell(0, row, Text(texts.number));
}

void ShowLastRows(TStringGrid& grid)
{
    if (grid.RowCount() > kVisibleDataRows) {
        grid.SetTopRow(grid.RowCount() - kVisibleDataRows);
    }
}

} // namespace

void MarkProbe(TCanvas& view, int X, int Y)
{
    view.Pen().color = kProbeMarkColor;
    view.Pen().width = 3;
    view.Ellipse(X - 2, Y - 2, X + 2, Y + 2);
}

void DrawChartDot(TCanvas& chart, ChartPoint at)
{
    chart.Pen().color = kChartDotColor;
    chart.Pen().width = 1;
    chart.Ellipse(at.x - 2, at.y - 2, at.x + 3, at.y + 3);
    chart.Rectangle(at.x - 1, at.y - 1, at.x + 2, at.y + 2);
    chart.SetPixel(at.x, at.y, kChartDotColor);
}

void SetMeasurementColumnWidths(TStringGrid& grid)
{
    grid.SetColWidth(0, 24);
    grid.SetColWidth(1, 88);
    grid.SetColWidth(2, 82);
    grid.SetColWidth(3, 90);
}

void WriteMeasurementHeadings(TStringGrid& grid)
{
    for (int column = 1; column <= 3; ++column) {
        grid.SetCell(column, 0, QString::fromStdString(MeasurementHeading(column - 1)));
    }
}

void WriteMeasurementRow(TStringGrid& grid, std::int32_t number, const MeasurementRowTexts& texts)
{
    // The grid keeps texts of existing rows only, so the row is made before it is written.
    grid.SetRowCount(number + 1);
    WriteCells(grid, number, texts);
    ShowLastRows(grid);
}

void WriteMeasurementRows(TStringGrid& grid, std::span<const MeasurementRowTexts> rows,
                          std::int32_t firstNumber)
{
    if (rows.empty()) return;
    // Scrolling lays the whole grid out again, which for hundreds of rows costs far more than
    // writing them.
    grid.SetRowCount(firstNumber + static_cast<int>(rows.size()));
    for (std::size_t n = 0; n < rows.size(); ++n) {
        WriteCells(grid, firstNumber + static_cast<int>(n), rows[n]);
    }
    ShowLastRows(grid);
}

void KeepMeasurementRows(TStringGrid& grid, std::int32_t count)
{
    grid.SetRowCount(count + 1);
    ShowLastRows(grid);
}

void ClearMeasurementTable(TStringGrid& grid)
{
    // The rows beyond the first go with their texts; only the first stays, emptied.
    grid.SetRowCount(2);
    for (int col = 0; col < grid.ColCount(); ++col) {
        grid.SetCell(col, 1, QString());
    }
}

} // namespace galaxy
