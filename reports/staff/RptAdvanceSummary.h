#pragma once

#include "reports/staff/StaffReportWindow.h"

namespace crewbook {

// One line per staff member for a month: the advances paid before it, those
// paid in it, and all that pay has taken back. A staff member with nothing
// in any of the three is left out.
class RptAdvanceSummary : public StaffReportWindow {
    Q_OBJECT
public:
    explicit RptAdvanceSummary(QWidget* parent = nullptr);
    ~RptAdvanceSummary() override;

protected:
    void Form_Load() override;
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;
    std::optional<QString> title() override;
};

} // namespace crewbook
