#include "reports/staff/SalarySheet.h"

namespace crewbook {

namespace {

std::vector<core::ReportColumn> sheetColumns() {
    using core::ColumnKind;
    std::vector<core::ReportColumn> columns = staffColumns(QStringLiteral("staffid"));
    columns.push_back(
        {QStringLiteral("SalaryMonth"), QStringLiteral("Month"), 7, ColumnKind::Date});
    columns.push_back(
        {QStringLiteral("Salary"), QStringLiteral("Salary"), 8, ColumnKind::Amount, true});
    return columns;
}

} // namespace

SalarySheet::SalarySheet(const QString& heading)
    : StaffListReport(heading, sheetColumns()) {}

} // namespace crewbook
