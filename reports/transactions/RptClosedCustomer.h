#pragma once

#include "reports/transactions/AccountPeriodReport.h"

namespace tallybook {

// The accounts closed within the period; an area must be chosen, and the
// balances are refilled as of the period's end before the list is made.
class RptClosedCustomer : public AccountPeriodReport {
    Q_OBJECT
public:
    explicit RptClosedCustomer(QWidget* parent = nullptr);
    ~RptClosedCustomer() override;

protected:
    void prepare(db::Connection& conn) override;
    std::shared_ptr<report::Report> definition() override;
};

} // namespace tallybook
