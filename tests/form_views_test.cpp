// The view controls and the density sliders of the window, driven as a user would: sliders
// moved, buttons pressed, then the bitmaps, drawing-surface layers and edit boxes read back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <numbers>

#include <QLocale>

#include "model/density_preview.h"
#include "basics/color.h"
#include "widgets/error_report.h"
#include "basics/run_error.h"
#include "tests/form_test.h"
#include "ui/form1.h"

namespace galaxy {
namespace {


class FormViews : public FormTest {
protected:
    TColor PreviewPixel(int x, int y) { return FromQRgb(F().PaintBox2->Layer().pixel(x, y)); }
    bool PreviewRedAt(int x, int y) { return qAlpha(F().PaintBox2->Layer().pixel(x, y)) != 0 && PreviewPixel(x, y) == clRed; }
};

TEST_F(FormViews, StartUpGeneratesTheDiscAndShowsItInTheThreeDView)
{
    EXPECT_GT(F().Model().starCount, 27000);
    EXPECT_LT(F().Model().starCount, 30000);
    EXPECT_EQ(F().Edit1->text(), QString::number(F().Model().starCount));
    EXPECT_TRUE(F().Edit6->text().startsWith(QLatin1String("4")));
    EXPECT_TRUE(F().Edit6->text().contains(QLatin1Char(',')));
    EXPECT_EQ(F().Edit3->text(), QStringLiteral("3,30"));
    EXPECT_EQ(F().Edit4->text(), QStringLiteral("1,30"));
    EXPECT_TRUE(!F().Now().measuring);
    // Start view: cube corner 6 lies on (385, 391), drawn in grey unless a star covers it.
    const TColor corner = F().StarView.Canvas().Pixel(385, 391);
    EXPECT_TRUE(corner == clCubeGrey || corner == clYellow);
    // The paint box got the same picture.
    EXPECT_EQ(FromQRgb(F().PaintBox1->Layer().pixel(385, 391)), corner);
}

TEST_F(FormViews, ResetButtonRendersOncePerSliderThatWasNotAtZero)
{
    struct Case {
        int bar1, bar2, renders;
    };
    for (const Case c : {Case{20, 18, 2}, Case{0, 18, 1}, Case{20, 0, 1}, Case{0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.bar1 << ", " << c.bar2);
        F().ScrollBar1->SetPosition(c.bar1);
        F().ScrollBar2->SetPosition(c.bar2);
        const int before = F().RenderCount();
        F().Button3->Click();
        EXPECT_EQ(F().RenderCount() - before, c.renders);
        EXPECT_EQ(F().ScrollBar1->Position(), 0);
        EXPECT_EQ(F().ScrollBar2->Position(), 0);
        EXPECT_DOUBLE_EQ(F().View.viewAngleX, 0.0);
        EXPECT_DOUBLE_EQ(F().View.viewAngleY, 0.0);
    }
    // Edge-on: the near face of the cube is the square 97..504.
    for (const auto& [px, py] : {std::pair{97, 97}, std::pair{97, 504}, std::pair{504, 97}}) {
        EXPECT_EQ(F().StarView.Canvas().Pixel(px, py), clCubeGrey) << px << "," << py;
    }
}

TEST_F(FormViews, AFailingRenderEndsTheResetWithOneReport)
{
    F().ScrollBar1->SetPosition(20);
    F().ScrollBar2->SetPosition(18);
    F().ScrollBar1->OnChange = [] { throw RangeError(); };
    F().Button3->click();
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_EQ(F().ScrollBar1->Position(), 0);   // changed before the error: stays changed
    EXPECT_EQ(F().ScrollBar2->Position(), 18);  // the rest of the reset did not run
    errors_.clear();
}

TEST_F(FormViews, SliderMovesRenderTheViewWithTheNewAngle)
{
    const int before = F().RenderCount();
    F().ScrollBar1->SetPosition(45);
    F().ScrollBar2->SetPosition(-30);
    F().ScrollBar2->SetPosition(-30);  // no change, no render
    EXPECT_EQ(F().RenderCount() - before, 2);
    EXPECT_DOUBLE_EQ(F().View.viewAngleX, 45 * std::numbers::pi / 180);
    EXPECT_DOUBLE_EQ(F().View.viewAngleY, 30 * std::numbers::pi / 180);
}

TEST_F(FormViews, CubeCheckBoxActsOnlyInTheThreeDMode)
{
    int before = F().RenderCount();
    F().CheckBox2->click();
    EXPECT_FALSE(F().CheckBox2->isChecked());
    EXPECT_EQ(F().View.cubeVisible, 0);
    EXPECT_EQ(F().RenderCount() - before, 1);

    F().RadioButton2->click();  // the measurement mode
    before = F().RenderCount();
    F().CheckBox2->click();
    EXPECT_TRUE(F().CheckBox2->isChecked());
    EXPECT_EQ(F().View.cubeVisible, 0);
    EXPECT_EQ(F().RenderCount(), before);

    F().RadioButton1->click();
    F().CheckBox2->click();
    EXPECT_FALSE(F().CheckBox2->isChecked());
    EXPECT_EQ(F().View.cubeVisible, 0);
    F().CheckBox2->click();
    EXPECT_EQ(F().View.cubeVisible, 1);
}

TEST_F(FormViews, DensitySliderRedrawsThePreviewAtOnceAndKeepsTheStars)
{
    const std::int32_t stars = F().Model().starCount;
    const Int3 first = F().Model().starTable[0];
    const QString count = F().Edit1->text();

    struct Case {
        int position;
        int startRow;
        const char* text;
    };
    for (const Case c : {Case{131, 28, "1,31"}, Case{0, 228, "0"}, Case{7, 217, "0,07"},
                         Case{400, -384, "4"}, Case{130, 29, "1,3"}}) {
        SCOPED_TRACE(c.position);
        F().ScrollBar3->SetPosition(c.position);
        EXPECT_EQ(F().Edit4->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(PreviewStartRow(F().PreviewHeight), c.startRow);
        EXPECT_DOUBLE_EQ(F().Model().initialDensity, c.position * 0.01);
        if (c.startRow >= 1 && c.startRow < 250) {
            // The first segment of the width-2 red pen starts on its row at column 24.
            EXPECT_TRUE(PreviewRedAt(24, c.startRow));
            EXPECT_FALSE(PreviewRedAt(24, c.startRow - 3));
        }
    }
    // Position 0: a flat line along row 228 to the right edge.
    F().ScrollBar3->SetPosition(0);
    for (int col : {30, 200, 331}) EXPECT_TRUE(PreviewRedAt(col, 228)) << col;
    EXPECT_FALSE(PreviewRedAt(200, 225));

    EXPECT_EQ(F().Model().starCount, stars);
    EXPECT_EQ(F().Model().starTable[0], first);
    EXPECT_EQ(F().Edit1->text(), count);
}

TEST_F(FormViews, ScaleSliderShowsTwoDecimalsAndReshapesTheCurve)
{
    F().ScrollBar4->SetPosition(100);
    EXPECT_EQ(F().Edit3->text(), QStringLiteral("1,00"));
    EXPECT_DOUBLE_EQ(F().Model().scaleLength, 1.0);
    // With a = 1 the curve at 1 kpc (column 39) has fallen to 1/e of its height.
    const int row = PreviewRow(1, 1.0, F().PreviewHeight);
    EXPECT_TRUE(PreviewRedAt(39, row));
    F().ScrollBar4->SetPosition(600);
    EXPECT_EQ(F().Edit3->text(), QStringLiteral("6,00"));
    EXPECT_FALSE(PreviewRedAt(39, row)) << "the old curve must be gone";
}

TEST_F(FormViews, TypingIntoTheDensityBoxChangesNothing)
{
    const double density = F().Model().initialDensity;
    F().Edit4->setText(QStringLiteral("3,5"));
    F().ScrollBar4->SetPosition(200);  // a redraw of the preview
    EXPECT_DOUBLE_EQ(F().Model().initialDensity, density);
    EXPECT_EQ(PreviewStartRow(F().PreviewHeight), 29);
    F().ScrollBar3->SetPosition(131);
    EXPECT_EQ(F().Edit4->text(), QStringLiteral("1,31"));
}

TEST_F(FormViews, InfoButtonsHideAndShowTheRotationSliders)
{
    F().Button6->Click();
    EXPECT_TRUE(F().ScrollBar1->isHidden());
    EXPECT_TRUE(F().ScrollBar2->isHidden());
    EXPECT_FALSE(F().Panel2->isHidden());
    F().Button9->Click();
    EXPECT_TRUE(F().Panel2->isHidden());
    EXPECT_FALSE(F().ScrollBar1->isHidden());
    EXPECT_FALSE(F().ScrollBar2->isHidden());
}

TEST_F(FormViews, MeasurementModePaintsTheFaceOnView)
{
    F().RadioButton2->click();
    F().PaintBox1->Repaint();
    const QImage& layer = F().PaintBox1->Layer();
    // The axes are white; a star would be yellow; the rest shows the black shape beneath.
    EXPECT_EQ(FromQRgb(layer.pixel(300, 300)), clWhite);
    EXPECT_EQ(FromQRgb(layer.pixel(30, 295)), clWhite);
    // Axes, ticks and labels lie within 40 pixels of the two axes; every other star shows.
    int checked = 0;
    for (std::int32_t i = 0; i < F().Model().starCount; ++i) {
        const Int3 s = F().Model().starTable[static_cast<std::size_t>(i)];
        if (std::abs(s.x) <= 40 || std::abs(s.z) <= 40) continue;
        ASSERT_EQ(FromQRgb(layer.pixel(300 + s.x, 300 - s.z)), clYellow) << s.x << "," << s.z;
        ++checked;
    }
    EXPECT_GT(checked, 1000);
}

} // namespace
} // namespace galaxy
