#pragma once
// "Hilfe → Wie das Programm misst": a window of its own that says how a measurement is made,
// beyond the main info box's short text: the sum over the stars beyond 0,444 kpc, why the near
// stars are left out, the density correction K and what the two do to the speeds, with the
// figures of the start disc.

#include <QString>

class QWidget;

namespace galaxy {

// The page's text, HTML.
QString MeasuringHelpText();

// Shows the page beside `parent`, not modal, so that a class can read it while measuring; a
// second call brings the open page to the front.
void ShowMeasuringHelp(QWidget* parent);

} // namespace galaxy
