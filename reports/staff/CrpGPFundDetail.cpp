#include "reports/staff/CrpGPFundDetail.h"

namespace crewbook {

namespace {

std::vector<core::ReportColumn> detailColumns() {
    using core::ColumnKind;
    std::vector<core::ReportColumn> columns = staffColumns(QStringLiteral("staffid"));
    columns.push_back({QStringLiteral("Date"), QStringLiteral("Date"), 8, ColumnKind::Date});
    columns.push_back(
        {QStringLiteral("GpFundRec"), QStringLiteral("Deducted"), 8, ColumnKind::Amount, true});
    columns.push_back(
        {QStringLiteral("GPFundPaid"), QStringLiteral("Paid"), 8, ColumnKind::Amount, true});
    return columns;
}

} // namespace

CrpGPFundDetail::CrpGPFundDetail()
    : StaffListReport(QStringLiteral("GP Fund Detail"), detailColumns()) {}

} // namespace crewbook
