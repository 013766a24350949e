#pragma once

#include "report/Report.h"

namespace tallybook {

// The cash handed in per day, area and staff member beside the same day one
// month earlier, with their totals, under the firm's header (in the report's
// fourth header section) and the Urdu title the window sets.
//
// Data: CashDate, AreaCode, StaffName, Amount, Previous.
class CrpMonthlyAreaCash final : public report::Report {
public:
    CrpMonthlyAreaCash();
};

} // namespace tallybook
