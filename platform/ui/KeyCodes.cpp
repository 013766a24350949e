#include "ui/KeyCodes.h"

#include <QKeyEvent>

namespace ui {

int keyCode(int k) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return k; // Qt's letter keys share the codes 65-90
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return Key::F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace:
        return Key::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Return;
    case Qt::Key_Shift:
        return Key::Shift;
    case Qt::Key_Control:
        return Key::Control;
    case Qt::Key_Alt:
        return Key::Menu;
    case Qt::Key_Escape:
        return Key::Escape;
    case Qt::Key_Space:
        return Key::Space;
    case Qt::Key_PageUp:
        return Key::PageUp;
    case Qt::Key_PageDown:
        return Key::PageDown;
    case Qt::Key_End:
        return Key::End;
    case Qt::Key_Home:
        return Key::Home;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Down:
        return Key::Down;
    case Qt::Key_Insert:
        return Key::Insert;
    case Qt::Key_Delete:
        return Key::Delete;
    default:
        return 0;
    }
}

int keyCode(const QKeyEvent* event) {
    return event ? keyCode(event->key()) : 0;
}

Qt::Key qtKey(int code) {
    if ((code >= 65 && code <= 90) || (code >= 48 && code <= 57))
        return Qt::Key(code);
    if (code >= Key::F1 && code <= Key::F1 + 23)
        return Qt::Key(Qt::Key_F1 + (code - Key::F1));
    switch (code) {
    case Key::Back:
        return Qt::Key_Backspace;
    case Key::Tab:
        return Qt::Key_Tab;
    case Key::Return:
        return Qt::Key_Return;
    case Key::Escape:
        return Qt::Key_Escape;
    case Key::Space:
        return Qt::Key_Space;
    case Key::PageUp:
        return Qt::Key_PageUp;
    case Key::PageDown:
        return Qt::Key_PageDown;
    case Key::End:
        return Qt::Key_End;
    case Key::Home:
        return Qt::Key_Home;
    case Key::Left:
        return Qt::Key_Left;
    case Key::Up:
        return Qt::Key_Up;
    case Key::Right:
        return Qt::Key_Right;
    case Key::Down:
        return Qt::Key_Down;
    case Key::Insert:
        return Qt::Key_Insert;
    case Key::Delete:
        return Qt::Key_Delete;
    default:
        return Qt::Key_unknown;
    }
}

int shiftMask(Qt::KeyboardModifiers m) {
    int mask = 0;
    if (m & Qt::ShiftModifier)
        mask |= ShiftMask::Shift;
    if (m & Qt::ControlModifier)
        mask |= ShiftMask::Ctrl;
    if (m & Qt::AltModifier)
        mask |= ShiftMask::Alt;
    return mask;
}

int keyAscii(const QKeyEvent* event) {
    if (!event)
        return 0;
    const int k = event->key();
    if (k == Qt::Key_Backspace)
        return 8;
    if (k == Qt::Key_Return || k == Qt::Key_Enter)
        return 13;
    if (k == Qt::Key_Escape)
        return 27;
    if (k == Qt::Key_Tab)
        return 9;
    const auto mods = event->modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && k >= Qt::Key_A &&
        k <= Qt::Key_Z)
        return k - Qt::Key_A + 1;
    const QString text = event->text();
    if (text.size() != 1)
        return 0;
    const char16_t c = text.at(0).unicode();
    if (c < 32 && c != 0)
        return c;
    if (c >= 32 && c <= 255 && c != 127)
        return c;
    return 0;
}

} // namespace ui
