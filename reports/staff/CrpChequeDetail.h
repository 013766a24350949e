#pragma once

#include "reports/staff/StaffListReport.h"

namespace crewbook {

// The cheques of one staff member by date, with their total, under the
// firm's header.
//
// Data: the columns of cheque (staffid, ChequeDate, amount, BranchCode and
// any further ones), then Name, FName, Designation.
class CrpChequeDetail final : public StaffListReport {
public:
    CrpChequeDetail();
};

} // namespace crewbook
