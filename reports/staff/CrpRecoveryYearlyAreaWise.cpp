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
    for (const QString& month : monthColumns()) {
        QString caption = month;
        caption[0] = caption[0].toUpper();
        out.push_back({month, caption, 5, ColumnKind::Amount, true});
    }
    out.push_back({QStringLiteral("Total"), QStringLiteral("Total"), 6, ColumnKind::Amount, true});
    return out;
}

} // namespace

CrpRecoveryYearlyAreaWise::CrpRecoveryYearlyAreaWise()
    : StaffListReport(QStringLiteral("Recovery Yearly"), columns(),
                      {.urduTitle = true, .parameterLabel = QStringLiteral("Year")}) {}

} // namespace crewbook
