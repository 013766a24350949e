#pragma once

#include "report/Report.h"

namespace tallybook {

// The defaulter list: one row per account behind with its payments (card,
// name, father's name, address, city, products, sale date, promise day, the
// last recovery and the balance), the balances summed at the end, under the
// firm's header and the title the window sets.
//
// Data: the 31 columns of the defaulter procedures, of which it prints CardNo,
// Name, Fname, PAddress, City, Product, SaleDate, PromiseDate, voucherdate,
// Amount and balance.
class CrpDefaulter final : public report::Report {
public:
    CrpDefaulter();
};

} // namespace tallybook
