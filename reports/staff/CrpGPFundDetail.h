#pragma once

#include "reports/staff/StaffListReport.h"

namespace crewbook {

// One staff member's GP fund movements by date, under the firm's header,
// with the totals kept back and paid out.
//
// Data: staffid, Date, GpFundRec, GPFundPaid, Name, FName, Designation.
class CrpGPFundDetail final : public StaffListReport {
public:
    CrpGPFundDetail();
};

} // namespace crewbook
