#include "reports/staff/CrpChequeDetail.h"

namespace crewbook {

namespace {

std::vector<core::ReportColumn> columns() {
    using core::ColumnKind;
    std::vector<core::ReportColumn> list = {
        {QStringLiteral("ChequeDate"), QStringLiteral("Date"), 8, ColumnKind::Date}};
    for (core::ReportColumn& c : staffColumns(QStringLiteral("staffid")))
        list.push_back(std::move(c));
    list.push_back({QStringLiteral("BranchCode"), QStringLiteral("Branch"), 5, ColumnKind::Number});
    list.push_back(
        {QStringLiteral("amount"), QStringLiteral("Amount"), 8, ColumnKind::Amount, true});
    return list;
}

} // namespace

CrpChequeDetail::CrpChequeDetail()
    : StaffListReport(QStringLiteral("Cheque Detail"), columns()) {}

} // namespace crewbook
