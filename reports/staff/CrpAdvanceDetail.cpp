#include "reports/staff/CrpAdvanceDetail.h"

namespace crewbook {

namespace {

std::vector<core::ReportColumn> columns() {
    using core::ColumnKind;
    std::vector<core::ReportColumn> all = staffColumns(QStringLiteral("staffid"));
    all.push_back({QStringLiteral("Date"), QStringLiteral("Date"), 8, ColumnKind::Date});
    all.push_back(
        {QStringLiteral("GpFundPaid"), QStringLiteral("Paid"), 8, ColumnKind::Amount, true});
    all.push_back(
        {QStringLiteral("GPFundRec"), QStringLiteral("Repaid"), 8, ColumnKind::Amount, true});
    return all;
}

} // namespace

CrpAdvanceDetail::CrpAdvanceDetail()
    : StaffListReport(QStringLiteral("Advance Detail"), columns()) {}

} // namespace crewbook
