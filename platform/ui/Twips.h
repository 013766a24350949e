#pragma once

// Window and control geometry is given in twips (1/1440 inch). The windows
// were laid out at 15 twips a pixel, so that is the fixed conversion.
namespace ui {

inline constexpr int TwipsPerPixel = 15;

constexpr int px(int twips) {
    return twips / TwipsPerPixel;
}
constexpr int twips(int pixels) {
    return pixels * TwipsPerPixel;
}

} // namespace ui
