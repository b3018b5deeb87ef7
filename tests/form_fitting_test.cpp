// The fitting panel driven as a user would: the info box closed, "Kurvenanpassung" pressed,
// the two sliders moved, "Clipboard" pressed; then the chart picture, the curve surface's
// layer, what the window shows and what the clipboard holds are read back.

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QLocale>

#include "basics/color.h"
#include "widgets/error_report.h"
#include "theory/disc_curve.h"
#include "theory/fitting_panel.h"
#include "tests/form_test.h"
#include "ui/form1.h"

namespace galaxy {
namespace {


class FormFitting : public FormTest {
protected:
    // The info box covers the window at start; the fitting panel is opened after it is closed.
    void OpenPanel()
    {
        F().Button9->Click();
        F().Button8->Click();
        ASSERT_TRUE(F().Panel4->isVisible());
    }

    // Whether the curve's surface holds an opaque black pixel there.
    bool CurveAt(int x, int y)
    {
        const QImage& layer = F().PaintBox5->Layer();
        if (!layer.rect().contains(x, y)) return false;
        const QRgb p = layer.pixel(x, y);
        return qAlpha(p) == 255 && FromQRgb(p) == clBlack;
    }
    bool LayerEmpty()
    {
        const QImage& layer = F().PaintBox5->Layer();
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x)
                if (qAlpha(layer.pixel(x, y)) != 0) return false;
        return true;
    }
    TColor PicturePixel(int x, int y) { return F().Image5->Picture().Canvas().Pixel(x, y); }
    QImage Shown() { return GrabVisible(F().PaintBox5); }
    static QImage ClipboardPicture()
    {
        return QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    }

};

TEST_F(FormFitting, ClosingTheInfoBoxWritesBothBoxesForTheHiddenCurve)
{
    F().Button9->Click();
    EXPECT_EQ(F().Edit7->text(), QStringLiteral("0,34"));
    EXPECT_EQ(F().Edit5->text(), QStringLiteral("3"));
    ASSERT_FALSE(F().Panel4->isVisible());
    // Showing the panel draws the surface anew, from the lesson: the curve it holds, the same
    // pixels as drawing it at once.
    F().Panel4->setVisible(true);
    const QImage shown = F().PaintBox5->Layer().copy();
    EXPECT_FALSE(LayerEmpty());
    F().DrawTheoreticalCurve();
    EXPECT_EQ(shown, F().PaintBox5->Layer());
}

TEST_F(FormFitting, AnEmptyLogShowsTheBlankChartAndTheStartCurve)
{
    OpenPanel();
    EXPECT_EQ(F().Image5->Picture().Image(), F().ChartTemplate.Image());
    // The known points; a pen of width 2 reaches one row up, so nothing lies above row 262.
    for (const auto& [x, y] : {std::pair{32, 411}, std::pair{33, 403}, std::pair{103, 263},
                               std::pair{112, 263}, std::pair{121, 263}}) {
        EXPECT_TRUE(CurveAt(x, y)) << x << "," << y;
    }
    for (int x = 0; x < 600; ++x) {
        ASSERT_FALSE(CurveAt(x, 261)) << x;
    }
    // Every point but the last starts a segment and so is drawn.
    CurvePoints points;
    ASSERT_TRUE(ComputeCurvePoints(CurveParametersFromSliders(34, 300), points));
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        ASSERT_TRUE(CurveAt(points[i].x, points[i].y)) << "step " << i + 1;
    }
    // The window shows the curve over the picture, and the picture elsewhere.
    const QImage shown = Shown();
    EXPECT_EQ(FromQRgb(shown.pixel(112, 263)), clBlack);
    EXPECT_EQ(FromQRgb(shown.pixel(300, 100)), PicturePixel(300, 100));
}

