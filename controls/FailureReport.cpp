#include "controls/FailureReport.h"

#include "ui/Guarded.h"

namespace inkfield {

namespace {
FailureHandler& handler() {
    static FailureHandler h;
    return h;
}
} // namespace

void SetFailureHandler(FailureHandler h) {
    handler() = std::move(h);
}

void ReportFailure(const QString& description) {
    if (handler())
        handler()(description);
    else
        ui::reportFailure(description);
}

QString detail::currentFailureText() {
    return ui::currentFailure();
}

} // namespace inkfield
