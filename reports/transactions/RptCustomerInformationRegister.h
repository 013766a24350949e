#pragma once

#include "reports/transactions/DefaulterRegister.h"

namespace tallybook {

// The register of installment accounts: the installment basis's defaulters
// over 1 January 1980 to 1 January 2050, with the balances as of the
// database server's date, narrowed by area, number range, promise day,
// address, city and product.
class RptCustomerInformationRegister : public DefaulterRegister {
    Q_OBJECT
public:
    explicit RptCustomerInformationRegister(QWidget* parent = nullptr);
    ~RptCustomerInformationRegister() override;

    inkfield::Txt* TxtFrom = nullptr;
    inkfield::Txt* TxtTo = nullptr;
    inkfield::UTxt* TxtCity = nullptr;

protected:
    void prepare(db::Connection& conn) override;
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;
};

} // namespace tallybook
