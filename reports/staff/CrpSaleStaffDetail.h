#pragma once

#include "reports/staff/StaffListReport.h"

namespace crewbook {

// A staff member's sales in a period, one line per product sold: the sale
// date, the account's area, card and customer, the product, the units and
// their amount, the units and amounts totalled. Parameter field 1 is the
// period.
//
// Data: StaffID, StaffName, SaleDate, AreaCode, CardNo, Name, FName,
// ProductName, Qty, Amount.
class CrpSaleStaffDetail final : public StaffListReport {
public:
    CrpSaleStaffDetail();
};

} // namespace crewbook
