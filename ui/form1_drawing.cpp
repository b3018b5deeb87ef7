// What the lesson's measurements leave in the window: the rows of the table, the red dots on
// the rotation chart and the blue marks on the face-on view. All three are drawn from the
// lesson's log by one path, after a press as after an undo, an opening or a recovery, and each
// surface's paint handler draws them again whenever the window system clears it (a window
// minimised and restored, uncovered, exposed): the window never shows fewer points than its
// log holds.

#include "ui/form1.h"

#include <vector>

#include "measure/measurement_table.h"
#include "widgets/user_locale.h"

namespace galaxy {

namespace {

bool RowReads(const TStringGrid& grid, int row, const MeasurementRowTexts& texts)
{
    return grid.Cell(0, row) == QString::fromStdString(texts.number) &&
           grid.Cell(1, row) == QString::fromStdString(texts.distance) &&
           grid.Cell(2, row) == QString::fromStdString(texts.force) &&
           grid.Cell(3, row) == QString::fromStdString(texts.speed);
}

// The table's measurement rows: those numbered, up to the first empty one.
int NumberedRows(const TStringGrid& grid)
{
    int rows = 0;
    while (rows + 1 < grid.RowCount() && !grid.Cell(0, rows + 1).isEmpty()) ++rows;
    return rows;
}

} // namespace

TForm1::ShownRows TForm1::ShowMeasurementRows(int known)
{
    const auto wanted = Now().log.Valid();
    const char separator = UserDecimalSeparator();
    // The table is read, not remembered: the rows that already read as the log's stay. Every
    // path leaves the table reading as the log, so a press, which only adds its own row, needs
    // to read none of them (reading 500 rows would cost it more than the measurement).
    const int shown = known > 0 ? known : NumberedRows(*StringGrid1);
    int kept = known;
    while (kept < shown && kept < Now().log.count &&
           RowReads(*StringGrid1, kept + 1,
                    RowTexts(kept + 1, wanted[static_cast<std::size_t>(kept)], separator))) {
        ++kept;
    }
    if (kept < shown) {
        if (kept == 0) {
            galaxy::ClearMeasurementTable(*StringGrid1);
        } else {
            KeepMeasurementRows(*StringGrid1, kept);
        }
    }
    // One layout of the table for all new rows, as pressing them one by one would have left it.
    std::vector<MeasurementRowTexts> rows;
    for (int n = kept; n < Now().log.count; ++n) {
        rows.push_back(RowTexts(n + 1, wanted[static_cast<std::size_t>(n)], separator));
    }
    if (rows.size() == 1) {
        WriteMeasurementRow(*StringGrid1, kept + 1, rows.front());
    } else {
        WriteMeasurementRows(*StringGrid1, rows, kept + 1);
    }
    return {kept == shown, kept};
}

bool TForm1::ShowMeasurements(int known)
{
    const ShownRows rows = ShowMeasurementRows(known);
    if (rows.onlyAdded) {
        // The dots and marks of the rows shown before are on the surfaces already.
        for (const Measurement& m : Now().log.Valid().subspan(static_cast<std::size_t>(rows.kept))) {
            DrawChartDot(PaintBox4->Canvas(), RotationChartPoint(m.radius, m.speed));
            if (Now().measuring) MarkProbe(PaintBox1->Canvas(), m.pixelX, m.pixelY);
        }
        return false;
    }
    PaintBox4->Repaint();
    if (Now().measuring) PaintBox1->Repaint();
    return Now().measuring;
}

void TForm1::DrawMeasurementMarks()
{
    for (const Measurement& m : Now().log.Valid()) MarkProbe(PaintBox1->Canvas(), m.pixelX, m.pixelY);
}

void TForm1::PaintBox4Paint()
{
    for (const Measurement& m : Now().log.Valid()) {
        DrawChartDot(PaintBox4->Canvas(), RotationChartPoint(m.radius, m.speed));
    }
}

void TForm1::PaintBox5Paint()
{
    // The curve's own drawing begins with the repaint that runs this.
    if (drawingCurve_ || !Now().curveShown) return;
    DrawTheoreticalCurve();
}

} // namespace galaxy
