#pragma once

#include "report/Report.h"

namespace tallybook {

// The receipts of an area below the accounts' monthly installment, with the
// firm's header on every page (it stands in the page header).
//
// Data: the 46 columns of the checking area recovery query, of which it
// prints CardNo, Name, FName, PAddress, City, Product, MonthlyInstallment,
// VoucherDate, ReceiptNo, credit and StaffName.
class CrpCheckingAreaRecovery final : public report::Report {
public:
    CrpCheckingAreaRecovery();
};

} // namespace tallybook
