#pragma once

#include "report/Report.h"

namespace tallybook {

// One notice letter per account, each on a page of its own, without the
// firm's header: the customer and the guarantor it is sent to, the account
// and what it owes, and the sender's two lines, the firm's Urdu name with the
// owner's name and the owner's mobile number, set for every notice.
//
// Data: the 31 columns of the defaulter procedures, of which it prints
// areacode, CardNo, Name, Fname, PAddress, City, AreaName, Product, SaleDate,
// voucherdate, Amount, balance, GName, GFName and GPAddress.
class CrpDefaulterNotice final : public report::Report {
public:
    CrpDefaulterNotice();
};

} // namespace tallybook
