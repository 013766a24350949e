#pragma once

#include "reports/staff/StaffReportWindow.h"

namespace crewbook {

// The cheque total of every staff member, of all branches, over a period
// of whole days, by staff id.
class RptChequeSummary : public StaffReportWindow {
    Q_OBJECT
public:
    explicit RptChequeSummary(QWidget* parent = nullptr);
    ~RptChequeSummary() override;

protected:
    void Form_Load() override;
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;
    std::optional<QString> title() override;
};

} // namespace crewbook
