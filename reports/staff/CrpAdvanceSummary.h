#pragma once

#include "reports/staff/StaffListReport.h"

namespace crewbook {

// Per staff member: the advances paid before the month, in the month, and
// all repaid through pay, with their totals.
//
// Data: StaffID, PrevGPFund, CurrentGPFund, PaidGPFund, Name, FName,
// Designation.
class CrpAdvanceSummary final : public StaffListReport {
public:
    CrpAdvanceSummary();
};

} // namespace crewbook
