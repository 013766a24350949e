#pragma once

#include "Guarded.h"

#include <QString>

namespace core {

// The one report of a failure trapped by an event handler: the failure's
// description in a message box with the critical icon, one OK button and the
// title "Error occured". It rolls nothing back and closes nothing.
void ShowError(const QString& description);

// Runs an event handler's body and reports any failure through ShowError.
using ui::guarded;

} // namespace core
