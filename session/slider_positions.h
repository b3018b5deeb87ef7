#pragma once
// Where the window's six sliders stand, and where the layout starts them. The one place of the
// start positions: the layout, the lesson and the session file all take them from here.

namespace galaxy {

struct SliderPositions {
    int rotationVertical = 20;    // ScrollBar1, -kRotationLimit..kRotationLimit
    int rotationHorizontal = 18;  // ScrollBar2, the same range
    int density = 130;            // ScrollBar3 "Anfangsdichte", 0..kMaxDensityPosition (1.30 kg/m²)
    int scaleLength = 330;        // ScrollBar4, kMinScaleLengthPosition..kMaxScaleLengthPosition
                                  // (3.30 kpc)
    int curveDensity = 34;        // ScrollBar6, 0..kMaxCurveDensityPosition
    int curveScale = 300;         // ScrollBar5, 0..kMaxCurveScalePosition
    friend bool operator==(const SliderPositions&, const SliderPositions&) = default;
};

inline constexpr SliderPositions kSliderStart{};

} // namespace galaxy
