#pragma once

#include "core/kit/ControlLayout.h"

namespace tallybook {

// The columns of the report windows' parameter rows, right to left: the
// Urdu caption, the code box, the name box and the "..." button.
namespace rowParts {

inline constexpr int CaptionLeft = 10380;
inline constexpr int CodeLeft = 9000;
inline constexpr int NameLeft = 5400;
inline constexpr int DotsLeft = 4920;

core::ControlDef caption(const char* keys, const char16_t* word, int top);
core::ControlDef code(inkfield::Txt** slot, const char* name, int top, int tabIndex);
// Disabled: it shows the name a lookup found.
core::ControlDef named(inkfield::UTxt** slot, const char* name, int top);
core::ControlDef dots(QPushButton** slot, const char* name, int top);

} // namespace rowParts

} // namespace tallybook
