#pragma once

#include "reports/staff/StaffListReport.h"

namespace crewbook {

// The cheque total of each staff member over the period, with the grand
// total, under the firm's header and the title the window sets.
//
// Data: staffid, Amount, Name, FName, Designation.
class CrpChequeSummary final : public StaffListReport {
public:
    CrpChequeSummary();
};

} // namespace crewbook
