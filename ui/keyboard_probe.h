#pragma once
// Measuring without a mouse: which keys move the probe cross over the face-on view and which
// measure where it stands.

#include <QPoint>

namespace galaxy {

// The step of an arrow key: one pixel, ten with Shift; (0, 0) for any other key.
QPoint KeyboardProbeStep(int key, Qt::KeyboardModifiers modifiers);

// Enter (either key) and Space measure at the cross, as a press on its pixel does.
bool MeasuresAtCross(int key);

// The nearest pixel of the face-on view.
QPoint ClampedToView(QPoint pixel);

} // namespace galaxy
