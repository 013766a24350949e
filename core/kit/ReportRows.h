#pragma once

#include "core/kit/CodeRow.h"

namespace core {

// The master rows as report windows narrow a report by them; a window adds
// where the focus goes and its own hooks.

// What leaving a report window's area box checks.
enum class AreaCheck {
    Always,     // every code, an empty box too: the search opens, so an area must be chosen
    WhenTyped,  // only a code typed over no name; an empty box passes
    UnlessEmpty // every code, even while its name is shown; an empty box passes
};

// An area of the user's branch (the search lists the same), checked on
// leaving as `check` says.
CodeRowDef reportAreaRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button,
                         AreaCheck check);

// A product: a code whose name is shown passes, and an unknown one does not
// hold the user: the search opens, and the focus moves on whatever it
// returns, the code as typed.
CodeRowDef reportProductRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button);

// Once F1 or the "..." button found a code, the focus goes to `next`.
void leadsTo(CodeRowDef& row, QWidget* next);

} // namespace core
