#pragma once

#include <QString>
#include <exception>
#include <utility>

namespace ui {

// The one report of a trapped failure: a message box with the failure's
// description, the critical icon, one OK button and the title "Error occured".
void reportFailure(const QString& description);

// The description of the exception being handled (call inside a catch).
QString currentFailure();

// Runs an event handler's body; any failure is reported and the window goes
// on. Returns false when the body failed. Whatever the body opened with RAII
// (a transaction) is rolled back before the report, as the stack unwinds.
template <class F> bool guarded(F&& body) {
    try {
        std::forward<F>(body)();
        return true;
    } catch (...) {
        reportFailure(currentFailure());
        return false;
    }
}

} // namespace ui
