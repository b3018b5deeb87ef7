// Measuring through the window: presses on the face-on view as a user makes them, then the log,
// the table's texts and the marks on the view and the rotation chart read back.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>

#include "measure/force_sum.h"
#include "measure/measurement_format.h"
#include "basics/color.h"
#include "widgets/error_report.h"
#include "tests/form_test.h"
#include "ui/form1.h"

namespace galaxy {
namespace {


// Drives measuring with simulated presses on the view and compares the results with values worked
// out separately from the same model. A press passes through the window into the log, and from
// there a table row, a mark on the view and a dot on the chart must follow; refused presses are
// read from errors_. Pixels come from the paint boxes' own layers, not from the screen. Presses
// count only after EnterMeasurementMode, because in the 3D mode they must have no effect.
class FormMeasure : public FormTest {
protected:
    // As a user gets there: the info box closed, "Rotationsgeschwindigkeiten ermitteln".
    void EnterMeasurementMode()
    {
        F().Button9->click();
        F().RadioButton2->click();
        // A fatal assertion in a helper leaves only the helper, so after a failure here the
        // calling test still runs on in the wrong mode.
        ASSERT_FALSE(!F().Now().measuring);
    }

    // What the measurement at a pixel must be, worked out without the window.
    Measurement Expected(int X, int Y)
    {
        // Reads the model as it is at the moment of the call. A test that changes the model must
        // therefore ask for the expected value after the change, with the same pixel it presses.
        return MeasureAtProbe(F().Model(), ProbeState{ProbeXAt(X), ProbeYAt(Y), ProbeRadiusAt(X, Y), X, Y});
    }

