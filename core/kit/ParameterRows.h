#pragma once

#include "core/kit/ControlLayout.h"

#include <QList>

namespace core {

// The columns of the report windows' parameter rows, right to left: the
// Urdu caption, the code box, the name box and the "..." button.
namespace rowParts {

inline constexpr int CaptionLeft = 10380;
inline constexpr int CodeLeft = 9000;
inline constexpr int NameLeft = 5400;
inline constexpr int DotsLeft = 4920;
// A row's date picker stands out to the left of the code column; the second
// picker of a period, with its own caption, likewise of the name column.
inline constexpr int DateLeft = CodeLeft - 540;
inline constexpr int SecondCaptionLeft = 6900;
inline constexpr int SecondDateLeft = NameLeft - 540;
inline constexpr int DateWidth = 1800;

ControlDef caption(const char* keys, const char16_t* word, int top);
ControlDef code(inkfield::Txt** slot, const char* name, int top, int tabIndex, int masked = 0);
// Disabled: it shows the name a lookup found.
ControlDef named(inkfield::UTxt** slot, const char* name, int top);
ControlDef dots(QPushButton** slot, const char* name, int top);
// An Urdu text the user types (a city, an address): from the name column
// to the code box's right edge.
ControlDef text(inkfield::UTxt** slot, const char* name, int top, int tabIndex);

} // namespace rowParts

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

// Where the date pickers stand beside the rows.
inline constexpr int ParameterCodeLeft = rowParts::CodeLeft;
inline constexpr int ParameterNameLeft = rowParts::NameLeft;
inline constexpr int ParameterRowHeight = 480;

// The controls of `rows`, one below the other from `top`, `step` twips
// apart, the code boxes in tab order from `firstTab`; every code box is
// coloured as required.
QList<ControlDef> parameterRows(const QList<ParameterRow>& rows, int top, int firstTab,
                                int step = ParameterRowHeight);

// The row of `rows` named `name`, for what a window sets beyond the kit's
// rows (a mask, a box that need not be filled). A name the table lacks is a
// fault of the window and throws std::logic_error.
ControlDef& rowNamed(QList<ControlDef>& rows, const char* name);

} // namespace core
