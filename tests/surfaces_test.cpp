// Drawing surfaces and pictures as the window shows them: repaint semantics, transparency,
// cut-off pictures, failing handlers. What is "shown" is read back with GrabVisible.

#include <memory>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include "widgets/bitmap.h"
#include "widgets/canvas.h"
#include "basics/color.h"
#include "widgets/error_report.h"
#include "basics/run_error.h"
#include "widgets/surfaces.h"

namespace galaxy {
namespace {


// No two of the colours compared here are alike, so a pixel tells which layer it came from. The
// three low bytes of kBeneath also differ from one another, so mixing up red and blue in just one
// of the conversions would change the value read back.
constexpr TColor kGreen = 0x0000FF00;
constexpr TColor kBeneath = 0x00336699; // the colour of what lies under the surfaces

TColor At(const QImage& image, int x, int y) { return FromQRgb(image.pixel(x, y)); }

void Fill(QWidget& widget, TColor color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget.setPalette(palette);
    // A Qt child widget paints no background of its own by default; without this the green child
    // in ShowsTheControlsBeneathIt would stay invisible.
    widget.setAutoFillBackground(true);
}

// Handling one event can post others, such as the paint that follows a show, so a few passes are
// made instead of one.
void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
    }
}

// Replaces the message box with a recorder for one test.
class ErrorRecorder {
public:
    ErrorRecorder()
    {
        // The sink captures this, so the recorder must stay where it was built; the destructor
        // puts the former sink back before messages is gone.
        previous_ = SetErrorSink([this](const QString& m) { messages.push_back(m); });
    }
    ~ErrorRecorder() { SetErrorSink(std::move(previous_)); }

    std::vector<QString> messages;

private:
    ErrorSink previous_;
};

// A window in the colour kBeneath with a 50 × 40 paint box at (10, 20) whose paint handler
// draws a red line along its row 5 and counts its runs.
class PaintBoxTest : public ::testing::Test {
protected:
    PaintBoxTest()
    {
        window_.resize(120, 90);
        Fill(window_, kBeneath);
        box_ = new TPaintBox(&window_);
        box_->setGeometry(10, 20, 50, 40);
        box_->SetOnPaint([this] {
            ++paints_;
            TCanvas& c = box_->Canvas();
            c.Pen().color = clRed;
            c.MoveTo(0, 5);
            // LineTo leaves out its end point: the line covers columns 0 to 49, the full width of
            // the box.
            c.LineTo(50, 5);
        });
    }

    void Show()
    {
        window_.show();
        Settle();
    }

    QImage Shown() { return GrabVisible(box_); }

    QWidget window_;
    // Owned by window_, its Qt parent, which deletes it.
    TPaintBox* box_;
    int paints_ = 0;
};

TEST_F(PaintBoxTest, RepaintRunsThePaintHandlerBeforeReturningAndTheWindowShowsIt)
{
    Show();
    // Showing the window has already run the handler, so the test counts from here instead of from
    // zero.
    const int before = paints_;
    box_->SetColor(clSilver);
    box_->Repaint();
    // Checked without Settle in between: a Repaint that only queued a paint event would fail here.
    EXPECT_EQ(paints_, before + 1);
    EXPECT_EQ(box_->Layer().pixel(7, 5), ToQRgb(clRed));

    const QImage shown = Shown();
    ASSERT_EQ(shown.size(), QSize(50, 40));
    EXPECT_EQ(At(shown, 0, 5), clRed);
    EXPECT_EQ(At(shown, 49, 5), clRed);
    // Where it has not drawn the surface shows what lies beneath, never its own colour.
    EXPECT_EQ(At(shown, 7, 4), kBeneath);
    EXPECT_EQ(At(shown, 30, 39), kBeneath);
}

TEST_F(PaintBoxTest, ShowsTheControlsBeneathIt)
{
    auto* under = new QWidget(&window_);
    under->setGeometry(30, 40, 20, 10); // box pixels (20..39, 20..29)
    Fill(*under, kGreen);
    // A later sibling is stacked above earlier ones, so without lower() the child would cover the
    // box instead of lying under it.
    under->lower();
    Show();
    const QImage shown = Shown();
    EXPECT_EQ(At(shown, 20, 20), kGreen);
    EXPECT_EQ(At(shown, 39, 29), kGreen);
    EXPECT_EQ(At(shown, 19, 20), kBeneath);
    EXPECT_EQ(At(shown, 25, 5), clRed);
}

TEST_F(PaintBoxTest, MarksStayThroughOtherPaintsUntilTheNextRepaint)
{
    Show();
    // Drawn outside the handler, straight onto the box's surface. It has to outlast paints of the
    // window and goes only when Repaint clears the surface and runs the handler afresh.
    box_->Canvas().SetPixel(3, 30, clBlue);
    Settle();
    window_.repaint(); // a paint of the window that is no repaint of the surface
    Settle();
    EXPECT_EQ(At(Shown(), 3, 30), clBlue);

    box_->Repaint();
    const QImage shown = Shown();
    EXPECT_EQ(At(shown, 3, 30), kBeneath);
    EXPECT_EQ(At(shown, 3, 5), clRed);
}

