#pragma once
// What the window shows in each of its states, written once. The handlers change the state in
// their documented order and call TForm1::ShowWindowState() wherever a step changes what is
// shown; nothing else shows or hides these controls.
//
// | control                                   | 3D mode                    | measuring mode                          |
// |-------------------------------------------|----------------------------|-----------------------------------------|
// | ScrollBar1, ScrollBar2 (rotation sliders) | shown, unless the main     | hidden                                  |
// |                                           | info box is open           |                                         |
// | Button3 ("0", resets the rotation)        | shown                      | hidden                                  |
// | Panel1 (the table), Button7 (clear)       | hidden                     | shown                                   |
// | Panel6 (the rotation chart)               | hidden                     | shown                                   |
// | Memo1 (the hint)                          | hidden                     | until the first press, again on a clear |
// | Panel4 (the fitting panel)                | hidden                     | from "Kurvenanpassung" to a clear       |
// | PaintBox1 taking the keyboard focus, and  | no                         | yes, unless the fitting panel covers it |
// | its probe cross while it has the focus    |                            |                                         |
//
// The last two follow their flags in either mode: entering the 3D mode clears both, entering
// the measuring mode runs a clear.
//
// The main info box itself (Panel2) is opened and closed by "INFO" and "Infobox schließen"; it
// counts as open from the window's first activation, so the sliders that start-up shows are
// hidden only then.

namespace galaxy {

// Top edge of the highlight Shape7 behind the selected mode's radio button.
inline constexpr int kHighlightTop3D = 16;
inline constexpr int kHighlightTopMeasuring = 44;

struct WindowState {
    bool show3D = true;
    bool infoBoxOpen = false;
    bool hintShown = false;
    bool fittingPanelOpen = false;
};

struct ShownControls {
    bool rotationSliders = false;
    bool resetButton = false;
    bool table = false;
    bool rotationChart = false;
    bool hint = false;
    bool fittingPanel = false;
    bool keyboardProbe = false;
};

constexpr ShownControls ShownIn(const WindowState& s)
{
    return {.rotationSliders = s.show3D && !s.infoBoxOpen,
            .resetButton = s.show3D,
            .table = !s.show3D,
            .rotationChart = !s.show3D,
            .hint = s.hintShown,
            .fittingPanel = s.fittingPanelOpen,
            .keyboardProbe = !s.show3D && !s.fittingPanelOpen};
}

} // namespace galaxy
