#pragma once

#include "reports/staff/StaffReportWindow.h"

namespace crewbook {

// The cheques paid to one staff member over a period of whole days, by
// cheque date. The staff box must name one member of the user's branch (or
// any branch for a user who sees them all); Preview and Print check it
// first. The preview stands beside the window under its own caption.
class RptChequeDetail : public StaffReportWindow {
    Q_OBJECT
public:
    explicit RptChequeDetail(QWidget* parent = nullptr);
    ~RptChequeDetail() override;

protected:
    void Form_Load() override;
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;
};

} // namespace crewbook
