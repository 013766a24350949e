#pragma once

#include "reports/staff/YearlyReportForm.h"

namespace crewbook {

// The units each area manager's accounts sold, month by month over a year.
class RptSaleYearlyAMStaff final : public YearlyReportForm {
    Q_OBJECT
public:
    explicit RptSaleYearlyAMStaff(QWidget* parent = nullptr);
};

} // namespace crewbook
