#include "reports/staff/RptOrderYearlySAMStaff.h"

namespace crewbook {

RptOrderYearlySAMStaff::RptOrderYearlySAMStaff(QWidget* parent)
    : YearlyReportForm({.objectName = "RptOrderYearlySAMStaff",
                        .windowText = QStringLiteral("Order Yearly SAMStaff"),
                        .heading = QStringLiteral("Order Yearly SAMStaff"),
                        .procedure = QStringLiteral("SPOrderYearlySAMStaff"),
                        .role = YearlyRole::SecretaryAreaManager,
                        .figures = YearlyFigures::Orders,
                        .branch = BranchRow::Shown},
                       parent) {}

} // namespace crewbook
