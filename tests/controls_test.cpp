// The event semantics the handlers rely on: change handlers only on real changes (also from
// code), radio selection from code runs the click handler, clicks from code, and no exception
// escaping a handler.

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <stdexcept>
#include <vector>

#include <QWidget>

#include "widgets/controls.h"
#include "widgets/error_report.h"
#include "basics/run_error.h"

namespace galaxy {
namespace {

// Drives the widget wrappers both from code and through Qt's own click and slider calls, and
// checks when the assigned handlers run. The handlers are lambdas that capture local counters and
// flags by reference, so a test reads the effect of an event straight after triggering it. Where a
// handler throws, a RecordedErrors object first diverts the error reports into its list, and the
// test then checks that list instead of catching an exception. Two further tests leave events
// aside and look at the stacking order of siblings and at painted pixels.
class RecordedErrors {
public:
    // SetErrorSink returns the sink it replaces, kept here for the destructor to put back. The
    // lambda holds this, so the object must not move while it is installed. Members are
    // initialised in declaration order, so messages has to stay declared before previous_: it then
    // exists before the first report can arrive.
    RecordedErrors() : previous_(SetErrorSink([this](const QString& m) { messages << m; })) {}
    ~RecordedErrors() { SetErrorSink(previous_); }
    QStringList messages;

private:
    ErrorSink previous_;
};

TEST(ScrollBar, ChangeHandlerRunsOnlyWhenThePositionReallyChanges)
{
    TScrollBar bar(Qt::Horizontal, 0, 400, 130, 10);
    int changes = 0;
    bar.OnChange = [&] { ++changes; };
    struct Step {
        int setTo, expectedPosition, expectedChanges;
    };
    // With the range 0 to 400 and a start at 130, setting 130 or repeating 131 counts nothing. 500
    // is clamped to 400 and -3 to 0, and both count because the clamped position differs from the
    // one before; the final 0 does not.
    for (const Step s : {Step{130, 130, 0}, Step{131, 131, 1}, Step{131, 131, 1}, Step{500, 400, 2},
                         Step{-3, 0, 3}, Step{0, 0, 3}}) {
        bar.SetPosition(s.setTo);
        EXPECT_EQ(bar.Position(), s.expectedPosition);
        EXPECT_EQ(changes, s.expectedChanges);
    }
    // Goes through Qt's slider action instead of SetPosition, so the handler must follow moves by
    // the user too. From position 0 a page step of 10, the constructor's last argument, leads to
    // 10.
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar.Position(), 10);
    EXPECT_EQ(changes, 4);
}

TEST(RadioButton, SelectingFromCodeRunsTheClickHandlerOnlyWhenItWasNotSelected)
{
    QWidget parent;
    auto* first = new TRadioButton(QStringLiteral("a"), true);
    auto* second = new TRadioButton(QStringLiteral("b"), false);
    // Qt makes radio buttons exclusive only among siblings, so without the common parent selecting
    // one would not clear the other. The parent also deletes both.
    first->setParent(&parent);
    second->setParent(&parent);
    int firstClicks = 0;
    int secondClicks = 0;
    first->OnClick = [&] { ++firstClicks; };
    second->OnClick = [&] { ++secondClicks; };

    first->Select();
    EXPECT_EQ(firstClicks, 0);
    second->Select();
    EXPECT_EQ(secondClicks, 1);
    EXPECT_FALSE(first->isChecked());
    first->click();  // as the user clicks it
    EXPECT_EQ(firstClicks, 1);
    EXPECT_FALSE(second->isChecked());
    // Qt emits its clicked signal even for a radio button that is already checked, so the
    // unchanged count shows that the handler follows the change of selection, not the bare click.
    first->click();
    EXPECT_EQ(firstClicks, 1);
}

TEST(Button, ClickFromCodeRunsTheHandlerAndAFailureIsReportedNotThrown)
{
    RecordedErrors errors;
    TButton button(QStringLiteral("Galaxie neu berechnen"));
    int clicks = 0;
    // The first run returns normally and the next two throw, one a run-time error of the program
    // and one a standard exception. Three clicks therefore leave exactly two messages.
    button.OnClick = [&] {
        ++clicks;
        if (clicks == 2) throw IntegerOverflow();
        if (clicks == 3) throw std::runtime_error("kaputt");
    };
    button.Click();
    EXPECT_NO_THROW(button.Click());
    EXPECT_NO_THROW(button.click());
    EXPECT_EQ(clicks, 3);
    ASSERT_EQ(errors.messages.size(), 2);
    EXPECT_EQ(errors.messages[0], QStringLiteral("Integerüberlauf"));
    EXPECT_EQ(errors.messages[1], QStringLiteral("kaputt"));
}

TEST(CheckBox, UserClickTogglesBeforeTheHandlerRuns)
{
    TCheckBox box(QStringLiteral("Würfel sichtbar"), true);
    // Starts equal to the box's initial state, so it can only turn false if the handler ran after
    // the toggle.
    bool seen = true;
    box.OnClick = [&] { seen = box.isChecked(); };
    box.click();
    EXPECT_FALSE(seen);
    box.setChecked(true);  // a change from code is no click
    EXPECT_FALSE(seen);
}

TEST(StringGrid, FixedRowAndColumnAreAddressedLikeCells)
{
    // Cells are addressed column first, then row: (3, 1) is the last column of the last row.
    TStringGrid grid(4, 2, 90);
    grid.SetCell(1, 0, QStringLiteral("Abstand (kpc)"));
    grid.SetCell(0, 1, QStringLiteral("1"));
    grid.SetCell(3, 1, QStringLiteral("42,0"));
    EXPECT_EQ(grid.Cell(1, 0), QStringLiteral("Abstand (kpc)"));
    EXPECT_EQ(grid.Cell(0, 1), QStringLiteral("1"));
    EXPECT_EQ(grid.Cell(3, 1), QStringLiteral("42,0"));
    EXPECT_EQ(grid.RowCount(), 2);
    // Growing from 2 to 5 rows makes row 4 valid; a cell there that was never written reads as an
    // empty string.
    grid.SetRowCount(5);
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.Cell(2, 4), QString());
    grid.SetColWidth(0, 24);
    grid.SetColWidth(2, 82);
    EXPECT_EQ(grid.ColWidth(0), 24);
    EXPECT_EQ(grid.ColWidth(2), 82);
}

