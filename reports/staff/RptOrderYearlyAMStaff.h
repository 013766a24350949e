#pragma once

#include "reports/staff/YearlyReportForm.h"

namespace crewbook {

// The units each area manager's accounts ordered, month by month over a year.
class RptOrderYearlyAMStaff final : public YearlyReportForm {
    Q_OBJECT
public:
    explicit RptOrderYearlyAMStaff(QWidget* parent = nullptr);
};

} // namespace crewbook
