#include "core/kit/ParameterRows.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace core {

namespace rowParts {

using K = ControlKind;

ControlDef caption(const char* keys, const char16_t* word, int top) {
    return {
        .kind = K::UrduLabel, .caption = keys, .word = word, .at = {CaptionLeft, top, 1260, 420}};
}

ControlDef code(inkfield::Txt** slot, const char* name, int top, int tabIndex, int masked) {
    return {.kind = K::Txt,
            .slot = slot,
            .name = name,
            .at = {CodeLeft, top, 1260},
            .tabIndex = tabIndex,
            .masked = masked};
}

ControlDef named(inkfield::UTxt** slot, const char* name, int top) {
    return {
        .kind = K::UTxt, .slot = slot, .name = name, .at = {NameLeft, top, 3480}, .disabled = true};
}

ControlDef dots(QPushButton** slot, const char* name, int top) {
    return {.kind = K::Dots, .slot = slot, .name = name, .at = {DotsLeft, top, 420}};
}

ControlDef text(inkfield::UTxt** slot, const char* name, int top, int tabIndex) {
    return {.kind = K::UTxt,
            .slot = slot,
            .name = name,
            .at = {NameLeft, top, 4860},
            .tabIndex = tabIndex};
}

} // namespace rowParts

QList<ControlDef> parameterRows(const QList<ParameterRow>& rows, int top, int firstTab, int step) {
    QList<ControlDef> defs;
    int tab = firstTab;
    for (const ParameterRow& row : rows) {
        ControlDef code = rowParts::code(row.code, row.codeName, top, tab++);
        code.required = true;
        defs << rowParts::caption(row.keys, row.word, top) << code
             << rowParts::named(row.name, row.nameName, top)
             << rowParts::dots(row.button, row.buttonName, top);
        top += step;
    }
    return defs;
}

ControlDef& rowNamed(QList<ControlDef>& rows, const char* name) {
    for (ControlDef& row : rows) {
        if (std::strcmp(row.name, name) == 0)
            return row;
    }
    throw std::logic_error(std::string("The window's controls have no row named ") + name);
}

} // namespace core