TEST(Stacking, GraphicControlsLieBehindWindowedOnesInTheirOwnOrder)
{
    QWidget parent;
    // Created before the shape and the label, so by Qt's default order it would lie beneath them.
    // Restacking has to move those two below it without swapping them.
    auto* panel = new QWidget(&parent);
    auto* shapeA = new TShape(clWhite);
    auto* label = new TLabel(QStringLiteral("x"));
    shapeA->setParent(&parent);
    label->setParent(&parent);
    auto* button = new TButton(QStringLiteral("b"));
    button->setParent(&parent);
    RestackGraphicControls(&parent);
    // Qt keeps sibling widgets in this list from the bottom of the stack to the top, so a smaller
    // index means further behind.
    const QObjectList& order = parent.children();
    EXPECT_LT(order.indexOf(shapeA), order.indexOf(label));
    EXPECT_LT(order.indexOf(label), order.indexOf(panel));
    EXPECT_LT(order.indexOf(panel), order.indexOf(button));
}

// A square shape's frame is whole at every zoom: at 150 % a pen's line centred on the top edge
// once lost its whole row of screen pixels.
TEST(Shape, TheFrameIsWholeOnEverySideAtEveryZoom)
{
    for (const qreal zoom : {1.0, 1.25, 1.5, 2.0, 2.5, 3.0}) {
        SCOPED_TRACE(zoom);
        TShape shape(clWhite);
        shape.resize(361, 148);
        // The size is rounded to whole pixels: at 1.5 the width 361 gives 541.5 and becomes 542,
        // so the frame must also reach a last column that the widget only half covers.
        QImage picture((shape.size() * zoom), QImage::Format_RGB32);
        picture.setDevicePixelRatio(zoom);
        // Red is neither the frame's nor the shape's colour, so a pixel left unpainted cannot be
        // counted as black.
        picture.fill(Qt::red);
        shape.render(&picture);
        const int right = picture.width() - 1;
        const int bottom = picture.height() - 1;
        int blackTop = 0, blackBottom = 0, blackLeft = 0, blackRight = 0;
        for (int x = 0; x <= right; ++x) {
            blackTop += picture.pixel(x, 0) == qRgb(0, 0, 0);
            blackBottom += picture.pixel(x, bottom) == qRgb(0, 0, 0);
        }
        for (int y = 0; y <= bottom; ++y) {
            blackLeft += picture.pixel(0, y) == qRgb(0, 0, 0);
            blackRight += picture.pixel(right, y) == qRgb(0, 0, 0);
        }
        EXPECT_EQ(blackTop, picture.width());
        EXPECT_EQ(blackBottom, picture.width());
        EXPECT_EQ(blackLeft, picture.height());
        EXPECT_EQ(blackRight, picture.height());
        // Inside the frame, the shape's own colour.
        EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() / 2), qRgb(255, 255, 255));
    }
}

