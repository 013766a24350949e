#pragma once

#include "reports/staff/StaffListReport.h"

namespace crewbook {

// The yearly sale and order reports, one definition for all six: per staff
// member, branch and product the units of each month of the year and of the
// whole year, each column totalled, under the firm's header, the Urdu title
// the window sets and the year (parameter field 1).
//
// Data: StaffID, StaffName, BranchCode, ProductName, jan .. dec, Total.
class CrpSaleYearly final : public StaffListReport {
public:
    CrpSaleYearly();
};

} // namespace crewbook
