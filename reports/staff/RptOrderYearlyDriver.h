#pragma once

#include "reports/staff/YearlyReportForm.h"

namespace crewbook {

// The units each driver's accounts ordered, month by month over a year, in
// every branch: the window has no branch row.
class RptOrderYearlyDriver final : public YearlyReportForm {
    Q_OBJECT
public:
    explicit RptOrderYearlyDriver(QWidget* parent = nullptr);
};

} // namespace crewbook