TEST(NestedHandlers, AnErrorEndsTheWholeEventWithOneReport)
{
    // Each way a handler runs another: a slider set, a radio button selected, a button clicked.
    struct Chain {
        const char* how;
        std::function<void(const Handler& failing)> runNested;
    };
    TScrollBar bar(Qt::Horizontal, 0, 10, 0, 1);
    QWidget group;
    TRadioButton first(QStringLiteral("a"), true);
    TRadioButton second(QStringLiteral("b"), false);
    // The group is declared before the buttons, so they are destroyed first and detach themselves;
    // in the other order it would try to delete objects on the stack.
    first.setParent(&group);
    second.setParent(&group);
    TButton inner(QStringLiteral("inner"));
    // Every entry must cause a real change, or the nested handler would not run: the slider moves
    // one step on, and first is selected so that second is unselected when its turn comes.
    const std::vector<Chain> chains{
        {"slider", [&](const Handler& h) { bar.OnChange = h; bar.SetPosition(bar.Position() + 1); }},
        {"radio", [&](const Handler& h) { first.Select(); second.OnClick = h; second.Select(); }},
        {"button", [&](const Handler& h) { inner.OnClick = h; inner.Click(); }},
    };
    for (const Chain& chain : chains) {
        SCOPED_TRACE(chain.how);
        RecordedErrors errors;
        bool innerStarted = false;
        bool outerWentOn = false;
        TButton outer(QStringLiteral("outer"));
        // The inner exception has to unwind through this lambda. Were it reported and swallowed at
        // the nested control, outerWentOn would become true; were it reported at both levels,
        // there would be two messages.
        outer.OnClick = [&] {
            chain.runNested([&] {
                innerStarted = true;
                throw RangeError();
            });
            outerWentOn = true;
        };
        outer.click();  // as a user's click
        EXPECT_TRUE(innerStarted);
        EXPECT_FALSE(outerWentOn);
        ASSERT_EQ(errors.messages.size(), 1);
        EXPECT_EQ(errors.messages[0], QStringLiteral("Fehler bei Bereichsprüfung"));

        // The next event starts clean.
        errors.messages.clear();
        outer.OnClick = [&] { outerWentOn = true; };
        outer.click();
        EXPECT_TRUE(outerWentOn);
        EXPECT_TRUE(errors.messages.isEmpty());
    }
}

} // namespace
} // namespace galaxy
