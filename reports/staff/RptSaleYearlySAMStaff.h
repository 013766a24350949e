#pragma once

#include "reports/staff/YearlyReportForm.h"

namespace crewbook {

// The units each secretary area manager's accounts sold, month by month over
// a year.
class RptSaleYearlySAMStaff final : public YearlyReportForm {
    Q_OBJECT
public:
    explicit RptSaleYearlySAMStaff(QWidget* parent = nullptr);
};

} // namespace crewbook
