#pragma once

#include "report/Report.h"

namespace tallybook {

// The ledger of one installment account: the account (card, customer,
// address, products, sale date, total) under the firm's header, then one row
// per ledger entry with its debit, credit and running balance, and the sums.
//
// Data, one row per entry, the account's columns repeated on each:
// InsCustomerID, CardNo, Name, FName, PAddress, Product, SaleDate,
// TotalAmount, EntryDate, Particular, ReceiptNo, Debit, Credit, Balance.
class CrpCustomer final : public report::Report {
public:
    CrpCustomer();
};

} // namespace tallybook
