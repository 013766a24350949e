#include "reports/staff/RptSaleYearlySAMStaff.h"

namespace crewbook {

RptSaleYearlySAMStaff::RptSaleYearlySAMStaff(QWidget* parent)
    : YearlyReportForm({.objectName = "RptSaleYearlySAMStaff",
                        .windowText = QStringLiteral("Sale Yearly SAM Staff"),
                        .heading = QStringLiteral("Sale Yearly SAMStaff"),
                        .procedure = QStringLiteral("SPSaleYearlySAMStaff"),
                        .role = YearlyRole::SecretaryAreaManager,
                        .figures = YearlyFigures::Sales,
                        .branch = BranchRow::Shown},
                       parent) {}

} // namespace crewbook
