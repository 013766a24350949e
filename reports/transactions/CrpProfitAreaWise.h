#pragma once

#include "report/Report.h"

namespace tallybook {

// The partnerships' monthly profit area by area (a group on AreaCode with its
// totals) and in all, under the firm's header (in the report's fourth header
// section) and the Urdu title the window sets.
//
// Data: Per, Month, AreaCode, Income, Less, Expense, Profit, AccountName.
class CrpProfitAreaWise final : public report::Report {
public:
    CrpProfitAreaWise();
};

} // namespace tallybook
