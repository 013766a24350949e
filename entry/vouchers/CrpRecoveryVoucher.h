#pragma once

#include "report/Report.h"

namespace dealdesk {

// The printed recovery voucher: the firm's header (logo and Urdu name), the
// voucher's number, date, area, managers and worker, then one row per
// receipt - card number, customer, father's name, city, receipt number,
// amount and the customer's balance - and the total of the amounts.
//
// Data: VoucherID, VoucherDate, AreaCode, AreaName, AMStaffID, AMName,
// SAMStaffID, SAMName, StaffID, StaffName, CardNo, Name, FName, City,
// ReceiptNo, Amount, Balance.
class CrpRecoveryVoucher : public report::Report {
public:
    CrpRecoveryVoucher();
};

} // namespace dealdesk
