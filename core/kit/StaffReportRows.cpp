#include "core/kit/StaffReportRows.h"

#include "controls/Txt.h"
#include "core/kit/MasterRows.h"

namespace core {

CodeRowDef staffReportStaffRow(StaffBoxRule rule, inkfield::Txt* code, inkfield::UTxt* name,
                               QPushButton* button) {
    CodeRowDef def = staffOfUsersBranchRow(StaffKind::Any, code, name, button);
    def.looksUpEmpty = true;
    def.emptiedWhenMissing = {code};
    def.empty = rule == StaffBoxRule::OneMember ? EmptyCode::OpensSearch : EmptyCode::Passes;
    return def;
}

CodeRowDef staffReportAreaRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button) {
    return areaRow(code, name, button, AreaLimit::UsersBranch);
}

CodeRowDef staffReportBranchRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button) {
    CodeRowDef def = branchRow(code, name, button);
    def.emptiedWhenMissing = {code};
    return def;
}

CodeRowDef staffReportProductRow(inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button) {
    CodeRowDef def = productRow(code, name, button);
    def.passesWhenNamed = true;
    def.missed = [](bool& cancel) { cancel = false; };
    return def;
}

} // namespace core
