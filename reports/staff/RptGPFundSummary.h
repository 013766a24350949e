#pragma once

#include "reports/staff/StaffReportWindow.h"

namespace crewbook {

// One line per staff member with pay in the field or workshop pay table:
// the GP fund kept back from pay before the chosen month, the fund kept back
// in that month (both over the two tables together) and all GP fund paid out
// by office voucher, whatever its date.
//
// Rows: staffid, PrevGPFund, CurrentGPFund, Name, FName, Designation,
// PaidGPFund.
class RptGPFundSummary : public StaffReportWindow {
    Q_OBJECT
public:
    explicit RptGPFundSummary(QWidget* parent = nullptr);
    ~RptGPFundSummary() override;

protected:
    void Form_Load() override;
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;
    std::optional<QString> title() override;
};

} // namespace crewbook
