#pragma once

#include <QPointer>
#include <QWidget>

namespace core {

// Opens a new window of its own, modeless and without an owner; it deletes
// itself when the user closes it.
template <class Window, class Setup> Window* openNew(Setup&& setup) {
    auto* w = new Window(); // owns itself: WA_DeleteOnClose
    w->setAttribute(Qt::WA_DeleteOnClose);
    setup(*w);
    w->show();
    return w;
}

template <class Window> Window* openNew() {
    return openNew<Window>([](Window&) {});
}

// Shows the one shared window of a class, creating it on first use and again
// after the user closed it.
template <class Window> Window* showShared(QPointer<Window>& shared) {
    if (!shared) {
        shared = new Window(); // owns itself: WA_DeleteOnClose
        shared->setAttribute(Qt::WA_DeleteOnClose);
    }
    shared->show();
    shared->raise();
    shared->activateWindow();
    return shared;
}

} // namespace core
