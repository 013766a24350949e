#pragma once

#include "reports/staff/PayMonthWindow.h"

namespace crewbook {

// The KF fund list: every deduction to the KF fund in the month, out of
// either pay table, printed landscape.
class RptKFFund final : public PayMonthWindow {
    Q_OBJECT
public:
    explicit RptKFFund(QWidget* parent = nullptr);
    ~RptKFFund() override;

protected:
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;
};

} // namespace crewbook
