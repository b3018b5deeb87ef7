// The lesson as it flows in the real window: back to measuring after a fit, the marks, dots and
// curve drawn again from the lesson whenever the window was hidden, one change of the lesson
// for one press, and the keys users bring from other programs.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <qpa/qwindowsysteminterface.h>

#include "measure/measurement_format.h"
#include "ui/form1.h"
#include "ui/kept_lesson.h"
#include "ui/main_window.h"
#include "widgets/error_report.h"
#include "widgets/surfaces.h"

namespace galaxy {
namespace {

// Twenty presses well apart on the disc, and one more.
std::vector<QPoint> TwentyPlaces()
{
    std::vector<QPoint> places;
    for (int n = 0; n < 20; ++n) places.emplace_back(320 + 12 * n, n % 2 == 0 ? 300 : 260);
    return places;
}
const QPoint kTwentyFirst(300, 420);

int CountColour(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    return count;
}

constexpr QRgb kMarkBlue = qRgb(0, 0, 255);
constexpr QRgb kDotRed = qRgb(255, 0, 0);

class LessonFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousSink_ = SetErrorSink([this](const QString& m) { errors_ << m; });
        window_ = std::make_unique<MainWindow>(4711);
        window_->Dialogs().showResult = [](QWidget*, const QString&, const QString&) {};
        window_->Dialogs().showProblem = [this](QWidget*, const QString& m) { errors_ << m; };
        window_->resize(1100, 800);
        window_->show();
        window_->activateWindow();
        QApplication::processEvents();
        F().Button9->click();
        F().RadioButton2->click();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        window_.reset();
        SetErrorSink(previousSink_);
        EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
    }

    TForm1& F() { return window_->Form(); }

    void Press(QPoint at)
    {
        QMouseEvent event(QEvent::MouseButtonPress, at, F().PaintBox1->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(F().PaintBox1, &event);
        QApplication::processEvents();
    }
    // A key as the window system delivers it, so that the menu's shortcuts see it.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWindow* window = window_->windowHandle();
        ASSERT_NE(window, nullptr);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            window, QEvent::KeyPress, key, modifiers);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            window, QEvent::KeyRelease, key, modifiers);
        QApplication::processEvents();
    }

    // What the window shows of the lesson's measurements: the table's rows, the rotation chart's
    // dots and the view's marks, each found where the log puts it.
    struct Seen {
        int rows = 0;
        int dots = 0;
        int marks = 0;
    };
    Seen WhatShows()
    {
        Seen seen;
        while (!F().StringGrid1->Cell(0, seen.rows + 1).isEmpty()) ++seen.rows;
        const QImage chart = GrabVisible(F().PaintBox4);
        const QImage view = GrabVisible(F().PaintBox1);
        for (const Measurement& m : F().Measurements().Valid()) {
            const ChartPoint dot = RotationChartPoint(m.radius, m.speed);
            seen.dots += (chart.pixel(dot.x, dot.y) & 0xFFFFFF) == (kDotRed & 0xFFFFFF);
            // The mark's ring: blue two pixels left of its centre.
            seen.marks += (view.pixel(m.pixelX - 2, m.pixelY) & 0xFFFFFF) == (kMarkBlue & 0xFFFFFF);
        }
        return seen;
    }

    std::unique_ptr<MainWindow> window_;
    QStringList errors_;
    ErrorSink previousSink_;
};

