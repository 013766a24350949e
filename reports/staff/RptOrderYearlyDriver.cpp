#include "reports/staff/RptOrderYearlyDriver.h"

namespace crewbook {

RptOrderYearlyDriver::RptOrderYearlyDriver(QWidget* parent)
    : YearlyReportForm({.objectName = "RptOrderYearlyDriver",
                        .windowText = QStringLiteral("Order Yearly Driver"),
                        .heading = QStringLiteral("Order Yearly Driver"),
                        .procedure = QStringLiteral("SPOrderYearlyDriver"),
                        .role = YearlyRole::Driver,
                        .figures = YearlyFigures::Orders,
                        .branch = BranchRow::None},
                       parent) {}

} // namespace crewbook
