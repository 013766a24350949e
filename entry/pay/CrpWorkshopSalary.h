#pragma once

#include "entry/pay/PayStatement.h"

namespace dealdesk {

// The pay statement of one mechanic and month. Its data is one row per
// line of the pay, as the printing window reads them: every
// WorkShopSalaryHeader column, the line's amount and partname (0 and empty
// for a pay without lines, which gives one row), and the mechanic's
// StaffName, Address, Fname and Designation. Parameter field 1 marks the
// copy ("1", "2").
class CrpWorkshopSalary : public PayStatement {
public:
    CrpWorkshopSalary();
};

} // namespace dealdesk
