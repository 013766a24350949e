#pragma once

#include "report/Report.h"

namespace tallybook {

// The cheques paid to staff on a day alone, with their total, under the
// firm's header (in the report's third header section).
//
// Data: the columns of cheque (staffid, ChequeDate, amount, BranchCode) and
// staffName.
class CrpCheque final : public report::Report {
public:
    CrpCheque();
};

} // namespace tallybook