    QString Cell(int col, int row) { return F().StringGrid1->Cell(col, row); }
    // TColor keeps blue in its high byte and red in its low one, the reverse of QRgb. The blue
    // mark therefore reads 0x00FF0000 here.
    TColor ViewPixel(int x, int y) { return FromQRgb(F().PaintBox1->Layer().pixel(x, y)); }
    // The chart's layer is transparent wherever nothing was plotted, so any alpha above 0 means
    // that a dot covers the pixel.
    bool ChartDrawnAt(int x, int y) { return qAlpha(F().PaintBox4->Layer().pixel(x, y)) != 0; }
    TColor ChartPixel(int x, int y) { return FromQRgb(F().PaintBox4->Layer().pixel(x, y)); }

};

TEST_F(FormMeasure, TableIsSetUpAtStartUp)
{
    const int widths[] = {24, 88, 82, 90};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(F().StringGrid1->ColWidth(c), widths[c]) << c;
    EXPECT_EQ(Cell(0, 0), QString());
    EXPECT_EQ(Cell(1, 0), QStringLiteral("Abstand (kpc)"));
    EXPECT_EQ(Cell(2, 0), QStringLiteral("GravKraft (N)"));
    EXPECT_EQ(Cell(3, 0), QStringLiteral("v-Rot (km/s)"));
    // The empty table already has two rows, the header and one cleared row that the first
    // measurement will fill.
    EXPECT_EQ(F().StringGrid1->RowCount(), 2);
}

// The hint is made visible by hand because this mode normally hides it. A press that measured
// would hide it again, so its staying visible shows that the press was ignored.
TEST_F(FormMeasure, APressInTheThreeDModeChangesNothing)
{
    F().Panel2->setVisible(false);
    F().Memo1->setVisible(true);
    // QImage shares its pixels until one side is written to, so this copy keeps the old picture
    // even when the layer is painted on later.
    const QImage before = F().PaintBox1->Layer();
    PressOnView(400, 300);
    EXPECT_EQ(F().Measurements().count, 0);
    EXPECT_EQ(F().StringGrid1->RowCount(), 2);
    EXPECT_EQ(Cell(1, 1), QString());
    EXPECT_TRUE(F().PaintBox1->Layer() == before);
    EXPECT_TRUE(F().Memo1->isVisible());
    EXPECT_NE(QApplication::focusWidget(), F().PaintBox1);
    EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(FormMeasure, APressMarksMeasuresListsAndPlots)
{
    EnterMeasurementMode();
    // The pixel lies 90 right of and 50 above the centre at (300, 300), about 103 pixels away. At
    // 9 pixels per kpc that is a radius of some 11.4 kpc.
    const Measurement expected = Expected(390, 250);
    PressOnView(390, 250);

    ASSERT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
    ASSERT_EQ(F().Measurements().count, 1);
    // Exact equality is intended for these doubles: both sides come from the same calculation on
    // the same model and pixel, so rounding cannot differ.
    EXPECT_EQ(F().Measurements().entries[0].radius, expected.radius);
    EXPECT_EQ(F().Measurements().entries[0].acceleration, expected.acceleration);
    EXPECT_EQ(F().Measurements().entries[0].speed, expected.speed);
    // The focus goes to "Kurvenanpassung"; the cross waits on the pressed pixel for the keys.
    EXPECT_EQ(QApplication::focusWidget(), F().Button8);
    EXPECT_EQ(F().ProbeCross->At(), QPoint(390, 250));
    EXPECT_FALSE(F().Memo1->isVisible());

    // The row, with the table's formats.
    const MeasurementRowTexts t = RowTexts(1, expected, ',');
    EXPECT_EQ(Cell(0, 1), QStringLiteral("1"));
    EXPECT_EQ(Cell(1, 1).toStdString(), t.distance);
    EXPECT_EQ(Cell(2, 1).toStdString(), t.force);
    EXPECT_EQ(Cell(3, 1).toStdString(), t.speed);
    // The count stays at 2 because the first measurement takes over the cleared row instead of
    // adding one.
    EXPECT_EQ(F().StringGrid1->RowCount(), 2);

    // The blue mark: the width-3 pen covers the whole small box and one pixel around it.
    for (const auto& [x, y] : {std::pair{390, 250}, std::pair{387, 250}, std::pair{392, 250}, std::pair{390, 247}}) {
        EXPECT_EQ(ViewPixel(x, y), 0x00FF0000u) << x << "," << y;
    }
    // Four pixels right of the pressed one is already outside the mark, which also rules out an
    // oversized box.
    EXPECT_NE(ViewPixel(394, 250), 0x00FF0000u);

    // The red dot on the chart, solid 3 x 3 at its centre, nothing beside it.
    const ChartPoint at = RotationChartPoint(expected.radius, expected.speed);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) EXPECT_EQ(ChartPixel(at.x + dx, at.y + dy), clRed);
    }
    EXPECT_FALSE(ChartDrawnAt(at.x + 4, at.y));
    EXPECT_FALSE(ChartDrawnAt(at.x, at.y - 4));
}

TEST_F(FormMeasure, EveryButtonAndTheCornersMeasure)
{
    EnterMeasurementMode();
    PressOnView(250, 350, Qt::LeftButton);
    PressOnView(250, 350, Qt::RightButton, Qt::ShiftModifier);
    PressOnView(250, 350, Qt::MiddleButton, Qt::ControlModifier);
    ASSERT_EQ(F().Measurements().count, 3);
    // The three presses differ only in button and modifier keys, so entries 1 and 2 must repeat
    // entry 0 exactly.
    for (int n = 1; n < 3; ++n) {
        EXPECT_EQ(F().Measurements().entries[n].radius, F().Measurements().entries[0].radius);
        EXPECT_EQ(F().Measurements().entries[n].speed, F().Measurements().entries[0].speed);
    }
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{599, 0}, std::pair{0, 600}, std::pair{599, 600}}) {
        const int before = F().Measurements().count;
        PressOnView(x, y);
        ASSERT_EQ(F().Measurements().count, before + 1) << x << "," << y;
        // The old count is also the index of the entry just added, since entries are appended from
        // 0.
        const Measurement e = F().Measurements().entries[before];
        // A corner is about sqrt(300² + 300²) = 424 pixels from the centre, and 424 / 9 gives 47.1
        // kpc. The tolerance covers the right-hand corners, which are one pixel nearer in x.
        EXPECT_NEAR(e.radius / kMetresPerKpc, 47.1, 0.1);
        EXPECT_TRUE(std::isfinite(e.speed));
        EXPECT_GT(e.speed, 0.0);
    }
    EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(FormMeasure, TheCentrePressIsReportedAndRecordsNothing)
{
    EnterMeasurementMode();
    // A valid measurement first, so that the log, table and chart hold something the refused press
    // could damage.
    PressOnView(340, 300);
    const QImage chart = F().PaintBox4->Layer();
    PressOnView(300, 300);

    ASSERT_EQ(errors_.size(), 1);
    EXPECT_TRUE(errors_[0].contains(QStringLiteral("Mittelpunkt"))) << errors_[0].toStdString();
    EXPECT_EQ(F().Measurements().count, 1);
    EXPECT_EQ(F().StringGrid1->RowCount(), 2);
    // With two rows in the table, row 2 does not exist; asking for its text must give an empty
    // string.
    EXPECT_EQ(Cell(0, 2), QString());
    EXPECT_TRUE(F().PaintBox4->Layer() == chart);
    // The mark is drawn although the measurement fails. This pixel is two right of the centre and
    // far from the mark at x = 340, so only the refused press can have coloured it.
    EXPECT_EQ(ViewPixel(302, 300), 0x00FF0000u);  // the blue mark stays
    EXPECT_FALSE(F().Memo1->isVisible());

    errors_.clear();
    // One pixel beside the centre, about 0.11 kpc, is already far enough to be measured.
    PressOnView(301, 300);
    EXPECT_EQ(F().Measurements().count, 2);
    EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(FormMeasure, The501stMeasurementIsRefusedAndTheFirst500Stay)
{
    EnterMeasurementMode();
    // Radii up to about 23 kpc, so that the 501st, at 33 kpc, would dot a column of its own.
    for (int n = 0; n < kMeasurementCapacity; ++n) PressOnView(310 + n % 170, 200 + n / 170 * 5);
    // The 500 presses run along y = 200, 205 and 210 with x from 310 to 479. None of them touches
    // the centre, so no error may have been reported yet.
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
    ASSERT_EQ(F().Measurements().count, 500);
    // A copy by value, not a reference: it must keep the entries as they were before the refused
    // press.
    const MeasurementLog log = F().Measurements();
    const QString last = Cell(3, 500);
    const QImage chart = F().PaintBox4->Layer();

    PressOnView(300, 0);
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_TRUE(errors_[0].contains(QStringLiteral("500"))) << errors_[0].toStdString();
    EXPECT_EQ(F().Measurements().count, 500);
    for (int n = 0; n < 500; ++n) {
        ASSERT_EQ(F().Measurements().entries[n].radius, log.entries[n].radius);
        ASSERT_EQ(F().Measurements().entries[n].acceleration, log.entries[n].acceleration);
        ASSERT_EQ(F().Measurements().entries[n].speed, log.entries[n].speed);
    }
    // One header row plus 500 measurements; the refused one must not leave an empty row behind.
    EXPECT_EQ(F().StringGrid1->RowCount(), 501);
    EXPECT_EQ(Cell(3, 500), last);
    EXPECT_EQ(Cell(0, 500), QStringLiteral("500"));
    EXPECT_TRUE(F().PaintBox4->Layer() == chart);
    errors_.clear();
}

TEST_F(FormMeasure, RowsFillFromTheClearedRowAndTheNewestThreeStayInView)
{
    EnterMeasurementMode();
    // Records directly, without a press, so that the values can be chosen to exercise the formats
    // and the row handling alone.
    F().RecordMeasurement({5.678 * kMetresPerKpc, 1.2345e-10, 123.456});
    EXPECT_EQ(F().StringGrid1->RowCount(), 2);
    EXPECT_EQ(Cell(1, 1), QStringLiteral("5,68"));
    EXPECT_EQ(Cell(2, 1), QStringLiteral("1,23E-10"));
    EXPECT_EQ(Cell(3, 1), QStringLiteral("123,5"));
    // The distance is rounded to three significant digits before it gets two decimals: 12.345
    // becomes 12.3 and then 12,30. The speed goes through four digits to one decimal, so 1234.56
    // becomes 1235,0.
    F().RecordMeasurement({12.345 * kMetresPerKpc, 0.0, 1234.56});
    EXPECT_EQ(F().StringGrid1->RowCount(), 3);
    EXPECT_EQ(Cell(1, 2), QStringLiteral("12,30"));
    EXPECT_EQ(Cell(2, 2), QStringLiteral("0,00E+00"));
    EXPECT_EQ(Cell(3, 2), QStringLiteral("1235,0"));
    F().RecordMeasurement({0.0456 * kMetresPerKpc, 1e-10, 50});
    EXPECT_EQ(Cell(1, 3), QStringLiteral("0,05"));
    EXPECT_EQ(F().StringGrid1->RowCount(), 4);
    EXPECT_EQ(F().StringGrid1->TopRow(), 1);
    for (int n = 4; n <= 10; ++n) F().RecordMeasurement({n * kMetresPerKpc, 1e-10, 50});
    EXPECT_EQ(F().StringGrid1->RowCount(), 11);
    // With ten measurements the top row is 10 - 3 + 1 = 8, which leaves rows 8, 9 and 10 in view.
    EXPECT_EQ(F().StringGrid1->TopRow(), 8);
    // rowAt counts without the header, so its 9 at the lowest visible pixel is table row 10.
    EXPECT_EQ(F().StringGrid1->rowAt(F().StringGrid1->viewport()->height() - 1), 9);  // row 10 shows
    EXPECT_EQ(Cell(0, 10), QStringLiteral("10"));

    F().ClearMeasurementTable();
    EXPECT_EQ(F().StringGrid1->RowCount(), 2);
    EXPECT_EQ(Cell(0, 1), QString());
    EXPECT_EQ(Cell(3, 1), QString());
    // The clear command empties the log as well, so the next measurement is number 1 again and
    // lands in the cleared row.
    F().Button7Click();
    F().RecordMeasurement({7 * kMetresPerKpc, 1e-10, 60});
    EXPECT_EQ(F().StringGrid1->RowCount(), 2);
    EXPECT_EQ(Cell(0, 1), QStringLiteral("1"));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("7,00"));
}

