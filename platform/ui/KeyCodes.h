#pragma once

#include <Qt>

class QKeyEvent;

// The key and character codes that the windows' key handlers work with:
// virtual key codes (Enter 13, F1 112, letters 65-90, ...) with a shift mask,
// and 8-bit character codes (KeyAscii) for typed characters.
namespace ui {

namespace Key {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Menu = 18;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;
inline constexpr int F5 = 116;
inline constexpr int F12 = 123;
} // namespace Key

namespace ShiftMask {
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
} // namespace ShiftMask

// The virtual key code of a key event; 0 for keys without one.
int keyCode(const QKeyEvent* event);
int keyCode(int qtKey);

// The Qt key for a virtual key code (for synthesising key events).
Qt::Key qtKey(int keyCode);

int shiftMask(Qt::KeyboardModifiers modifiers);

// The 8-bit character code a key event types, or 0 when it types none:
// Backspace 8, Enter 13, Esc 27, Ctrl+letter 1-26, printable characters up to
// 255 as their Latin-1 code.
int keyAscii(const QKeyEvent* event);

} // namespace ui
