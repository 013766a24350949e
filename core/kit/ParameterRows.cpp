#include "core/kit/ParameterRows.h"

namespace core {

namespace rowParts {

using K = ControlKind;

ControlDef caption(const char* keys, const char16_t* word, int top) {
    return {
        .kind = K::UrduLabel, .caption = keys, .word = word, .at = {CaptionLeft, top, 1260, 420}};
}

ControlDef code(inkfield::Txt** slot, const char* name, int top, int tabIndex) {
    return {.kind = K::Txt,
            .slot = slot,
            .name = name,
            .at = {CodeLeft, top, 1260},
            .tabIndex = tabIndex};
}

ControlDef named(inkfield::UTxt** slot, const char* name, int top) {
    return {
        .kind = K::UTxt, .slot = slot, .name = name, .at = {NameLeft, top, 3480}, .disabled = true};
}

ControlDef dots(QPushButton** slot, const char* name, int top) {
    return {.kind = K::Dots, .slot = slot, .name = name, .at = {DotsLeft, top, 420}};
}

} // namespace rowParts

QList<ControlDef> parameterRows(const QList<ParameterRow>& rows, int top, int firstTab) {
    QList<ControlDef> defs;
    int tab = firstTab;
    for (const ParameterRow& row : rows) {
        ControlDef code = rowParts::code(row.code, row.codeName, top, tab++);
        code.required = true;
        defs << rowParts::caption(row.keys, row.word, top) << code
             << rowParts::named(row.name, row.nameName, top)
             << rowParts::dots(row.button, row.buttonName, top);
        top += ParameterRowHeight;
    }
    return defs;
}

} // namespace core