TEST_F(FormMeasure, ZeroSpeedCentresTheDotOnTheAxisRowBelowTheChart)
{
    EnterMeasurementMode();
    // Without stars nothing attracts the probe, which gives an acceleration and a speed of exactly
    // zero.
    F().Model().starCount = 0;
    PressOnView(400, 300);
    ASSERT_EQ(F().Measurements().count, 1);
    EXPECT_EQ(F().Measurements().entries[0].speed, 0.0);
    EXPECT_EQ(Cell(2, 1), QStringLiteral("0,00E+00"));
    EXPECT_EQ(Cell(3, 1), QStringLiteral("0,0"));
    const ChartPoint at = RotationChartPoint(F().Measurements().entries[0].radius, 0);
    EXPECT_EQ(at.y, 255);  // one row below the 255-row surface: only the dot's top shows
    EXPECT_EQ(ChartPixel(at.x, 254), clRed);
    // The dot reaches two rows above its centre: 255 - 2 = 253 is still red, and 252 is untouched.
    // Row 255 itself cannot be read, as the surface ends at 254.
    EXPECT_EQ(ChartPixel(at.x, 253), clRed);
    EXPECT_FALSE(ChartDrawnAt(at.x, 252));
}

TEST_F(FormMeasure, MovingADensitySliderChangesTheNextMeasurementAtOnce)
{
    EnterMeasurementMode();
    const std::int32_t stars = F().Model().starCount;
    PressOnView(380, 300);
    F().ScrollBar3->SetPosition(400);
    F().PaintBox1->Repaint();
    // Must follow the slider's move, since the expected value is taken from the model with the new
    // density.
    const Measurement expected = Expected(380, 300);
    PressOnView(380, 300);
    ASSERT_EQ(F().Measurements().count, 2);
    // An unchanged star count shows that the slider did not generate a new disc; the higher speed
    // comes from the density alone.
    EXPECT_EQ(F().Model().starCount, stars);
    EXPECT_EQ(F().Measurements().entries[1].speed, expected.speed);
    EXPECT_GT(F().Measurements().entries[1].speed, F().Measurements().entries[0].speed);
}

