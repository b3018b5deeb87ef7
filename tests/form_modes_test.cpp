// Start-up, the two modes and the commands, driven through the window's controls as a user
// would: what each mode shows, what the regenerate and clear commands keep and empty, and the
// info boxes.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QApplication>
#include <QLocale>
#include <QMouseEvent>

#include "measure/force_sum.h"
#include "model/disc_head_start.h"
#include "basics/color.h"
#include "widgets/error_report.h"
#include "tests/form_test.h"
#include "ui/form1.h"

namespace galaxy {
namespace {

// Clicks through the window's commands and checks which controls are visible and what the model,
// log, table and charts still hold. ModeView gathers the visible state of a mode in one value;
// Seen reads it from the window and ExpectSeen compares it with a wanted one. Tests that work in a
// mode first click Button9, because the window starts with its info box open and the mode's
// controls appear only when that closes. Measurements are made with presses, or put straight into
// the log where a press would have no effect.
class FormModes : public FormTest {
protected:
    // Blank means pixel for pixel equal to the empty template, so a single leftover point or curve
    // pixel makes this false.
    bool ChartIsBlank() { return F().Image5->Picture().Image() == F().ChartTemplate.Image(); }

    // The controls the mode switches change, shown (true) or hidden (false), and the mode.
    struct ModeView {
        bool sliders, reset, table, clear, chart, hint, fitting, show3D;
        // The top edge of Shape7, which moves with the mode: 16 in the 3D mode and 44 when
        // measuring.
        int highlightTop;
    };
    ModeView Seen()
    {
        // The values must stand in the order of ModeView's members. Eight of them are bool, so two
        // exchanged entries would still compile and compare the wrong controls.
        return {F().ScrollBar1->isVisible(), F().Button3->isVisible(), F().Panel1->isVisible(),
                F().Button7->isVisible(),    F().Panel6->isVisible(),  F().Memo1->isVisible(),
                F().Panel4->isVisible(),     !F().Now().measuring,               F().Shape7->y()};
    }
    void ExpectSeen(const ModeView& want, const char* when)
    {
        SCOPED_TRACE(when);
        const ModeView got = Seen();
        EXPECT_EQ(got.sliders, want.sliders);
        // Both angle sliders share one flag, as they must appear and vanish together.
        EXPECT_EQ(F().ScrollBar2->isVisible(), want.sliders);
        EXPECT_EQ(got.reset, want.reset);
        EXPECT_EQ(got.table, want.table);
        EXPECT_EQ(got.clear, want.clear);
        EXPECT_EQ(got.chart, want.chart);
        EXPECT_EQ(got.hint, want.hint);
        EXPECT_EQ(got.fitting, want.fitting);
        EXPECT_EQ(got.show3D, want.show3D);
        EXPECT_EQ(got.highlightTop, want.highlightTop);
        // The radio button has to agree with the mode the window is really in, not just with the
        // last click.
        EXPECT_EQ(F().RadioButton1->isChecked(), want.show3D);
    }

};

constexpr bool on = true;
constexpr bool off = false;

TEST_F(FormModes, StartShowsTheInfoBoxOverAGeneratedDisc)
{
    EXPECT_TRUE(F().Panel2->isVisible());
    // childAt returns the topmost visible child at a point, so this checks the stacking order and
    // not only the visibility.
    EXPECT_EQ(F().childAt(500, 300), F().Panel2);  // in front of the view and the panels
    EXPECT_GT(F().Model().starCount, 27500);
    EXPECT_LT(F().Model().starCount, 29300);
    int yellow = 0;
    const QImage& drawn = F().StarView.Image();
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) yellow += FromQRgb(drawn.pixel(x, y)) == clYellow;
    EXPECT_GT(yellow, 5000);  // the disc is rendered behind the box (stars overlap in 3D)
    EXPECT_FALSE(F().ScrollBar1->isVisible());
    EXPECT_FALSE(F().ScrollBar2->isVisible());
    // Until the info box is closed the field still holds its placeholder text; closing the box
    // puts in the start value, checked below.
    EXPECT_EQ(F().Edit7->text(), QStringLiteral("Edit7"));

    F().Button9->click();
    EXPECT_FALSE(F().Panel2->isVisible());
    EXPECT_TRUE(F().ScrollBar1->isVisible());
    EXPECT_TRUE(F().ScrollBar2->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), F().Button1);
    EXPECT_EQ(F().Edit7->text(), QStringLiteral("0,34"));
    EXPECT_EQ(F().Edit5->text(), QStringLiteral("3"));
}

