#pragma once

#include "reports/staff/StaffReportWindow.h"

namespace crewbook {

// Every advance movement of one staff member, by date: the advances paid
// out by office voucher and what each month's pay took back. The staff box
// must name one member, checked before the report runs; the preview stays
// open beside the window.
class RptAdvanceDetail : public StaffReportWindow {
    Q_OBJECT
public:
    explicit RptAdvanceDetail(QWidget* parent = nullptr);
    ~RptAdvanceDetail() override;

protected:
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;
};

} // namespace crewbook
