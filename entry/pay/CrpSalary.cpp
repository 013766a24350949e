#include "entry/pay/CrpSalary.h"

namespace dealdesk {

// One row: who and which month, then each amount under its caption.
CrpSalary::CrpSalary()
    : PayStatement({
          .title = QStringLiteral("Salary Statement"),
          .details = staffDetails("name", "fname", "designation"),
          .amounts = {{"Basic Salary", "BasicSalary"},
                      {"Sale Commission", "SaleComm"},
                      {"Sale Prize", "SalePrize"},
                      {"Order Commission", "OrderComm"},
                      {"Order Prize", "OrderPrize"},
                      {"Recovery Commission", "RecComm"},
                      {"Recovery Prize", "RecPrize"},
                      {"Supply Commission", "SupplyComm"},
                      {"Other", "Other"},
                      {"Advance", "Advance"},
                      {"Less", "Less"},
                      {"Loan Recovery", "RecLoan"},
                      {"GP Fund", "GPFund"},
                      {"KF Fund", "KFFund"}},
      }) {}

} // namespace dealdesk
