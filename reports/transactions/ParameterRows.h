#pragma once

#include "core/kit/ControlLayout.h"

#include <QList>

namespace tallybook {

// One parameter row of a report window as the user sees it: the Urdu caption
// at the right, the code box, the read-only name box and the "..." button.
struct ParameterRow {
    const char* keys;
    const char16_t* word;
    inkfield::Txt** code;
    const char* codeName;
    inkfield::UTxt** name;
    const char* nameName;
    QPushButton** button;
    const char* buttonName;
};

// The controls of `rows`, one below the other from `top`, the code boxes in
// tab order from `firstTab`; every code box is coloured as required.
QList<core::ControlDef> parameterRows(const QList<ParameterRow>& rows, int top, int firstTab);

// Where the date pickers stand beside the rows.
inline constexpr int ParameterCodeLeft = 9000;
inline constexpr int ParameterNameLeft = 5400;
inline constexpr int ParameterRowHeight = 480;

} // namespace tallybook
