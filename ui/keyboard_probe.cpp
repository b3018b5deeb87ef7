#include "ui/keyboard_probe.h"

#include <algorithm>

#include "views/view_geometry.h"

namespace galaxy {

QPoint KeyboardProbeStep(int key, Qt::KeyboardModifiers modifiers)
{
    const int length = (modifiers & Qt::ShiftModifier) ? 10 : 1;
    switch (key) {
    case Qt::Key_Left: return {-length, 0};
    case Qt::Key_Right: return {length, 0};
    case Qt::Key_Up: return {0, -length};
    case Qt::Key_Down: return {0, length};
    default: return {};
    }
}

bool MeasuresAtCross(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

QPoint ClampedToView(QPoint pixel)
{
    return {std::clamp(pixel.x(), 0, kViewWidth - 1), std::clamp(pixel.y(), 0, kViewHeight - 1)};
}

} // namespace galaxy
