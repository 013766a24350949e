#pragma once

#include <QGuiApplication>

namespace ui {

// Shows the wait cursor for the lifetime of the object; every way out of the
// scope, exceptions included, restores the cursor.
class Hourglass {
public:
    Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

} // namespace ui