TEST_F(FormFitting, DotAndCurveOfTheSameMeasurementLieOnePixelApart)
{
    // Σ0 = 0.33, a = 3.05 kpc: 70.07 km/s at 8 kpc, so the curve and a measurement of
    // 70 km/s at 8 kpc round to the same speed.
    F().ScrollBar6->SetPosition(33);
    F().ScrollBar5->SetPosition(305);
    F().RecordMeasurement({8 * kMetresPerKpc, 0.0, 70.0});
    OpenPanel();
    EXPECT_EQ(PicturePixel(130, 265), clRed);
    EXPECT_EQ(PicturePixel(130, 263), clRed);  // the ring
    EXPECT_EQ(PicturePixel(130, 258), F().ChartTemplate.Canvas().Pixel(130, 258));
    EXPECT_TRUE(CurveAt(131, 266));
    EXPECT_EQ(FromQRgb(Shown().pixel(131, 266)), clBlack);
    EXPECT_EQ(FromQRgb(Shown().pixel(131, 262)), clRed) << "the dot shows through beside the curve";
}

TEST_F(FormFitting, SecondClickLeavesThePictureAsAfterTheFirst)
{
    F().RecordMeasurement({8 * kMetresPerKpc, 0.0, 70.0});
    F().RecordMeasurement({20 * kMetresPerKpc, 0.0, 45.5});
    OpenPanel();
    const QImage picture = F().Image5->Picture().Image().copy();
    const QImage shown = Shown();
    F().Button8->Click();
    EXPECT_EQ(F().Image5->Picture().Image(), picture);
    EXPECT_EQ(Shown(), shown);
    EXPECT_NE(picture, F().ChartTemplate.Image()) << "the dots are in the picture";
}

TEST_F(FormFitting, AfterARestoreOnlyTheNewDotsShow)
{
    const QImage blank = F().Image5->Picture().Image().copy();
    F().RecordMeasurement({8 * kMetresPerKpc, 0.0, 70.0});
    OpenPanel();
    ASSERT_EQ(PicturePixel(130, 265), clRed);

    const uchar* const pixels = F().Image5->Picture().Image().constBits();
    F().RestoreChartPicture();
    EXPECT_EQ(F().Image5->Picture().Image(), blank);
    EXPECT_EQ(F().ChartTemplate.Image(), blank);

    F().Button7Click();
    F().RecordMeasurement({20 * kMetresPerKpc, 0.0, 50.0});  // centred on (280, 309)
    F().Button8->Click();
    EXPECT_EQ(PicturePixel(130, 265), F().ChartTemplate.Canvas().Pixel(130, 265));
    EXPECT_EQ(PicturePixel(280, 309), clRed);
    // Restoring and drawing again reuse the picture's own pixels: nothing is allocated.
    EXPECT_EQ(F().Image5->Picture().Image().constBits(), pixels);
}

