#pragma once

#include "reports/staff/StaffReportWindow.h"

namespace crewbook {

// Every GP fund movement of one staff member in date order: what each
// month's pay kept back (field and workshop pay alike) and what office
// vouchers paid out to the member. Preview shows the report beside the
// window; Print prints it at once.
//
// Rows: staffid, Date (a pay month's last day or the voucher's date),
// GpFundRec, GPFundPaid, Name, FName, Designation.
class RptGpFundDetail : public StaffReportWindow {
    Q_OBJECT
public:
    explicit RptGpFundDetail(QWidget* parent = nullptr);
    ~RptGpFundDetail() override;

protected:
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;
};

} // namespace crewbook
