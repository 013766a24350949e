#include "reports/staff/RptOrderYearlyAMStaff.h"

namespace crewbook {

RptOrderYearlyAMStaff::RptOrderYearlyAMStaff(QWidget* parent)
    : YearlyReportForm({.objectName = "RptOrderYearlyAMStaff",
                        .windowText = QStringLiteral("Order Yearly AMStaff"),
                        .heading = QStringLiteral("Order Yearly AMStaff"),
                        .procedure = QStringLiteral("SPOrderYearlyAMStaff"),
                        .role = YearlyRole::AreaManager,
                        .figures = YearlyFigures::Orders,
                        .branch = BranchRow::Shown},
                       parent) {}

} // namespace crewbook
