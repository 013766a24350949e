#pragma once

#include "reports/staff/YearlyReportForm.h"

namespace crewbook {

// The units each secretary area manager's accounts ordered, month by month
// over a year.
class RptOrderYearlySAMStaff final : public YearlyReportForm {
    Q_OBJECT
public:
    explicit RptOrderYearlySAMStaff(QWidget* parent = nullptr);
};

} // namespace crewbook