TEST_F(FormFitting, MovingASliderReplacesTheCurveAndKeepsTheDots)
{
    F().RecordMeasurement({8 * kMetresPerKpc, 0.0, 70.0});
    OpenPanel();
    ASSERT_TRUE(CurveAt(112, 263));

    F().ScrollBar6->SetPosition(0);
    EXPECT_EQ(F().Edit7->text(), QStringLiteral("0"));
    EXPECT_FALSE(CurveAt(112, 263)) << "the old curve must be gone";
    // Σ0 = 0: the axis line from (31, 420) to (591, 420), its end pixel excluded.
    for (int x : {31, 32, 200, 590}) EXPECT_TRUE(CurveAt(x, 420)) << x;
    EXPECT_FALSE(CurveAt(591, 420));
    EXPECT_FALSE(CurveAt(300, 418));
    EXPECT_EQ(FromQRgb(Shown().pixel(130, 265)), clRed);

    // A dragged thumb redraws at every position it passes, before it is let go.
    F().ScrollBar5->setSliderDown(true);
    for (int p : {299, 298, 250}) {
        F().ScrollBar5->setSliderPosition(p);
        EXPECT_EQ(F().Edit5->text(), QString::number(p / 100.0).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    F().ScrollBar5->setSliderDown(false);
}

TEST_F(FormFitting, ScaleLengthZeroWritesBothBoxesAndDrawsNoCurve)
{
    OpenPanel();
    F().ScrollBar5->SetPosition(0);
    EXPECT_EQ(F().Edit5->text(), QStringLiteral("0"));
    EXPECT_EQ(F().Edit7->text(), QStringLiteral("0,34"));
    EXPECT_TRUE(LayerEmpty());
    EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(FormFitting, EverySliderPairDrawsAWholeCurveWithoutAnError)
{
    OpenPanel();
    struct Row {
        int density, scale;
        const char* scaleText;
    };
    // Tiny scale lengths reach past the point where the textbook formula overflows.
    for (const Row r : {Row{250, 1, "0,01"}, Row{400, 2, "0,02"}, Row{400, 3, "0,03"},
                        Row{1, 1, "0,01"}, Row{34, 4, "0,04"}, Row{120, 600, "6"}}) {
        SCOPED_TRACE(testing::Message() << r.density << ", " << r.scale);
        F().ScrollBar6->SetPosition(r.density);
        F().ScrollBar5->SetPosition(r.scale);
        EXPECT_EQ(F().Edit5->text(), QString::fromLatin1(r.scaleText));
        EXPECT_TRUE(errors_.isEmpty());
        for (int x = 32; x <= 590; ++x) {
            bool found = false;
            for (int y = 0; y < 450 && !found; ++y) found = CurveAt(x, y);
            ASSERT_TRUE(found) << "column " << x;
        }
    }
}

TEST_F(FormFitting, BothSlidersAtTheirMaximaRunOffTheTopClipped)
{
    OpenPanel();
    F().ScrollBar6->SetPosition(400);
    F().ScrollBar5->SetPosition(600);
    EXPECT_EQ(F().Edit7->text(), QStringLiteral("4"));
    EXPECT_EQ(F().Edit5->text(), QStringLiteral("6"));
    bool onTopRow = false;
    for (int x = 32; x < 100 && !onTopRow; ++x) onTopRow = CurveAt(x, 0);
    EXPECT_TRUE(onTopRow);
    EXPECT_FALSE(CurveAt(300, 300)) << "the middle of the curve lies above the chart";
}

// --- The copy.

TEST_F(FormFitting, CopyHoldsTheDisplayedChartOnAWhiteMargin)
{
    F().RecordMeasurement({8 * kMetresPerKpc, 0.0, 70.0});
    OpenPanel();
    // The hint box of the measurement mode, until the first measurement hides it, stacks over
    // the open panel; the copy takes it along.
    F().Memo1->setVisible(true);
    F().Button10->Click();

    const QImage clip = ClipboardPicture();
    ASSERT_EQ(clip.size(), QSize(604, 458));
    for (int y = 0; y < 458; ++y) {
        for (int x = 0; x < 604; ++x) {
            if (x < 4 || y < 8) {
                ASSERT_EQ(FromQRgb(clip.pixel(x, y)), clWhite) << x << "," << y;
            }
        }
    }

    const QImage shown = Shown();
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 600; ++x)
            ASSERT_EQ(clip.pixel(4 + x, 8 + y), shown.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(FromQRgb(clip.pixel(4 + 112, 8 + 263)), clBlack);  // the curve
    EXPECT_EQ(FromQRgb(clip.pixel(4 + 130, 8 + 262)), clRed);    // the dot's ring above it

    // Where the hint box lies over the chart, the copy shows the box, not the picture.
    const QPoint memo = F().Memo1->mapTo(form_.get(), QPoint(0, 0)) -
                        F().PaintBox5->mapTo(form_.get(), QPoint(0, 0));
    const QImage memoShown = GrabVisible(F().Memo1);
    EXPECT_EQ(clip.copy(4 + memo.x(), 8 + memo.y(), memoShown.width(), memoShown.height()),
              memoShown);
    EXPECT_NE(clip.copy(4 + memo.x(), 8 + memo.y(), memoShown.width(), memoShown.height()),
              F().Image5->Picture().Image().copy(memo.x(), memo.y(), memoShown.width(),
                                                  memoShown.height()));
    EXPECT_EQ(F().ClipboardImage.Image(), clip);
}

TEST_F(FormFitting, ASliderMoveAfterACopyLeavesTheClipboardAlone)
{
    OpenPanel();
    F().Button10->Click();
    const QImage first = ClipboardPicture();
    ASSERT_EQ(first.size(), QSize(604, 458));

    F().ScrollBar6->SetPosition(100);
    EXPECT_EQ(ClipboardPicture(), first);
    const QImage shown = Shown();
    EXPECT_NE(first.copy(4, 8, 600, 450), shown) << "the window did change";

    F().Button10->Click();
    EXPECT_EQ(ClipboardPicture().copy(4, 8, 600, 450), shown);
}

} // namespace
} // namespace galaxy
