#pragma once

#include "reports/staff/PayMonthWindow.h"

namespace crewbook {

// The salary sheet of the workshop staff: the net pay of every mechanic paid
// in the month, with the parts work of the month counted in.
class RptSalaryWorkShop final : public PayMonthWindow {
    Q_OBJECT
public:
    explicit RptSalaryWorkShop(QWidget* parent = nullptr);
    ~RptSalaryWorkShop() override;

protected:
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;
};

} // namespace crewbook
