#pragma once
// Window, control and column sizes are laid out in twips (1/1440 inch).

namespace tavrock {

// 15 twips are one logical pixel (96 dpi); Qt scales for high DPI. Rounded
// to the nearest pixel.
constexpr int TwipsToPixels(int twips) { return (twips + 7) / 15; }

}  // namespace tavrock
