#pragma once

#include "report/Report.h"

namespace tallybook {

// The debit vouchers of an area and day alone, with their total, under the
// firm's header (in the report's third header section).
//
// Data: voucherno, voucherdate, groupid, groupname, accountno, accountname,
// narration, amount, StaffName.
class CrpDebit final : public report::Report {
public:
    CrpDebit();
};

} // namespace tallybook
