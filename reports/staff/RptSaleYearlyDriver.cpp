#include "reports/staff/RptSaleYearlyDriver.h"

namespace crewbook {

RptSaleYearlyDriver::RptSaleYearlyDriver(QWidget* parent)
    : YearlyReportForm({.objectName = "RptSaleYearlyDriver",
                        .windowText = QStringLiteral("Sale Yearly Driver"),
                        .heading = QStringLiteral("Sale Yearly Driver"),
                        .procedure = QStringLiteral("SPSaleYearlyDriver"),
                        .role = YearlyRole::Driver,
                        .figures = YearlyFigures::Sales,
                        .branch = BranchRow::Hidden},
                       parent) {}

} // namespace crewbook
