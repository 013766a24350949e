#pragma once

#include "reports/staff/PayMonthWindow.h"

namespace crewbook {

// The salary sheet of the field staff: the net pay of every staff member
// paid in the month out of the field pay table.
class RptSalaryFieldWorker final : public PayMonthWindow {
    Q_OBJECT
public:
    explicit RptSalaryFieldWorker(QWidget* parent = nullptr);
    ~RptSalaryFieldWorker() override;

protected:
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;
};

} // namespace crewbook
