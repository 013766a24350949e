#pragma once

#include "reports/staff/YearlyReportForm.h"

namespace crewbook {

// The units each driver's accounts sold, month by month over a year, in
// every branch: the branch row is there but hidden.
class RptSaleYearlyDriver final : public YearlyReportForm {
    Q_OBJECT
public:
    explicit RptSaleYearlyDriver(QWidget* parent = nullptr);
};

} // namespace crewbook
