#pragma once

#include "report/Report.h"

namespace tallybook {

// The register of installment accounts: the customer, the guarantor, the
// account and its balance, one row per account, under the firm's header.
//
// Data: the 31 columns of the defaulter procedures, of which it prints CardNo,
// Name, Fname, cast, PAddress, JobAddress, City, Product, SaleDate,
// PromiseDate, GName, GPAddress and balance.
class CrpCustomerInformationRegister final : public report::Report {
public:
    CrpCustomerInformationRegister();
};

} // namespace tallybook
