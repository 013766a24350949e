#pragma once

#include "reports/staff/StaffListReport.h"

namespace crewbook {

// Each staff member's GP fund: kept back before the month, kept back in the
// month and paid out, under the firm's header and the title the window
// sets, with the totals.
//
// Data: staffid, PrevGPFund, CurrentGPFund, Name, FName, Designation,
// PaidGPFund.
class CrpGPFundSummary final : public StaffListReport {
public:
    CrpGPFundSummary();
};

} // namespace crewbook
