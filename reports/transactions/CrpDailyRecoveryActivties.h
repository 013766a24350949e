#pragma once

#include "report/Report.h"

namespace tallybook {

// One day's receipts of an area. The firm's header stands at every area
// (the first group's header, on AreaCode), with the area's managers and the
// debit vouchers of the day in the subreport "Subreport1"; each day (the
// second group, on voucherdate) lists its receipts, their total and the
// day's net: that total less the subreport's, which the subreport's footer
// leaves in the report variable "SubreportTotal" (0 until it is formatted).
//
// Data: voucherid, AMStaffID, SAMStaffID, voucherdate, AreaCode, AreaName,
// AMName, SAMName, StaffName, CardNo, Name, FName, City, ReceiptNo, Amount,
// Balance. Subreport: voucherno, voucherdate, groupid, groupname, accountno,
// accountname, narration, amount, StaffName.
class CrpDailyRecoveryActivties final : public report::Report {
public:
    CrpDailyRecoveryActivties();
};

} // namespace tallybook