TEST_F(LessonFlow, ContinuingToMeasureAfterAFitAddsTheNextPressAsTheTwentyFirst)
{
    QAction* next = window_->Actions().continueMeasuring;
    EXPECT_FALSE(next->isEnabled());
    for (const QPoint p : TwentyPlaces()) Press(p);
    ASSERT_EQ(F().Measurements().count, 20);
    F().Button8->click();
    ASSERT_TRUE(F().Panel4->isVisible());
    ASSERT_TRUE(next->isEnabled());

    next->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(F().Panel4->isVisible());
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(F().Now().measuring);
    const Seen twenty = WhatShows();
    EXPECT_EQ(twenty.rows, 20);
    EXPECT_EQ(twenty.dots, 20);
    EXPECT_EQ(twenty.marks, 20);

    Press(kTwentyFirst);
    ASSERT_EQ(F().Measurements().count, 21);
    EXPECT_EQ(F().StringGrid1->Cell(0, 21), QStringLiteral("21"));
    const Seen twentyOne = WhatShows();
    EXPECT_EQ(twentyOne.rows, 21);
    EXPECT_EQ(twentyOne.dots, 21);
    EXPECT_EQ(twentyOne.marks, 21);

    // The fitting panel opened again: the three steps are taken back one by one.
    F().Button8->click();

    // Taken back: the press (with the panel it closed, as opening it is no step of its own),
    // then the return to measuring.
    window_->Undo();
    EXPECT_FALSE(F().Now().fittingPanelOpen);
    EXPECT_EQ(F().Measurements().count, 20);
    EXPECT_EQ(WhatShows().dots, 20);
    EXPECT_EQ(WhatShows().marks, 20);
    window_->Undo();
    EXPECT_TRUE(F().Now().fittingPanelOpen);
    EXPECT_TRUE(F().Panel4->isVisible());
    EXPECT_EQ(F().Measurements().count, 20);
}

TEST_F(LessonFlow, TheMarksDotsAndCurveOfTheLessonAreBackAfterTheWindowWasHidden)
{
    const int redBefore = CountColour(GrabVisible(F().PaintBox4), kDotRed);
    const int blueBefore = CountColour(GrabVisible(F().PaintBox1), kMarkBlue);
    for (const QPoint p : TwentyPlaces()) Press(p);
    // Measuring, and then with the fitting panel over the view, its curve moved by hand.
    for (const bool fitting : {false, true}) {
        SCOPED_TRACE(fitting ? "fitting panel open" : "measuring");
        if (fitting) {
            F().Button8->click();
            F().ScrollBar6->SetPosition(120);
        }
        QApplication::processEvents();
        // What the surfaces hold over the pictures beneath them, and what the window shows.
        const QImage chart = F().PaintBox4->Layer().copy();
        const QImage view = F().PaintBox1->Layer().copy();
        const QImage curve = F().PaintBox5->Layer().copy();
        const int red = CountColour(GrabVisible(F().PaintBox4), kDotRed);
        const int blue = CountColour(GrabVisible(F().PaintBox1), kMarkBlue);
        ASSERT_GT(red, redBefore);
        if (!fitting) {
            ASSERT_GT(blue, blueBefore);
        }

        // As a minimised window is restored: hidden, shown again, every surface cleared.
        window_->hide();
        QApplication::processEvents();
        window_->show();
        QApplication::processEvents();

        EXPECT_EQ(F().PaintBox4->Layer(), chart);
        EXPECT_EQ(F().PaintBox1->Layer(), view);
        EXPECT_EQ(F().PaintBox5->Layer(), curve);
        EXPECT_EQ(CountColour(GrabVisible(F().PaintBox4), kDotRed), red);
        EXPECT_EQ(CountColour(GrabVisible(F().PaintBox1), kMarkBlue), blue);
        const Seen seen = WhatShows();
        EXPECT_EQ(seen.rows, 20);
        EXPECT_EQ(seen.dots, 20);
        if (!fitting) {
            EXPECT_EQ(seen.marks, 20);
        }
    }
}

