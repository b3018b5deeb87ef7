#pragma once
// "Aqua Light Slate": the program's own light look, slate greys with aqua accents, applied to
// the whole application before the window exists. It paints frames, buttons, sliders, edit
// boxes, the grid, panel backgrounds and the text of the controls. Shapes, pictures and drawing
// surfaces keep their own colours. Over Fusion it draws a dark ring round the control with
// the keyboard focus and dark slider thumbs, both easy to see on a classroom projector.

class QApplication;
class QPalette;

namespace galaxy {

// The palette of the look; exposed so that tests and controls agree on its colours.
QPalette AquaLightSlatePalette();

// Applies the look. Returns false when the base style is not available; the caller then reports
// the failure and the program goes on in Qt's default look.
bool ApplyVisualStyle(QApplication& app);

} // namespace galaxy
