// The look as a class sees it from the back of the room: a focused button, check box or radio
// button looks clearly different from an unfocused one, and a slider's thumb stands out from
// its track, both at a contrast of at least 3:1.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <QApplication>
#include <QStyle>
#include <QStyleOptionSlider>

#include "widgets/controls.h"

namespace galaxy {
namespace {

constexpr double kMinimumContrast = 3.0;

double Luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ClassroomLook, FocusIsPlainToSeeOnEveryKindOfButton)
{
    struct Case {
        const char* what;
        std::function<QWidget*(QWidget*)> make;
    };
    const std::vector<Case> cases{
        {"button", [](QWidget* p) { auto* w = new TButton(QStringLiteral("Galaxie neu berechnen")); w->setParent(p); w->setGeometry(10, 10, 273, 27); return w; }},
        {"check box", [](QWidget* p) { auto* w = new TCheckBox(QStringLiteral("Würfel sichtbar"), true); w->setParent(p); w->setGeometry(10, 10, 129, 17); return w; }},
        {"radio button", [](QWidget* p) { auto* w = new TRadioButton(QStringLiteral("3D-Darstellung der Galaxie"), true); w->setParent(p); w->setGeometry(10, 10, 232, 17); return w; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(320, 60);
        QWidget* control = c.make(&window);
        auto* other = new TButton(QStringLiteral("x"));
        other->setParent(&window);
        other->setGeometry(290, 10, 20, 20);
        window.show();
        window.activateWindow();
        QApplication::processEvents();

        other->setFocus();
        const QImage unfocused = control->grab().toImage();
        control->setFocus();
        ASSERT_TRUE(control->hasFocus());
        const QImage focused = control->grab().toImage();

        // Pixels that change strongly: at least a ring's worth around the caption or bevel.
        int strong = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                strong += Contrast(focused.pixel(x, y), unfocused.pixel(x, y)) >= kMinimumContrast;
        EXPECT_GE(strong, 40);
    }
}

TEST(ClassroomLook, SliderThumbStandsOutFromItsTrack)
{
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        SCOPED_TRACE(orientation == Qt::Horizontal ? "horizontal" : "vertical");
        TScrollBar bar(orientation, 0, 400, 130, 10);
        if (orientation == Qt::Horizontal) bar.resize(273, 12);
        else bar.resize(9, 601);
        bar.show();
        QApplication::processEvents();
        const QImage shot = bar.grab().toImage();

        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = orientation;
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = bar.value();
        option.sliderValue = bar.value();
        option.pageStep = bar.pageStep();
        option.singleStep = bar.singleStep();
        option.subControls = QStyle::SC_All;
        const QRect thumb = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                        QStyle::SC_ScrollBarSlider, &bar);
        const QRect track = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                        QStyle::SC_ScrollBarAddPage, &bar);
        ASSERT_FALSE(thumb.isEmpty());
        ASSERT_FALSE(track.isEmpty());
        EXPECT_GE(Contrast(shot.pixel(thumb.center()), shot.pixel(track.center())), kMinimumContrast);
    }
}

} // namespace
} // namespace galaxy
