#include "reports/staff/RptGPFundSummary.h"

#include "core/kit/ParameterRows.h"
#include "reports/staff/CrpGPFundSummary.h"
#include "ui/DatePicker.h"

#include <QDate>

namespace crewbook {

namespace {

// The deductions of both pay tables are summed per staff member before the
// payments are joined, so a member paid from both tables is one line and
// the GP fund paid out is counted once. Binds the first of the month
// before which the deductions count as earlier, then the month's bounds.
const QString SummarySql = QStringLiteral(
    "SELECT d.staffid AS staffid, d.PrevGPFund AS PrevGPFund, "
    "d.CurrentGPFund AS CurrentGPFund, s.Name AS Name, s.FName AS FName, "
    "s.Designation AS Designation, COALESCE(p.PaidGPFund, 0) AS PaidGPFund\n"
    "FROM (\n"
    " SELECT pay.StaffID AS staffid,\n"
    "  SUM(CASE WHEN pay.SalaryMonth < ? THEN COALESCE(pay.GPFund, 0) ELSE 0 END) "
    "AS PrevGPFund,\n"
    "  SUM(CASE WHEN pay.SalaryMonth >= ? AND pay.SalaryMonth < ? "
    "THEN COALESCE(pay.GPFund, 0) ELSE 0 END) AS CurrentGPFund\n"
    " FROM (SELECT StaffID, SalaryMonth, GPFund FROM Salaries\n"
    "  UNION ALL SELECT StaffID, SalaryMonth, GPFund FROM WorkShopSalaryHeader) pay\n"
    " GROUP BY pay.StaffID\n"
    ") d\n"
    "LEFT JOIN (\n"
    " SELECT l.accountno AS accountno, SUM(l.amount) AS PaidGPFund\n"
    " FROM OfficeVouchersBody l JOIN OfficeVouchers v ON v.voucherno = l.voucherno\n"
    " WHERE l.GroupID = '9' GROUP BY l.accountno\n"
    ") p ON p.accountno = d.staffid\n"
    "LEFT JOIN Staff s ON s.StaffID = d.staffid");

} // namespace

RptGPFundSummary::RptGPFundSummary(QWidget* parent)
    : StaffReportWindow({.windowText = QStringLiteral("GP Fund Summary"), .dateFormat = "MMM-yyyy"},
                        parent) {
    setObjectName(QStringLiteral("RptGPFundSummary"));
    using namespace core::rowParts;
    layOutControls({
        caption("moino", u"مہینہ", 2400),
        dateRow(&DtpTo, "DtpTo", 2400, 0),
    });
}

RptGPFundSummary::~RptGPFundSummary() = default;

void RptGPFundSummary::Form_Load() {
    setMonthDefault();
}

core::ReportQuery RptGPFundSummary::query() {
    const QDate month = reportMonth();
    return {SummarySql, {month, month, month.addMonths(1)}};
}

std::shared_ptr<report::Report> RptGPFundSummary::definition() {
    return std::make_shared<CrpGPFundSummary>();
}

std::optional<QString> RptGPFundSummary::title() {
    return QStringLiteral("GP Fund Summary");
}

} // namespace crewbook
