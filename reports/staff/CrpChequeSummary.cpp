#include "reports/staff/CrpChequeSummary.h"

namespace crewbook {

namespace {

std::vector<core::ReportColumn> columns() {
    std::vector<core::ReportColumn> list = staffColumns(QStringLiteral("staffid"));
    list.push_back(
        {QStringLiteral("Amount"), QStringLiteral("Amount"), 8, core::ColumnKind::Amount, true});
    return list;
}

} // namespace

CrpChequeSummary::CrpChequeSummary()
    : StaffListReport(QStringLiteral("Staff Cheques"), columns()) {}

} // namespace crewbook
