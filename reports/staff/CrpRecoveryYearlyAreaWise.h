#pragma once

#include "reports/staff/StaffListReport.h"

namespace crewbook {

// The year's recovery month by month, one line per row of the work table:
// the area with its name, the area manager with his name, the twelve
// months and the year's total, each column totalled. The area-wise rows
// fill both; the staff-wise rows leave the area blank. The title the
// window sets is Urdu; parameter field 1 is the year.
//
// Data: AreaCode, AreaName, AMStaffID, AMName, jan .. dec, Total.
class CrpRecoveryYearlyAreaWise final : public StaffListReport {
public:
    CrpRecoveryYearlyAreaWise();
};

} // namespace crewbook
