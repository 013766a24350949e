#pragma once

#include "ui/Guarded.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QObject>

namespace tools {

// Places a control by the twips of its window's layout.
template <class W> W* place(W* w, int left, int top, int width, int height) {
    w->setGeometry(ui::px(left), ui::px(top), ui::px(width), ui::px(height));
    return w;
}

inline QLabel* label(QWidget* parent, const QString& text, int left, int top, int width,
                     int height) {
    return place(new QLabel(text, parent), left, top, width, height);
}

// Runs a window's event handler on a signal, under the one error report: a
// failure is shown and the window goes on.
template <class Sender, class Signal, class Window>
void onEvent(Sender* sender, Signal signal, Window* window, void (Window::*handler)()) {
    QObject::connect(sender, signal, window,
                     [window, handler] { ui::guarded([&] { (window->*handler)(); }); });
}

} // namespace tools
