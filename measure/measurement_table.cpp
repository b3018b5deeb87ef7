#include "measure/measurement_table.h"

#include <QString>

#include "basics/color.h"

namespace galaxy {

namespace {

constexpr TColor kProbeMarkColor = clBlue;
constexpr TColor kChartDotColor = clRed;
constexpr int kVisibleDataRows = 3;

QString Text(const std::string& s) { return QString::fromStdString(s); }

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
    grid.SetCell(1, 0, QStringLiteral("Abstand (kpc)"));
    grid.SetCell(2, 0, QStringLiteral("GravKraft (N)"));
    grid.SetCell(3, 0, QStringLiteral("v-Rot (km/s)"));
}

void WriteMeasurementRow(TStringGrid& grid, std::int32_t number, const MeasurementRowTexts& texts)
{
    // The grid keeps texts of existing rows only, so the row is made before it is written.
    grid.SetRowCount(number + 1);
    grid.SetCell(1, number, Text(texts.distance));
    grid.SetCell(2, number, Text(texts.force));
    grid.SetCell(3, number, Text(texts.speed));
    grid.SetCell(0, number, Text(texts.number));
    if (grid.RowCount() > kVisibleDataRows) {
        grid.SetTopRow(grid.RowCount() - kVisibleDataRows);
    }
}

void ClearMeasurementTable(TStringGrid& grid)
{
    for (int row = 1; row < grid.RowCount(); ++row) {
        for (int col = 0; col < grid.ColCount(); ++col) {
            grid.SetCell(col, row, QString());
        }
    }
    grid.SetRowCount(2);
}

} // namespace galaxy
