#include "platform/visual_style.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace galaxy {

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
    app.setStyle(base);  // the application takes ownership
    app.setPalette(AquaLightSlatePalette());
    return true;
}

} // namespace galaxy
