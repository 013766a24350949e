#pragma once

#include "report/Report.h"

namespace tallybook {

// The area manager register, printed across the page: each account with its
// managers, its last recovery and its balance, under the firm's header.
//
// Data: the 31 columns of the defaulter procedures, of which it prints
// areacode, CardNo, Name, Fname, PAddress, Product, SaleDate, PromiseDate,
// AMName, SamName, CMName, voucherdate, Amount and balance.
class CrpAMReport final : public report::Report {
public:
    CrpAMReport();
};

} // namespace tallybook
