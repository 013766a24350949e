#include "reports/staff/CrpAdvanceSummary.h"

namespace crewbook {

namespace {

std::vector<core::ReportColumn> columns() {
    using core::ColumnKind;
    std::vector<core::ReportColumn> all = staffColumns();
    for (const auto& [field, caption] :
         {std::pair{"PrevGPFund", "Previous"}, std::pair{"CurrentGPFund", "This Month"},
          std::pair{"PaidGPFund", "Repaid"}})
        all.push_back({QLatin1String(field), QLatin1String(caption), 8, ColumnKind::Amount, true});
    return all;
}

} // namespace

CrpAdvanceSummary::CrpAdvanceSummary()
    : StaffListReport(QStringLiteral("Advance Summary"), columns()) {}

} // namespace crewbook