TEST_F(LessonFlow, APressIsOneChangeOfTheLessonAndOneStateChangeOfTheMenu)
{
    int changes = 0;
    int menuChanges = 0;
    window_->Kept().lesson.SetOnChange([&] { ++changes; });
    const auto before = F().OnStateChange;
    F().OnStateChange = [&] {
        ++menuChanges;
        before();
    };
    const std::uint64_t revision = window_->Kept().lesson.Revision();
    Press(QPoint(380, 300));
    EXPECT_EQ(F().Measurements().count, 1);
    EXPECT_EQ(window_->Kept().lesson.Revision(), revision + 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(menuChanges, 1);
    // The mode switch back and forth: one change each, however many actions it takes.
    F().RadioButton1->click();
    F().RadioButton2->click();
    EXPECT_EQ(changes, 3);
    F().OnStateChange = before;
}

TEST_F(LessonFlow, RedoAnswersCtrlYAsWellAsCtrlShiftZ)
{
    for (const Qt::KeyboardModifiers redo :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        SCOPED_TRACE(redo == Qt::ControlModifier ? "Strg+Y" : "Strg+Umschalt+Z");
        Press(QPoint(380, 300));
        const int taken = F().Measurements().count;
        Key(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(F().Measurements().count, taken - 1);
        Key(redo == Qt::ControlModifier ? Qt::Key_Y : Qt::Key_Z, redo);
        EXPECT_EQ(F().Measurements().count, taken);
    }
    // "Weiter messen" has its key too.
    F().Button8->click();
    Key(Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(F().Now().fittingPanelOpen);
}

TEST_F(LessonFlow, AFittingSliderKeepsTheArrowKeysAfterADrag)
{
    Press(QPoint(380, 300));
    F().Button8->click();
    for (TScrollBar* slider : {F().ScrollBar6, F().ScrollBar5, F().ScrollBar3, F().ScrollBar4}) {
        SCOPED_TRACE(slider->objectName().toStdString());
        F().Button8->setFocus();
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->value();
        option.sliderValue = slider->value();
        const QRect thumb = slider->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                            QStyle::SC_ScrollBarSlider, slider);
        const QPoint from = thumb.center();
        const QPoint to = from + QPoint(30, 0);
        QMouseEvent move(QEvent::MouseMove, to, slider->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        // Delivered as Qt delivers a user's press: the focus moves before the press arrives.
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            window_->windowHandle(), slider->mapTo(window_.get(), from),
            slider->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
        QApplication::sendEvent(slider, &move);
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            window_->windowHandle(), slider->mapTo(window_.get(), to), slider->mapToGlobal(to),
            Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
        QApplication::processEvents();
        const int dragged = slider->value();
        EXPECT_EQ(QApplication::focusWidget(), slider);
        // The right arrow to the right, as the thumb moves.
        Key(Qt::Key_Right);
        EXPECT_EQ(slider->value(), dragged + 1);
        Key(Qt::Key_Left);
        EXPECT_EQ(slider->value(), dragged);
    }
}

TEST_F(LessonFlow, TheOpenDialogStartsWhereTheSaveDialogsDo)
{
    QStringList folders;
    window_->Dialogs().chooseFileToOpen = [&](QWidget*, const QString&, const QString& folder,
                                              const FileKind&) {
        folders << folder;
        return QString();
    };
    QString suggested;
    window_->Dialogs().chooseFileToSave = [&](QWidget*, const QString&, const QString& path,
                                              const FileKind&) {
        suggested = path;
        return QString();
    };
    window_->Actions().openSession->trigger();
    window_->Actions().saveSessionAs->trigger();
    ASSERT_EQ(folders.size(), 1);
    EXPECT_EQ(QDir(folders[0]), QDir(QFileInfo(suggested).absolutePath()));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(QDir(folders[0]), QDir(QFileInfo(documents).isDir() ? documents : QDir::homePath()));

    // After a save elsewhere, both start there.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    ASSERT_TRUE(window_->SaveSessionTo(QDir(elsewhere.path()).filePath(QStringLiteral("a.galaxie"))));
    window_->Actions().openSession->trigger();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(QDir(folders[1]), QDir(elsewhere.path()));
}

} // namespace
} // namespace galaxy