TEST_F(FormMeasure, NoTableCellEverShowsAsSelected)
{
    EnterMeasurementMode();
    for (int n = 1; n <= 3; ++n) F().RecordMeasurement({n * kMetresPerKpc, 1e-10, 50});
    TStringGrid* grid = F().StringGrid1;
    QWidget* viewport = grid->viewport();
    const QColor highlight = grid->palette().color(QPalette::Active, QPalette::Highlight);
    // Grabs the viewport anew at each call and counts the pixels in the exact highlight colour, so
    // it also notices a highlight that the selection state does not report.
    auto highlighted = [&] {
        const QImage shot = viewport->grab().toImage();
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) n += shot.pixelColor(x, y) == highlight ? 1 : 0;
        return n;
    };

    // Model rows leave out the header, so row 1 here is the second of the three measurements.
    const QRect cell = grid->visualRect(grid->model()->index(1, 1));
    QMouseEvent press(QEvent::MouseButtonPress, cell.center(), viewport->mapToGlobal(cell.center()),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Mouse events go to the viewport, which receives them in a Qt scroll area, while the key
    // events below go to the grid itself.
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, cell.center(),
                        viewport->mapToGlobal(cell.center()), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    EXPECT_EQ(highlighted(), 0);
    EXPECT_FALSE(grid->HasSelection());

    grid->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(grid, &down);
    // Shift with an arrow key normally extends the selection in an item view, so this tries the
    // keyboard's way of selecting after the mouse's.
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
    QApplication::sendEvent(grid, &right);
    EXPECT_EQ(highlighted(), 0);
    EXPECT_FALSE(grid->HasSelection());
}

} // namespace
} // namespace galaxy
