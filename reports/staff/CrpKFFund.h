#pragma once

#include "reports/staff/StaffListReport.h"

namespace crewbook {

// The KF fund list of a month: each deduction with the staff member's name,
// address and designation, and the month's total. Wide enough for the
// address: the window prints it landscape.
//
// Data: staffid, name, address, Designation, KfFund.
class CrpKFFund final : public StaffListReport {
public:
    CrpKFFund();
};

} // namespace crewbook
