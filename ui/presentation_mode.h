#pragma once
// "Ansicht → Präsentation (Vollbild)" for a projector: the window full screen, at the largest
// factor at which the whole layout with its menu bar fits the screen, in whole percent. Every
// factor is drawn at the screen's own pixels (widgets/screen_replay.h), as the fractional steps
// of the zoom menu are, so the factor need not be a step of it; presses keep their layout pixels
// and so measure exactly as at 100 %. The zoom chosen in the menu stays as it is and is shown
// again when the mode ends (F11 or Esc).

#include <QSize>

class QScreen;

namespace galaxy {

// The largest whole percentage at which `windowAt100` (the layout and the menu bar at 100 %)
// fits `screenPixels` (the whole screen, in physical pixels), never below 100 %: a screen
// smaller than the layout scrolls as at 100 %.
int PresentationPercent(QSize screenPixels, QSize windowAt100);

// The whole of `screen` in physical pixels, whatever factor is in force.
QSize ScreenPixels(const QScreen& screen);

} // namespace galaxy
