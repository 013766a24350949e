#pragma once

#include "report/Report.h"

namespace tallybook {

// The goods taken back from installment customers within a period, printed
// across the page, with the heading only: this report carries no firm header.
//
// Data, one row per product taken back: ReturnID, ReturnDate, AreaCode,
// CardNo, Name, FName, PAddress, ProductID, ProductName, Qty and Amount.
class CrpReturnReport final : public report::Report {
public:
    CrpReturnReport();
};

} // namespace tallybook