// The program hands the window a start disc generated ahead; the window must show what it would
// have generated itself from the same seed, and go on from there at the next generation.
TEST_F(FormModes, AStartDiscGeneratedAheadIsTheDiscTheWindowWouldGenerate)
{
    // Declared before the window that gets a pointer to it, so it is also destroyed after it.
    // Density, scale length and seed must match those of the window it is compared with.
    DiscHeadStart ahead(kSliderStart.density, kSliderStart.scaleLength, kSeed);
    TForm1 other(kSeed, &ahead);
    EXPECT_EQ(other.Model().starCount, F().Model().starCount);
    EXPECT_EQ(other.Model().starTable, F().Model().starTable);
    EXPECT_EQ(other.Edit1->text(), F().Edit1->text());

    // A second generation in both windows gives equal discs only if their random sequences stand
    // at the same point. This catches a window that took the finished disc but left its own
    // generator at the start.
    F().Button1->Click();
    other.Button1->Click();
    EXPECT_EQ(other.Model().starCount, F().Model().starCount);
    EXPECT_EQ(other.Model().displayStars, F().Model().displayStars);
}

TEST_F(FormModes, FirstActivationRunsOnceOnly)
{
    F().Button9->click();
    ASSERT_TRUE(F().ScrollBar1->isVisible());
    F().hide();
    F().show();
    F().activateWindow();
    // Delivers the activation events still waiting in the queue; without it the check could run
    // before a second activation had any effect.
    QApplication::processEvents();
    EXPECT_TRUE(F().ScrollBar1->isVisible());  // a second activation would hide the sliders
}

TEST_F(FormModes, EachModeShowsItsOwnControlsAlsoAfterTheInfoBox)
{
    const ModeView threeD{on, on, off, off, off, off, off, true, 16};
    const ModeView measuring{off, off, on, on, on, on, off, false, 44};
    // Differs from the state before only in the hint, which the first press removes.
    const ModeView measuringAfterAPress{off, off, on, on, on, off, off, false, 44};
    F().Button9->click();
    ExpectSeen(threeD, "start");

    F().RadioButton2->click();
    ExpectSeen(measuring, "measurement mode");
    F().Button6->click();
    EXPECT_TRUE(F().Panel2->isVisible());
    F().Button9->click();
    // Closing the info box must bring back the controls of the current mode. Here the angle
    // sliders stay hidden, although closing the same box at the start showed them.
    ExpectSeen(measuring, "measurement mode after INFO");
    PressOnView(350, 300);
    ExpectSeen(measuringAfterAPress, "after the first press");
    F().Button8->click();
    EXPECT_TRUE(F().Panel4->isVisible());

    F().RadioButton1->click();
    // The fitting panel was open just before, so this also checks that leaving the measurement
    // mode closes it.
    ExpectSeen(threeD, "3D mode");
    F().Button6->click();
    // While the info box is open the sliders are hidden even in the 3D mode, and closing it shows
    // them again.
    EXPECT_FALSE(F().ScrollBar1->isVisible());
    F().Button9->click();
    ExpectSeen(threeD, "3D mode after INFO");
}

TEST_F(FormModes, RegenerateInTheMeasurementModeReturnsToThreeDWithAnEmptyTable)
{
    F().Button9->click();
    F().RadioButton2->click();
    PressOnView(350, 300);
    PressOnView(380, 300);
    ASSERT_EQ(F().Measurements().count, 2);
    // Copied by value, because the regeneration below overwrites the table.
    const Int3 firstStar = F().Model().starTable[0];
    const std::int32_t stars = F().Model().starCount;

    F().Button1->click();
    EXPECT_TRUE(F().RadioButton1->isChecked());
    EXPECT_TRUE(!F().Now().measuring);
    EXPECT_EQ(F().Measurements().count, 0);
    EXPECT_EQ(F().StringGrid1->RowCount(), 2);
    EXPECT_EQ(F().StringGrid1->Cell(0, 1), QString());
    // QImage finds images of different formats unequal, hence the conversion. Equality means that
    // the view shows the new disc alone, with no marks left on it.
    EXPECT_TRUE(F().StarView.Image() == F().PaintBox1->Layer().convertToFormat(QImage::Format_RGB32));
    // A new disc from the same parameters: about as many stars, not the same ones.
    EXPECT_NEAR(F().Model().starCount, stars, 1000);
    // Either the first star or the count could repeat by chance, so the disc counts as unchanged
    // only if both do.
    EXPECT_FALSE(F().Model().starTable[0] == firstStar && F().Model().starCount == stars);
}

TEST_F(FormModes, RegenerateInTheThreeDModeKeepsTheAnglesAndTheCube)
{
    F().Button9->click();
    F().ScrollBar1->SetPosition(-40);
    F().ScrollBar2->SetPosition(75);
    F().CheckBox2->click();
    // Makes sure the click really switched the cube off; otherwise a regeneration that switched it
    // on again would go unnoticed.
    ASSERT_EQ(F().View.cubeVisible, 0);
    F().Button1->click();
    EXPECT_EQ(F().ScrollBar1->Position(), -40);
    EXPECT_EQ(F().ScrollBar2->Position(), 75);
    EXPECT_EQ(F().View.cubeVisible, 0);
    EXPECT_FALSE(F().CheckBox2->isChecked());
}

