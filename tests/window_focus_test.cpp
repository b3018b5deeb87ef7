// The keyboard focus in the real window: the frame around the layout never takes it, a press on
// anything that takes no focus itself leaves it where it was, and a press on the face-on view
// hands it to "Kurvenanpassung", so that Space then opens the fitting panel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>

#include "ui/form1.h"
#include "ui/main_window.h"
#include "widgets/error_report.h"

namespace galaxy {
namespace {

class WindowFocus : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousSink_ = SetErrorSink([this](const QString& m) { errors_ << m; });
        window_ = std::make_unique<MainWindow>(4711);
        window_->resize(1200, 900);
        window_->show();
        window_->activateWindow();
        QApplication::processEvents();
        F().Button9->click();  // the info box closed
        QApplication::processEvents();
    }
    void TearDown() override
    {
        window_.reset();
        SetErrorSink(previousSink_);
        EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
    }

    TForm1& F() { return window_->Form(); }

    // A pixel of the window where `target` itself shows (not a child over it), in window
    // coordinates; the target's first such pixel from its centre row down. A picture or a label
    // that lets presses through to its panel counts where the press reaches that panel.
    QPoint WherePressesReach(QWidget* target)
    {
        const QRect r = target->rect();
        for (int y = r.center().y(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QPoint inWindow = target->mapTo(window_.get(), QPoint(x, y));
                QWidget* hit = window_->childAt(inWindow);
                if (hit == target || (hit != nullptr && hit->isAncestorOf(target))) return inWindow;
            }
        }
        ADD_FAILURE() << target->objectName().toStdString() << " shows nowhere";
        return {};
    }
    // A press and release where the window shows `target`, delivered as Qt delivers a user's.
    void Press(QWidget* target, QPoint at)
    {
        const QPoint inWindow = target->mapTo(window_.get(), at);
        QWidget* hit = window_->childAt(inWindow);
        ASSERT_NE(hit, nullptr);
        const QPoint local = hit->mapFrom(window_.get(), inWindow);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, local, hit->mapToGlobal(local), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(hit, &e);
        }
        QApplication::processEvents();
    }
    void PressWhereShown(QWidget* target)
    {
        Press(target, target->mapFrom(window_.get(), WherePressesReach(target)));
    }
    void Key(int key)
    {
        QWidget* to = QApplication::focusWidget();
        ASSERT_NE(to, nullptr);
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
            QApplication::sendEvent(to, &e);
        }
        QApplication::processEvents();
    }

    std::unique_ptr<MainWindow> window_;
    QStringList errors_;
    ErrorSink previousSink_;
};

// Each row: the widget with the focus before the press, and what the press lands on; in the 3D
// mode and in the measuring mode with the fitting panel open.
TEST_F(WindowFocus, APressOnWhatTakesNoFocusLeavesTheFocusWhereItWas)
{
    struct Row {
        const char* name;
        QWidget* target;
    };
    const auto pressEach = [&](std::initializer_list<QWidget*> focused, std::initializer_list<Row> rows) {
        for (QWidget* start : focused) {
            for (const Row& row : rows) {
                SCOPED_TRACE(start->objectName().toStdString() + " / " + row.name);
                start->setFocus();
                QApplication::processEvents();
                ASSERT_EQ(QApplication::focusWidget(), start);
                PressWhereShown(row.target);
                EXPECT_EQ(QApplication::focusWidget(), start);
            }
        }
    };
    pressEach({F().Button1, F().RadioButton2},
              {{"the 3D view", F().PaintBox1},
               {"the density panel's background", F().Panel5},
               {"a picture", F().Image2},
               {"a label", F().Label3}});
    EXPECT_EQ(F().Measurements().count, 0);

    F().RadioButton2->click();
    F().Button8->click();
    ASSERT_TRUE(F().Now().fittingPanelOpen);
    pressEach({F().Button8, F().RadioButton2, F().Button1},
              {{"the open fitting chart", F().PaintBox5},
               {"the fitting panel's background", F().Panel4},
               {"the rotation chart", F().PaintBox4},
               {"a label of the fitting panel", F().Label12}});
    EXPECT_EQ(F().Measurements().count, 0);
}

TEST_F(WindowFocus, TabNeverStopsOnTheFrameAroundTheLayout)
{
    for (const bool measuring : {false, true}) {
        if (measuring) F().RadioButton2->click();
        F().Button1->setFocus();
        for (int n = 0; n < 120; ++n) {
            Key(Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            ASSERT_NE(focused, &window_->ScrollArea()) << n;
            ASSERT_NE(focused, window_->ScrollArea().viewport()) << n;
            ASSERT_TRUE(F().isAncestorOf(focused)) << focused->metaObject()->className();
        }
    }
}

// A press measures and hands the focus to "Kurvenanpassung": Space then opens the fitting
// panel and measures nothing. Tabbing back to the view, Enter does not measure the pressed
// pixel again; after a step of the cross it measures there.
TEST_F(WindowFocus, APressThenSpaceOpensTheFittingPanelAndAddsNoRow)
{
    F().RadioButton2->click();
    Press(F().PaintBox1, QPoint(400, 300));
    ASSERT_EQ(F().Measurements().count, 1);
    EXPECT_EQ(QApplication::focusWidget(), F().Button8);
    EXPECT_FALSE(F().ProbeCross->isVisible());

    Key(Qt::Key_Space);
    EXPECT_TRUE(F().Now().fittingPanelOpen);
    EXPECT_EQ(F().Measurements().count, 1);
    EXPECT_EQ(F().StringGrid1->RowCount(), 2);
}

TEST_F(WindowFocus, AKeyNeverMeasuresThePixelAPressHasJustMeasured)
{
    F().RadioButton2->click();
    Press(F().PaintBox1, QPoint(400, 300));
    ASSERT_EQ(F().Measurements().count, 1);
    F().PaintBox1->setFocus();  // as Tab brings it there
    EXPECT_TRUE(F().ProbeCross->isVisible());
    EXPECT_EQ(F().ProbeCross->At(), QPoint(400, 300));
    Key(Qt::Key_Return);
    Key(Qt::Key_Space);
    EXPECT_EQ(F().Measurements().count, 1);
    Key(Qt::Key_Right);
    Key(Qt::Key_Return);
    ASSERT_EQ(F().Measurements().count, 2);
    EXPECT_EQ(F().Measurements().entries[1].pixelX, 401);
    EXPECT_EQ(QApplication::focusWidget(), F().PaintBox1) << "measuring by keys keeps the view's focus";
    Key(Qt::Key_Return);
    EXPECT_EQ(F().Measurements().count, 3) << "a measurement by key may be repeated on purpose";
}

} // namespace
} // namespace galaxy
