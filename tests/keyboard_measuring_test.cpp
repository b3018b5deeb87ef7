// Measuring without a mouse: in the measuring mode the view takes the keyboard focus, the arrow
// keys move its probe cross, and Enter or Space measures there exactly as a press does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "tests/form_test.h"

namespace galaxy {
namespace {

class KeyboardMeasuring : public FormTest {
protected:
    void Key(QWidget* to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(to, &press);
    }
    void EnterMeasuring()
    {
        F().Button9->click();
        F().RadioButton2->click();
    }
    // Whether Tab, pressed again and again from the first button, ever reaches the view.
    bool TabReachesTheView()
    {
        F().Button6->setFocus();
        for (int n = 0; n < 80; ++n) {
            Key(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == F().PaintBox1) return true;
        }
        return false;
    }
};

TEST_F(KeyboardMeasuring, OnlyTheMeasuringModeLetsTheViewTakeTheFocus)
{
    F().Button9->click();
    EXPECT_FALSE(TabReachesTheView());
    F().RadioButton2->click();
    EXPECT_TRUE(TabReachesTheView());
    EXPECT_TRUE(F().ProbeCross->isVisible());
    F().Button6->setFocus();
    EXPECT_FALSE(F().ProbeCross->isVisible()) << "the cross shows only while the view has the focus";
    F().Button8->click();  // the fitting panel covers the view
    EXPECT_FALSE(TabReachesTheView());
}

TEST_F(KeyboardMeasuring, ArrowsMoveTheCrossByOneOrWithShiftByTenAndStopAtTheEdges)
{
    EnterMeasuring();
    F().PaintBox1->setFocus();
    const QPoint start = F().ProbeCross->At();
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        QPoint by;
    };
    QPoint expected = start;
    for (const Step& s : {Step{Qt::Key_Right, Qt::NoModifier, {1, 0}}, Step{Qt::Key_Down, Qt::NoModifier, {0, 1}},
                          Step{Qt::Key_Left, Qt::ShiftModifier, {-10, 0}}, Step{Qt::Key_Up, Qt::ShiftModifier, {0, -10}}}) {
        Key(F().PaintBox1, s.key, s.modifiers);
        expected += s.by;
        EXPECT_EQ(F().ProbeCross->At(), expected);
    }
    for (int n = 0; n < 100; ++n) Key(F().PaintBox1, Qt::Key_Right, Qt::ShiftModifier);
    for (int n = 0; n < 100; ++n) Key(F().PaintBox1, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(F().ProbeCross->At(), QPoint(kViewWidth - 1, kViewHeight - 1));
    EXPECT_EQ(F().Measurements().count, 0) << "moving measures nothing";
}

// Enter and Space measure at the cross; the log, the marks and the dots are those of presses on
// the same pixels in a window of the same disc.
TEST_F(KeyboardMeasuring, EnterAndSpaceMeasureExactlyAsAPressOnThatPixel)
{
    EnterMeasuring();
    F().PaintBox1->setFocus();
    for (int n = 0; n < 5; ++n) Key(F().PaintBox1, Qt::Key_Right, Qt::ShiftModifier);  // 50 px out
    Key(F().PaintBox1, Qt::Key_Return);
    for (int n = 0; n < 3; ++n) Key(F().PaintBox1, Qt::Key_Up, Qt::ShiftModifier);
    Key(F().PaintBox1, Qt::Key_Space);
    ASSERT_EQ(F().Measurements().count, 2);

    TForm1 pressed(kSeed);
    pressed.show();
    QApplication::processEvents();
    pressed.Button9->click();
    pressed.RadioButton2->click();
    for (const QPoint p : {QPoint(350, 300), QPoint(350, 270)}) {
        const QPoint at(p);
        QMouseEvent e(QEvent::MouseButtonPress, at, pressed.PaintBox1->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pressed.PaintBox1, &e);
    }
    ASSERT_EQ(pressed.Measurements().count, 2);
    for (std::size_t n = 0; n < 2; ++n) {
        EXPECT_EQ(F().Measurements().entries[n].acceleration, pressed.Measurements().entries[n].acceleration);
        EXPECT_EQ(F().Measurements().entries[n].speed, pressed.Measurements().entries[n].speed);
        EXPECT_EQ(F().Measurements().entries[n].pixelX, pressed.Measurements().entries[n].pixelX);
        EXPECT_EQ(F().Measurements().entries[n].pixelY, pressed.Measurements().entries[n].pixelY);
    }
    EXPECT_TRUE(F().PaintBox1->Layer() == pressed.PaintBox1->Layer());
    EXPECT_TRUE(F().PaintBox4->Layer() == pressed.PaintBox4->Layer());
}

// The cross is a control over the view, never drawn into it: the chart copy after measuring by
// keyboard is the copy after measuring with the mouse.
TEST_F(KeyboardMeasuring, TheCrossNeverEntersTheViewOrTheChartPicture)
{
    EnterMeasuring();
    F().PaintBox1->setFocus();
    const QImage view = F().PaintBox1->Layer().copy();
    Key(F().PaintBox1, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_TRUE(F().ProbeCross->isVisible());
    EXPECT_TRUE(F().PaintBox1->Layer() == view);

    Key(F().PaintBox1, Qt::Key_Return);
    F().Button8->click();
    EXPECT_FALSE(F().ProbeCross->isVisible());
    Key(F().PaintBox1, Qt::Key_Return);  // under the panel nothing is measured
    EXPECT_EQ(F().Measurements().count, 1);
    const QImage& picture = F().ChartPicture();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            ASSERT_NE(picture.pixel(x, y) & 0xFFFFFF, 0x00FFFFu) << x << "," << y;
        }
    }
}

} // namespace
} // namespace galaxy
