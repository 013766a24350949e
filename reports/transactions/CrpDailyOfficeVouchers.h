#pragma once

#include "report/Report.h"

namespace tallybook {

// One day's office voucher lines under the firm's header, with the day's
// cheques in the subreport "Subreport1" before them; the footer prints the
// lines' total and the day's total: that total plus the cheques', which the
// subreport's footer leaves in the report variable "SubreportTotal" (0
// until it is formatted).
//
// Data: voucherno, voucherdate, accountno, accountname, areacode, AreaName,
// narration, amount. Subreport: the columns of cheque (staffid, ChequeDate,
// amount, BranchCode) and staffName.
class CrpDailyOfficeVouchers final : public report::Report {
public:
    CrpDailyOfficeVouchers();
};

} // namespace tallybook
