#pragma once

#include "controls/InkfieldExport.h"

#include <QString>
#include <functional>

namespace inkfield {

// Steps that the toolkit starts (a typed key, a focus change, the box being
// shown) have no caller to hand a failure back to; the controls report it
// here instead and go on. The host process sets its own error report (the
// one its windows use); without one a critical message box titled
// "Error occured" shows the description.
using FailureHandler = std::function<void(const QString& description)>;

// An empty handler restores the default.
INKFIELD_EXPORT void SetFailureHandler(FailureHandler handler);
INKFIELD_EXPORT void ReportFailure(const QString& description);

namespace detail {
INKFIELD_EXPORT QString currentFailureText();
}

// Runs a step; a failure is reported and false returned.
template <class F> bool RunReported(F&& step) {
    try {
        std::forward<F>(step)();
        return true;
    } catch (...) {
        ReportFailure(detail::currentFailureText());
        return false;
    }
}

} // namespace inkfield
