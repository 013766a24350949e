#include "reports/staff/CrpGPFundSummary.h"

namespace crewbook {

namespace {

std::vector<core::ReportColumn> summaryColumns() {
    using core::ColumnKind;
    std::vector<core::ReportColumn> columns = staffColumns(QStringLiteral("staffid"));
    columns.push_back(
        {QStringLiteral("PrevGPFund"), QStringLiteral("Before"), 8, ColumnKind::Amount, true});
    columns.push_back({QStringLiteral("CurrentGPFund"), QStringLiteral("This Month"), 8,
                       ColumnKind::Amount, true});
    columns.push_back(
        {QStringLiteral("PaidGPFund"), QStringLiteral("Paid"), 8, ColumnKind::Amount, true});
    return columns;
}

} // namespace

CrpGPFundSummary::CrpGPFundSummary()
    : StaffListReport(QStringLiteral("GP Fund"), summaryColumns()) {}

} // namespace crewbook
