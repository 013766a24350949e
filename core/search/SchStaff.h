#pragma once

#include "core/search/CodeNameSearch.h"

namespace core {

// Which staff the asking window offers.
enum class StaffKind {
    Any,          // receiving staff
    FieldWorkers, // area managers, secretaries, drivers
    NotMechanics, // checking managers, workers, field staff pay
    Mechanics,    // the workshop windows
    Franchisers
};

// The one condition on Staff of each kind, null for Any: what the search
// lists and what a staff code row takes are the same staff.
const char* staffKindCondition(StaffKind kind);

// The staff condition an asking window hands the staff search: one of a
// fixed list of conditions, never text of the caller's.
struct StaffCondition {
    StaffKind kind = StaffKind::Any;
    // The report libraries limit some lists to the user's branch: the user's
    // branch code here; empty or "0" lists every branch.
    QString branchCode = {};
};

// The staff search: staff with their branch (staff without a matching
// branch are not listed), narrowed by the asking window's condition and by
// the name box, which reloads the list.
class SchStaff final : public CodeNameSearch {
    Q_OBJECT
public:
    SchStaff();
    static SchStaff& instance() { return SearchWindow::instance<SchStaff>(); }

    StaffCondition ParaInStr;
    // The chosen staff member's ID. Empty when nothing was chosen.
    QString ParaOutStaffID;

protected:
    void Form_Load() override;
    void takeRow() override;
    void clearOutputs() override;
    void TxtName_Change() override;

private:
    void LoadList();
};

} // namespace core
