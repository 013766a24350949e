#pragma once

#include "report/Report.h"

namespace tallybook {

// The defaulter list: the firm's logo and Urdu name above, one line per
// account of the defaulter columns (CardNo, Name, Fname, PAddress, City,
// Product, SaleDate, voucherdate, Amount, balance, PromiseDate, AMName).
class CrpDefaulter : public report::Report {
public:
    CrpDefaulter();
};

} // namespace tallybook
