#pragma once
// What a screen reader says for the window's controls. Most captions were written for the eye
// ("0", "INFO", a caption hyphenated over three lines, an English "Clipboard"), sliders and
// value boxes have none at all, and pictures carry their text only as pixels: each control a
// reader can reach gets a name in the run's language, and a description where the name alone does not say
// what the control does.

namespace galaxy {

class TForm1;

// Names every control of the window. Calling it again changes nothing.
void NameForScreenReaders(TForm1& form);

} // namespace galaxy
