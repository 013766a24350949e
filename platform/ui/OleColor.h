#pragma once

#include <QColor>
#include <cstdint>

// Colours are stored as 32-bit numbers: 0x00BBGGRR (red in the low byte), or
// 0x80000000 plus a system colour index, which follows the palette.
namespace ui {

enum class SystemColor : std::uint32_t {
    ScrollBars = 0,
    Desktop = 1,
    ActiveTitleBar = 2,
    InactiveTitleBar = 3,
    MenuBar = 4,
    WindowBackground = 5,
    WindowFrame = 6,
    MenuText = 7,
    WindowText = 8,
    TitleBarText = 9,
    ActiveBorder = 10,
    InactiveBorder = 11,
    ApplicationWorkspace = 12,
    Highlight = 13,
    HighlightText = 14,
    ButtonFace = 15,
    ButtonShadow = 16,
    GrayText = 17,
    ButtonText = 18,
    InactiveCaptionText = 19,
    ButtonHighlight = 20,
    InfoText = 23,
    InfoBackground = 24,
};

inline constexpr std::uint32_t SystemColorFlag = 0x80000000u;

constexpr std::uint32_t systemColor(SystemColor c) {
    return SystemColorFlag | static_cast<std::uint32_t>(c);
}

constexpr std::uint32_t rgbColor(int r, int g, int b) {
    return static_cast<std::uint32_t>(r & 0xFF) | (static_cast<std::uint32_t>(g & 0xFF) << 8) |
           (static_cast<std::uint32_t>(b & 0xFF) << 16);
}

constexpr bool isSystemColor(std::uint32_t c) {
    return (c & SystemColorFlag) != 0;
}

// The colour a number stands for; system colours are read from the
// application palette at the time of the call.
QColor toQColor(std::uint32_t oleColor);

// The 0x00BBGGRR number of a concrete colour.
std::uint32_t fromQColor(const QColor& color);

} // namespace ui