TEST_F(PaintBoxTest, BeingShownAgainIsARepaint)
{
    Show();
    box_->Canvas().SetPixel(3, 30, clBlue);
    window_.hide();
    box_->Repaint(); // hidden: clears, but the handler waits for the show
    const int hiddenPaints = paints_;
    // Set after the hidden Repaint, which therefore cannot have removed it: if this mark is gone
    // later, the show itself cleared the surface.
    box_->Canvas().SetPixel(4, 30, clBlue);
    window_.show();
    Settle();
    EXPECT_EQ(paints_, hiddenPaints + 1);
    QImage shown = Shown();
    EXPECT_EQ(At(shown, 3, 30), kBeneath);
    EXPECT_EQ(At(shown, 4, 30), kBeneath);
    EXPECT_EQ(At(shown, 3, 5), clRed);

    // The same rule when only the box is hidden and shown while its window stays open.
    box_->Canvas().SetPixel(5, 30, clBlue);
    box_->hide();
    box_->show();
    Settle();
    EXPECT_EQ(paints_, hiddenPaints + 2);
    EXPECT_EQ(At(Shown(), 5, 30), kBeneath);
}

TEST_F(PaintBoxTest, CanvasFollowsTheSizeBeforeTheFirstShowAndAfterAResize)
{
    // Qt holds back the resize event of a hidden widget until it is shown, so the canvas has to
    // take the new size without waiting for that event.
    box_->setGeometry(0, 0, 600, 601);
    EXPECT_EQ(box_->Canvas().Width(), 600);
    EXPECT_EQ(box_->Canvas().Height(), 601);
    EXPECT_EQ(paints_, 0); // nothing paints before the window is shown
    Show();
    EXPECT_EQ(paints_, 1);
    box_->resize(70, 30);
    // Again no Settle: the resize of a visible box has to repaint before it returns.
    EXPECT_EQ(paints_, 2);
    EXPECT_EQ(box_->Layer().size(), QSize(70, 30));
    // Layer() is compared as raw QRgb, where 0 means fully transparent, alpha included.
    EXPECT_EQ(box_->Layer().pixel(69, 5), 0u); // the handler's line ends at column 49
    EXPECT_EQ(box_->Layer().pixel(49, 5), ToQRgb(clRed));
}

TEST_F(PaintBoxTest, PaintHandlerGetsTheColourAsBrushAndTheControlFont)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    box_->setFont(font);
    box_->SetColor(clSilver);
    TColor brushAtPaint = clBlack;
    int fontPixelSize = 0;
    // Replaces the fixture's handler and refers to locals of this test, so it may run only while
    // the test body does.
    box_->SetOnPaint([&] {
        brushAtPaint = box_->Canvas().Brush().color;
        fontPixelSize = box_->Canvas().Font().font.pixelSize();
    });
    Show();
    // Spoils the brush after the first paint. Silver in the handler then proves that Repaint sets
    // the brush anew each time, not just at the first show.
    box_->Canvas().Brush().color = clBlack;
    box_->Repaint();
    EXPECT_EQ(brushAtPaint, clSilver);
    EXPECT_EQ(fontPixelSize, 11);
}

TEST_F(PaintBoxTest, FailingPaintHandlerIsReportedAndKeepsWhatItDrew)
{
    ErrorRecorder errors;
    Show();
    // Installed after Show, so the one Repaint below is the only run that can throw and exactly
    // one message is expected. The pixel is set before the throw to show that the exception
    // neither leaves Repaint nor undoes earlier drawing.
    box_->SetOnPaint([this] {
        box_->Canvas().SetPixel(2, 2, clBlue);
        throw RangeError();
    });
    box_->Repaint();
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0], QStringLiteral("Fehler bei Bereichsprüfung"));
    EXPECT_EQ(At(Shown(), 2, 2), clBlue);
}

TEST_F(PaintBoxTest, MousePressReachesTheHandlerWithButtonModifiersAndPosition)
{
    ErrorRecorder errors;
    Show();
    struct Press {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        int x, y;
    };
    std::vector<Press> presses;
    box_->SetOnMouseDown([&](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        presses.push_back({b, m, x, y});
        // Throws after recording the press, so both presses are counted but only the second yields
        // a message.
        if (b == Qt::RightButton) {
            throw InvalidFloatOperation();
        }
    });
    const auto press = [&](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
        QMouseEvent event(QEvent::MouseButtonPress, at, box_->mapToGlobal(at), button, button,
                          modifiers);
        // sendEvent delivers at once, so the handler has run when it returns and no Settle is
        // needed.
        QApplication::sendEvent(box_, &event);
    };
    press(Qt::LeftButton, Qt::ShiftModifier, QPoint(12, 34));
    press(Qt::RightButton, Qt::NoModifier, QPoint(0, 39));
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].button, Qt::LeftButton);
    EXPECT_EQ(presses[0].modifiers, Qt::ShiftModifier);
    EXPECT_EQ(presses[0].x, 12);
    EXPECT_EQ(presses[0].y, 34);
    EXPECT_EQ(presses[1].y, 39);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0], QStringLiteral("Ungültige Gleitkommaoperation"));
}

