#include "reports/staff/RptAdvanceSummary.h"

#include "core/kit/ParameterRows.h"
#include "reports/staff/CrpAdvanceSummary.h"
#include "ui/DatePicker.h"

#include <QDate>

namespace crewbook {

namespace {

const QString Title = QStringLiteral("Advance Summary");

// Per staff member: the advances (voucher lines of group 8) paid before the
// month, empty when there are none and no pay row; those paid in the month
// (from its first day up to the next month's, so a voucher stamped with a
// time on the last day still counts); and the repayments through every
// pay table over all months. Parameters: the month's first day (twice) and
// the next month's first day.
const QString SummarySql = QStringLiteral(
    "SELECT t.StaffID AS StaffID, SUM(t.Prev) AS PrevGPFund,\n"
    " COALESCE(SUM(t.Cur), 0) AS CurrentGPFund, COALESCE(SUM(t.Rec), 0) AS PaidGPFund,\n"
    " s.Name, s.FName, s.Designation\n"
    "FROM (\n"
    " SELECT b.accountno AS StaffID,\n"
    "  SUM(CASE WHEN v.voucherdate < ? THEN b.amount END) AS Prev,\n"
    "  SUM(CASE WHEN v.voucherdate >= ? AND v.voucherdate < ? THEN b.amount END) AS Cur,\n"
    "  0 AS Rec\n"
    "  FROM OfficeVouchersBody b JOIN OfficeVouchers v ON v.voucherno = b.voucherno\n"
    "  WHERE b.GroupID = '8' GROUP BY b.accountno\n"
    " UNION ALL SELECT StaffID, 0, 0, RecLoan FROM Salaries\n"
    " UNION ALL SELECT StaffID, 0, 0, RecLoan FROM WorkShopSalaryHeader\n"
    " UNION ALL SELECT StaffID, 0, 0, RecLoan FROM FrenchiserSalaryHeader\n"
    ") t LEFT JOIN Staff s ON s.StaffID = t.StaffID\n"
    "GROUP BY t.StaffID, s.Name, s.FName, s.Designation\n"
    "HAVING COALESCE(SUM(t.Prev), 0) > 0 OR COALESCE(SUM(t.Cur), 0) > 0\n"
    " OR COALESCE(SUM(t.Rec), 0) > 0");

} // namespace

RptAdvanceSummary::RptAdvanceSummary(QWidget* parent)
    : StaffReportWindow({.windowText = QStringLiteral("Advance Summary"), .dateFormat = "MMM-yyyy"},
                        parent) {
    setObjectName(QStringLiteral("RptAdvanceSummary"));
    using namespace core::rowParts;
    layOutControls({
        headingControl("Advance Summary"),
        caption("moino", u"مہینہ", 2400),
        dateRow(&DtpTo, "DtpTo", 2400, 0),
    });
}

RptAdvanceSummary::~RptAdvanceSummary() = default;

void RptAdvanceSummary::Form_Load() {
    setMonthDefault();
}

core::ReportQuery RptAdvanceSummary::query() {
    // A day within the month still means the whole month, so the month's
    // own advances never count as earlier ones as well.
    const QDate month = reportMonth();
    return {SummarySql, {month, month, month.addMonths(1)}};
}

std::shared_ptr<report::Report> RptAdvanceSummary::definition() {
    return std::make_shared<CrpAdvanceSummary>();
}

std::optional<QString> RptAdvanceSummary::title() {
    return Title;
}

} // namespace crewbook
