#include "core/state/Common.h"

#include "controls/FailureReport.h"

namespace core {

namespace {
// The text boxes live in a library of their own; their failures are
// reported the way this library reports its windows' failures.
const bool controlsReportHere = [] {
    inkfield::SetFailureHandler([](const QString& description) { ShowError(description); });
    return true;
}();
} // namespace

void ShowError(const QString& description) {
    (void)controlsReportHere;
    ui::reportFailure(description);
}

} // namespace core
