#include "reports/transactions/ParameterRows.h"

namespace tallybook::rowParts {

using K = core::ControlKind;

core::ControlDef caption(const char* keys, const char16_t* word, int top) {
    return {
        .kind = K::UrduLabel, .caption = keys, .word = word, .at = {CaptionLeft, top, 1260, 420}};
}

core::ControlDef code(inkfield::Txt** slot, const char* name, int top, int tabIndex) {
    return {.kind = K::Txt,
            .slot = slot,
            .name = name,
            .at = {CodeLeft, top, 1260},
            .tabIndex = tabIndex};
}

core::ControlDef named(inkfield::UTxt** slot, const char* name, int top) {
    return {
        .kind = K::UTxt, .slot = slot, .name = name, .at = {NameLeft, top, 3480}, .disabled = true};
}

core::ControlDef dots(QPushButton** slot, const char* name, int top) {
    return {.kind = K::Dots, .slot = slot, .name = name, .at = {DotsLeft, top, 420}};
}

} // namespace tallybook::rowParts
