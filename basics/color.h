#pragma once
// Colours as the program names them: 0x00BBGGRR numbers (red in the lowest byte), and their
// conversion to the 0xAARRGGBB pixel values of a 32-bit QImage (the QRgb layout). Qt-free, so
// the core may name colours too; QColor conversion lives with the canvas (widgets/canvas.h).

#include <cstdint>

namespace galaxy {

// 0x00BBGGRR. The top byte is ignored wherever a colour is drawn.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clYellow = 0x0000FFFF;
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clBlue = 0x00FF0000;
inline constexpr TColor clSilver = 0x00C0C0C0;
inline constexpr TColor clCubeGrey = 0x00646464; // red = green = blue = 100

// What a pixel read outside a surface returns (the platform's "invalid colour", -1).
inline constexpr TColor kInvalidColor = 0xFFFFFFFF;

// The opaque pixel value 0xFFRRGGBB of a colour; the same number as Qt's QRgb.
constexpr std::uint32_t ToQRgb(TColor c)
{
    return 0xFF000000u | ((c & 0x000000FFu) << 16) | (c & 0x0000FF00u) | ((c >> 16) & 0x000000FFu);
}

// The colour of a 0xAARRGGBB pixel value; alpha is dropped.
constexpr TColor FromQRgb(std::uint32_t rgb)
{
    return ((rgb & 0x00FF0000u) >> 16) | (rgb & 0x0000FF00u) | ((rgb & 0x000000FFu) << 16);
}

} // namespace galaxy
