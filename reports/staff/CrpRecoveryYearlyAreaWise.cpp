#include "reports/staff/CrpRecoveryYearlyAreaWise.h"

#include "reports/staff/MonthColumns.h"

namespace crewbook {

namespace {

using core::ColumnKind;

std::vector<core::ReportColumn> columns() {
    std::vector<core::ReportColumn> out = {
        {QStringLiteral("AreaCode"), QStringLiteral("Area"), 4},
        {QStringLiteral("AreaName"), QStringLiteral("Area Name"), 8, ColumnKind::Urdu},
        {QStringLiteral("AMStaffID"), QStringLiteral("AM"), 4},
        {QStringLiteral("AMName"), QStringLiteral("AM Name"), 8, ColumnKind::Urdu},
    };
    for (core::ReportColumn& month : monthReportColumns(5, ColumnKind::Amount))
        out.push_back(std::move(month));
    out.push_back({QStringLiteral("Total"), QStringLiteral("Total"), 6, ColumnKind::Amount, true});
    return out;
}

} // namespace

CrpRecoveryYearlyAreaWise::CrpRecoveryYearlyAreaWise()
    : StaffListReport(QStringLiteral("Recovery Yearly"), columns(),
                      {.urduTitle = true, .parameterLabel = QStringLiteral("Year")}) {}

} // namespace crewbook
