#pragma once

#include "reports/staff/StaffListReport.h"

namespace crewbook {

// A staff member's sales in a period per area and product: the accounts,
// the units and their amount, each totalled. Parameter field 1 is the
// period.
//
// Data: StaffID, StaffName, AreaCode, AreaName, ProductName, Accounts, Qty,
// Amount.
class CrpSaleStaffSummary final : public StaffListReport {
public:
    CrpSaleStaffSummary();
};

} // namespace crewbook
