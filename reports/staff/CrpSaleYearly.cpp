#include "reports/staff/CrpSaleYearly.h"

#include "reports/staff/MonthColumns.h"

namespace crewbook {

namespace {

std::vector<core::ReportColumn> columns() {
    using core::ColumnKind;
    std::vector<core::ReportColumn> out = {
        {QStringLiteral("StaffID"), QStringLiteral("Staff"), 4},
        {QStringLiteral("StaffName"), QStringLiteral("Name"), 9, ColumnKind::Urdu},
        {QStringLiteral("BranchCode"), QStringLiteral("Branch"), 3, ColumnKind::Number},
        {QStringLiteral("ProductName"), QStringLiteral("Product"), 8, ColumnKind::Urdu},
    };
    for (core::ReportColumn& month : monthReportColumns(3, ColumnKind::Number))
        out.push_back(std::move(month));
    out.push_back({QStringLiteral("Total"), QStringLiteral("Total"), 4, ColumnKind::Number, true});
    return out;
}

} // namespace

CrpSaleYearly::CrpSaleYearly()
    : StaffListReport(QStringLiteral("Yearly Units"), columns(),
                      {.urduTitle = true, .parameterLabel = QStringLiteral("Year")}) {}

} // namespace crewbook
