#include "reports/transactions/ParameterRows.h"

namespace tallybook {

QList<core::ControlDef> parameterRows(const QList<ParameterRow>& rows, int top, int firstTab) {
    using K = core::ControlKind;
    QList<core::ControlDef> defs;
    int tab = firstTab;
    for (const ParameterRow& row : rows) {
        defs << core::ControlDef{.kind = K::UrduLabel,
                                 .caption = row.keys,
                                 .word = row.word,
                                 .at = {10380, top, 1260, 420}}
             << core::ControlDef{.kind = K::Txt,
                                 .slot = row.code,
                                 .name = row.codeName,
                                 .at = {ParameterCodeLeft, top, 1260},
                                 .tabIndex = tab++,
                                 .required = true}
             << core::ControlDef{.kind = K::UTxt,
                                 .slot = row.name,
                                 .name = row.nameName,
                                 .at = {ParameterNameLeft, top, 3480},
                                 .disabled = true}
             << core::ControlDef{.kind = K::Dots,
                                 .slot = row.button,
                                 .name = row.buttonName,
                                 .at = {4920, top, 420}};
        top += ParameterRowHeight;
    }
    return defs;
}

} // namespace tallybook
