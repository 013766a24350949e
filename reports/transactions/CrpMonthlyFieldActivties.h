#pragma once

#include "report/Report.h"

namespace tallybook {

// A month's field activities per day, area and staff member, with their
// totals, under the firm's header (in the report's fourth header section)
// and the Urdu title the window sets.
//
// Data: voucherdate, AreaCode, AreaName, StaffID, StaffName, Receipts (how
// many), Amount (received), Sales (accounts sold), SaleAmount (their total)
// and Debit (the debit vouchers' amount).
class CrpMonthlyFieldActivties final : public report::Report {
public:
    CrpMonthlyFieldActivties();
};

} // namespace tallybook
