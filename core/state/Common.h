#pragma once

#include "ui/Guarded.h"

#include <QString>
#include <utility>

namespace core {

// The one report of a failure trapped by an event handler: the failure's
// description in a message box with the critical icon, one OK button and the
// title "Error occured". It rolls nothing back and closes nothing.
void ShowError(const QString& description);

// Runs an event handler's body and reports any failure through ShowError.
// Whatever the body opened with RAII (a transaction) is rolled back first,
// as the stack unwinds.
template <class F> bool guarded(F&& body) {
    try {
        std::forward<F>(body)();
        return true;
    } catch (...) {
        ShowError(ui::currentFailure());
        return false;
    }
}

// The same for a handler that hands back a result (a lookup's "found"): the
// body's result, or `fallback` after the failure was reported.
template <class T, class F> T guardedOr(T fallback, F&& body) {
    try {
        return std::forward<F>(body)();
    } catch (...) {
        ShowError(ui::currentFailure());
        return fallback;
    }
}

} // namespace core
