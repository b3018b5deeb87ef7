#include "widgets/visual_style.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QIcon>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace galaxy {

namespace {

// Dark slate: the focus ring and the slider thumbs. On the light button faces, tracks and the
// cyan mode highlight it stands out well beyond 3:1, also on a washed-out classroom projector.
const QColor kStrongAccent(0x2E, 0x3D, 0x4D);
const QColor kThumbEdge(0x1B, 0x26, 0x31);

// Fusion with two things a class needs to see from the back of the room: where the keyboard
// focus is, and where a slider's thumb is.
class ClassroomStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // The menu bar's button for menus that do not fit asks for this icon when it is made, and
    // finding it in the desktop's icon themes costs milliseconds of every start-up. Three short
    // menus always fit the window, whose width never falls below the layout's, so the button
    // never shows.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton) return QIcon();
        return QProxyStyle::standardIcon(which, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect) {
            // Check boxes and radio buttons: a solid ring round the caption.
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setPen(QPen(kStrongAccent, 1, Qt::SolidLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_ScrollBar) return;
        const QRect thumb = subControlRect(CC_ScrollBar, option, SC_ScrollBarSlider, widget);
        if (thumb.isEmpty()) return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(kThumbEdge);
        painter->setBrush(kStrongAccent);
        painter->drawRect(thumb.adjusted(0, 0, -1, -1));
        painter->restore();
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus)) {
            // A two-pixel ring just inside the bevel; Fusion alone marks a focused button too
            // faintly to tell which one Space would press.
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setPen(QPen(kStrongAccent, 2));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option->rect.adjusted(3, 3, -3, -3));
            painter->restore();
        }
    }
};

} // namespace

QPalette AquaLightSlatePalette()
{
    const QColor slateLight(0xE3, 0xE8, 0xEE);   // panel and window background
    const QColor slateText(0x24, 0x32, 0x40);    // text on panels
    const QColor button(0xD6, 0xDE, 0xE7);
    const QColor aqua(0x1F, 0xA9, 0xBF);         // focus, selection, slider handle accent

    QPalette p(button, slateLight);
    p.setColor(QPalette::Window, slateLight);
    p.setColor(QPalette::WindowText, slateText);
    p.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xFF));
    p.setColor(QPalette::AlternateBase, QColor(0xF2, 0xF5, 0xF8));
    p.setColor(QPalette::Text, QColor(0x10, 0x18, 0x20));
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, slateText);
    p.setColor(QPalette::BrightText, QColor(0xFF, 0xFF, 0xFF));
    p.setColor(QPalette::Light, QColor(0xFF, 0xFF, 0xFF));
    p.setColor(QPalette::Midlight, QColor(0xEE, 0xF2, 0xF6));
    p.setColor(QPalette::Mid, QColor(0xA8, 0xB5, 0xC2));
    p.setColor(QPalette::Dark, QColor(0x7B, 0x8A, 0x99));
    p.setColor(QPalette::Shadow, QColor(0x45, 0x52, 0x60));
    p.setColor(QPalette::Highlight, aqua);
    p.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
    p.setColor(QPalette::Link, aqua.darker(130));
    p.setColor(QPalette::ToolTipBase, QColor(0xF7, 0xFB, 0xFC));
    p.setColor(QPalette::ToolTipText, slateText);
    p.setColor(QPalette::PlaceholderText, QColor(0x80, 0x8C, 0x98));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x90, 0x9B, 0xA6));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x90, 0x9B, 0xA6));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x90, 0x9B, 0xA6));
    return p;
}

bool ApplyVisualStyle(QApplication& app)
{
    QStyle* base = QStyleFactory::create(QStringLiteral("Fusion"));
    if (base == nullptr) return false;
    app.setStyle(new ClassroomStyle(base));  // the application owns the style, the style its base
    app.setPalette(AquaLightSlatePalette());
    return true;
}

} // namespace galaxy
