#pragma once

#include "report/Report.h"

namespace tallybook {

// The partnerships' monthly profit partner by partner (a group on
// AccountName with its totals) and in all, under the firm's header (in the
// report's fourth header section) and the Urdu title the window sets.
//
// Data: Per, Month, AreaCode, Income, Less, Expense, Profit, AccountName.
class CrpProfitPartnerWise final : public report::Report {
public:
    CrpProfitPartnerWise();
};

} // namespace tallybook