TEST_F(PaintBoxTest, GrabOfARectanglePartlyOutsideTheWindowIsBlackThere)
{
    Show();
    // The rectangle is relative to the box, its right and bottom edges excluded: 10 - (-20) = 30
    // columns and 10 - (-30) = 40 rows. Image pixel (x, y) is box pixel (x - 20, y - 30), so (25,
    // 35) falls on the red line at box (5, 5).
    const QImage part = GrabVisible(box_, TRect{-20, -30, 10, 10}); // window (-10,-10)..(20,30)
    ASSERT_EQ(part.size(), QSize(30, 40));
    EXPECT_EQ(At(part, 9, 5), clBlack);  // window (-1, -5)
    EXPECT_EQ(At(part, 10, 10), kBeneath); // window (0, 0)
    EXPECT_EQ(At(part, 25, 35), clRed);    // box (5, 5)
}

// A picture control of 50 × 40 at (10, 20) on a window in kBeneath.
class ImageTest : public ::testing::Test {
protected:
    ImageTest()
    {
        window_.resize(120, 90);
        Fill(window_, kBeneath);
        image_ = new TImage(&window_);
        image_->setGeometry(10, 20, 50, 40);
    }

    // The window from the picture's top-left corner, wider and higher than the control.
    QImage ShownFromCorner() { return GrabVisible(image_, TRect{0, 0, 100, 60}); }

    QWidget window_;
    TImage* image_;
};

TEST_F(ImageTest, ShowsItsBitmapUnscaledAndCutOffAtTheControlsEdges)
{
    // Larger than the 50 × 40 control both ways, so that both the right and the bottom edge have
    // something to cut off.
    QImage picture(80, 50, QImage::Format_RGB32);
    picture.fill(ToQRgb(clYellow));
    for (int y = 0; y < 50; ++y) {
        picture.setPixel(49, y, ToQRgb(clRed)); // the control's last column
        picture.setPixel(50, y, ToQRgb(clBlue)); // one beyond it
    }
    image_->SetPicture(picture);
    window_.show();
    Settle();

    const QImage shown = ShownFromCorner();
    EXPECT_EQ(At(shown, 0, 0), clYellow);
    // Also rules out scaling: squeezed from 80 to 50 columns, the red column 49 would appear near
    // column 30.
    EXPECT_EQ(At(shown, 49, 39), clRed);
    EXPECT_EQ(At(shown, 50, 10), kBeneath); // the bitmap goes on, the control does not
    EXPECT_EQ(At(shown, 20, 40), kBeneath);
    EXPECT_EQ(image_->Picture().Width(), 80);
}

TEST_F(ImageTest, SmallerBitmapLeavesWhatLiesBeneathVisible)
{
    image_->SetPicture(TBitmap(20, 10).Image());
    window_.show();
    Settle();
    const QImage shown = ShownFromCorner();
    // A new TBitmap is white; this is its last pixel, and the two checks below lie one step
    // outside it.
    EXPECT_EQ(At(shown, 19, 9), clWhite);
    EXPECT_EQ(At(shown, 20, 9), kBeneath);
    EXPECT_EQ(At(shown, 19, 10), kBeneath);
}

TEST_F(ImageTest, CanvasMarksGoIntoTheBitmapAndSurviveRepaints)
{
    image_->Picture().SetSize(50, 40);
    image_->Invalidate();
    window_.show();
    Settle();

    TCanvas& canvas = image_->Canvas();
    canvas.Pen().color = clRed;
    canvas.Pen().width = 3;
    // The outline runs through columns and rows 8 to 12, right and bottom excluded. A pen 3 wide
    // adds one pixel outwards, which is why (7, 10) and (10, 7) are expected to be red and (3, 3)
    // still white.
    canvas.Ellipse(8, 8, 13, 13);
    // Set after the ellipse, whose brush may fill the middle; in the reverse order the mark could
    // be painted over.
    canvas.SetPixel(10, 10, clRed);
    // No Invalidate before this: drawing through the control's Canvas() has to bring about the
    // paint by itself.
    Settle();
    EXPECT_EQ(At(ShownFromCorner(), 10, 10), clRed);

    // Unlike the paint box, whose marks go when it is shown again, the picture keeps them, since
    // they are part of the bitmap; the last check reads them there directly.
    image_->repaint();
    window_.hide();
    window_.show();
    Settle();
    const QImage shown = ShownFromCorner();
    EXPECT_EQ(At(shown, 10, 10), clRed);
    EXPECT_EQ(At(shown, 7, 10), clRed);
    EXPECT_EQ(At(shown, 3, 3), clWhite);
    EXPECT_EQ(image_->Picture().Canvas().Pixel(10, 7), clRed);
}

} // namespace
} // namespace galaxy