TEST_F(FormModes, SwitchesAndTheClearCommandEmptyTableLogAndFittingChart)
{
    F().Button9->click();
    struct Case {
        const char* how;
        QAbstractButton* command;
        bool show3DAfter;
    };
    // The cases build on each other: clearing leaves the measurement mode on, the second case ends
    // in 3D, and the third therefore starts by switching back.
    for (const Case c : {Case{"clear", F().Button7, false}, Case{"to 3D", F().RadioButton1, true},
                         Case{"to measuring", F().RadioButton2, false}}) {
        SCOPED_TRACE(c.how);
        if (!F().Now().measuring) F().RadioButton2->click();
        PressOnView(350, 300);
        PressOnView(400, 250);
        F().Button8->click();
        // The chart must hold a fit before the command runs, or finding it blank afterwards would
        // prove nothing.
        ASSERT_FALSE(ChartIsBlank());
        if (c.command == F().RadioButton2) F().RadioButton1->click();  // a switch needs the other mode
        if (c.command == F().RadioButton2) {
            // The 3D switch emptied everything already; measure there is impossible, so fill
            // the log directly to see the switch to the measurement mode empty it.
            F().RecordMeasurement({1e20, 0.0, 50});
            // The two radii are about 3.2 and 6.5 kpc. Only the log and the table are refilled
            // here; the fitting chart stays as the 3D switch left it.
            F().RecordMeasurement({2e20, 1e-10, 60});
        }
        c.command->click();
        EXPECT_EQ(!F().Now().measuring, c.show3DAfter);
        EXPECT_EQ(F().Measurements().count, 0);
        EXPECT_EQ(F().StringGrid1->RowCount(), 2);
        EXPECT_EQ(F().StringGrid1->Cell(3, 1), QString());
        EXPECT_TRUE(ChartIsBlank());
        EXPECT_FALSE(F().Panel4->isVisible());
    }
}

TEST_F(FormModes, ClearInTheMeasurementModeRemovesTheMarksAndShowsTheHint)
{
    F().Button9->click();
    F().RadioButton2->click();
    PressOnView(400, 250);
    const QImage& view = F().PaintBox1->Layer();
    ASSERT_EQ(FromQRgb(view.pixel(400, 250)), 0x00FF0000u);
    ASSERT_FALSE(F().Memo1->isVisible());
    F().Button7->click();
    // The layer is fetched again after the command, so the check sees the redrawn view.
    EXPECT_NE(FromQRgb(F().PaintBox1->Layer().pixel(400, 250)), 0x00FF0000u);
    EXPECT_EQ(FromQRgb(F().PaintBox1->Layer().pixel(300, 300)), clWhite);  // the axes again
    for (int y = 0; y < F().PaintBox4->height(); ++y) {
        for (int x = 0; x < F().PaintBox4->width(); ++x) {
            ASSERT_EQ(qAlpha(F().PaintBox4->Layer().pixel(x, y)), 0) << x << "," << y;
        }
    }
    EXPECT_TRUE(F().Memo1->isVisible());
}

TEST_F(FormModes, ADensitySliderAndAModeSwitchDoNotRegenerate)
{
    F().Button9->click();
    // Copies only the starCount entries in use, since the table can be longer than the disc.
    const std::vector<Int3> stars(F().Model().starTable.begin(),
                                  F().Model().starTable.begin() + F().Model().starCount);
    F().ScrollBar3->SetPosition(300);
    F().ScrollBar4->SetPosition(200);
    F().RadioButton2->click();
    F().RadioButton1->click();
    // Has to come before the comparison: std::equal with three iterators takes the second range to
    // be at least as long as the first.
    ASSERT_EQ(static_cast<std::size_t>(F().Model().starCount), stars.size());
    EXPECT_TRUE(std::equal(stars.begin(), stars.end(), F().Model().starTable.begin()));
}

TEST_F(FormModes, TheDensityInfoBoxOpensInFrontAndCloses)
{
    F().Button9->click();
    // The casts give both buttons one common type, which the braced list needs to be deduced.
    for (QAbstractButton* mode : {static_cast<QAbstractButton*>(F().RadioButton2),
                                  static_cast<QAbstractButton*>(F().RadioButton1)}) {
        mode->click();
        F().Button4->click();
        EXPECT_TRUE(F().Panel10->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), F().Button5);
        // The density sliders lie under it.
        const QPoint slider = F().ScrollBar3->mapTo(F().Panel5, QPoint(5, 5));
        // childAt on Panel5 searches only that panel's own children, so the box must cover the
        // slider inside the panel itself. The same point must find the slider again once the box
        // is closed.
        EXPECT_NE(F().Panel5->childAt(slider), F().ScrollBar3);
        F().Button5->click();
        EXPECT_FALSE(F().Panel10->isVisible());
        EXPECT_EQ(F().Panel5->childAt(slider), F().ScrollBar3);
    }
}

} // namespace
} // namespace galaxy
