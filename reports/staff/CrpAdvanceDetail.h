#pragma once

#include "reports/staff/StaffListReport.h"

namespace crewbook {

// One staff member's advances paid and repaid, one row a movement by date,
// with their totals.
//
// Data: staffid, Date, GPFundRec (repaid), GpFundPaid (paid), Name, FName,
// Designation.
class CrpAdvanceDetail final : public StaffListReport {
public:
    CrpAdvanceDetail();
};

} // namespace crewbook
