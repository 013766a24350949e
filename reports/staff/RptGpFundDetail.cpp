#include "reports/staff/RptGpFundDetail.h"

#include "controls/Txt.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "reports/staff/CrpGPFundDetail.h"

#include <QPushButton>

namespace crewbook {

namespace {

// The member's pay months (dated on their last day) and the GP fund
// vouchers paid out to the member, in date order; a staff id with no Staff
// row drops out. The voucher part comes last: SQLite types a column of a
// union after its last part, and only a stored date column tells it that
// the dates are dates.
const QString DetailSql = QStringLiteral(
    "SELECT m.staffid AS staffid, m.[Date] AS [Date], m.GpFundRec AS GpFundRec, "
    "m.GpFundPaid AS GPFundPaid, s.Name AS Name, s.FName AS FName, "
    "s.Designation AS Designation\n"
    "FROM (\n"
    " SELECT StaffID AS staffid, %1 AS [Date], COALESCE(GPFund, 0) AS GpFundRec, "
    "0 AS GpFundPaid FROM Salaries\n"
    " UNION ALL SELECT StaffID, %1, COALESCE(GPFund, 0), 0 FROM WorkShopSalaryHeader\n"
    " UNION ALL SELECT l.accountno, v.voucherdate, 0, l.amount\n"
    "  FROM OfficeVouchers v JOIN OfficeVouchersBody l ON l.voucherno = v.voucherno\n"
    "  WHERE l.GroupID = '9'\n"
    ") m JOIN Staff s ON s.StaffID = m.staffid\n"
    "WHERE m.staffid = ?\n"
    "ORDER BY m.[Date]");

} // namespace

RptGpFundDetail::RptGpFundDetail(QWidget* parent)
    : StaffReportWindow({.windowText = QStringLiteral("GP Fund Detail"),
                         .flow = core::ReportFlow::OldStyle,
                         .previewCaption = QStringLiteral("GPFund Detail Report")},
                        parent) {
    setObjectName(QStringLiteral("RptGpFundDetail"));
    QList<core::ControlDef> rows = {
        {.kind = core::ControlKind::UrduLabel,
         .name = "Label1",
         .caption = "ji pi fnD tfSil",
         .word = u"جی پی فنڈ تفصیل",
         .at = {5400, 1200, 3480, 495}},
    };
    rows << staffControls(2400, 0, true);
    layOutControls(rows);
    wireStaff(core::StaffBoxRule::OneMember, BtnPreview);
}

RptGpFundDetail::~RptGpFundDetail() = default;

core::ReportQuery RptGpFundDetail::query() {
    return {
        DetailSql.arg(core::connection().dialect().lastDayOfMonth(QStringLiteral("SalaryMonth"))),
        {TxtStaffID->Text().trimmed()}};
}

std::shared_ptr<report::Report> RptGpFundDetail::definition() {
    return std::make_shared<CrpGPFundDetail>();
}

} // namespace crewbook
