#pragma once

#include "report/Report.h"

namespace tallybook {

// The accounts closed within a period, printed across the page, under the
// firm's header.
//
// Data, one row per closed account: InsCustomerID, AreaCode, AreaName,
// CardNo, Name, FName, PAddress, Product, SaleDate, TotalAmount and ClearDate
// (the day the account was closed).
class CrpClosedCustomer final : public report::Report {
public:
    CrpClosedCustomer();
};

} // namespace tallybook
