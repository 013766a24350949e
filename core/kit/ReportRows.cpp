#include "core/kit/ReportRows.h"

#include "core/kit/MasterRows.h"

namespace core {

CodeRowDef reportAreaRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button,
                         AreaCheck check) {
    CodeRowDef def = areaRow(code, name, button, AreaLimit::UsersBranch);
    switch (check) {
    case AreaCheck::Always:
        def.empty = EmptyCode::OpensSearch;
        break;
    case AreaCheck::WhenTyped:
        def.passesWhenNamed = true;
        break;
    case AreaCheck::UnlessEmpty:
        break;
    }
    return def;
}

CodeRowDef reportProductRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button) {
    CodeRowDef def = productRow(code, name, button);
    def.passesWhenNamed = true;
    def.missed = [](bool& cancel) { cancel = false; };
    return def;
}

void leadsTo(CodeRowDef& row, QWidget* next) {
    row.afterF1 = [next] { return next; };
    row.afterButton = row.afterF1;
}

} // namespace core
