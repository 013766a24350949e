#pragma once

#include "report/Report.h"

namespace tallybook {

// The lines of the gate passes of a period, one row each with its gate pass,
// driver, receiver, area and branch, under the firm's header; parameter
// field 1 prints in the header as the window sets it.
//
// Data: the columns of GatePassHeader, then ProductID, OutNewProducts,
// ReturnOldProducts, ReturnNewProducts, ProductName and Name (the driver).
class CrpGatePassDetail final : public report::Report {
public:
    CrpGatePassDetail();
};

} // namespace tallybook
