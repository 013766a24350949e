#include "reports/staff/RptSaleYearlyAMStaff.h"

namespace crewbook {

RptSaleYearlyAMStaff::RptSaleYearlyAMStaff(QWidget* parent)
    : YearlyReportForm({.objectName = "RptSaleYearlyAMStaff",
                        .windowText = QStringLiteral("Sale Yearly AMStaff"),
                        .heading = QStringLiteral("Sale Yearly AMStaff"),
                        .procedure = QStringLiteral("SPSaleYearlyAMStaff"),
                        .role = YearlyRole::AreaManager,
                        .figures = YearlyFigures::Sales,
                        .branch = BranchRow::Shown},
                       parent) {}

} // namespace crewbook
