#pragma once

#include "reports/transactions/AccountPeriodReport.h"

namespace tallybook {

// The goods taken back from installment customers within the period; the
// area is optional here.
class RptReturnReport : public AccountPeriodReport {
    Q_OBJECT
public:
    explicit RptReturnReport(QWidget* parent = nullptr);
    ~RptReturnReport() override;

protected:
    std::shared_ptr<report::Report> definition() override;
};

} // namespace tallybook
