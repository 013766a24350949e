#include "reports/staff/RptAdvanceDetail.h"

#include "controls/Txt.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "reports/staff/CrpAdvanceDetail.h"

#include <QPushButton>

namespace crewbook {

namespace {

// The staff member's advances paid (voucher lines of group 8, on their
// voucher's date) and repaid (each pay table's RecLoan, on the last day of
// its pay month), by date. A pay row that took nothing back is no
// movement; an id the staff list lacks is left out. {END} is the month's
// last day of a pay row's month.
const QString MovementsSql = QStringLiteral(
    "SELECT t.staffid, t.[Date], t.GPFundRec, t.GpFundPaid, s.Name, s.FName, s.Designation\n"
    "FROM (\n"
    " SELECT StaffID AS staffid, {END} AS [Date], RecLoan AS GPFundRec, 0 AS GpFundPaid\n"
    "  FROM WorkShopSalaryHeader WHERE RecLoan <> 0\n"
    " UNION ALL SELECT StaffID, {END}, RecLoan, 0 FROM Salaries WHERE RecLoan <> 0\n"
    " UNION ALL SELECT StaffID, {END}, RecLoan, 0 FROM FrenchiserSalaryHeader WHERE RecLoan <> 0\n"
    " UNION ALL SELECT b.accountno, v.voucherdate, 0, b.amount\n"
    "  FROM OfficeVouchers v JOIN OfficeVouchersBody b ON b.voucherno = v.voucherno\n"
    "  WHERE b.GroupID = '8'\n"
    ") t JOIN Staff s ON s.StaffID = t.staffid\n"
    "WHERE t.staffid = ?\n"
    "ORDER BY t.[Date]");

} // namespace

RptAdvanceDetail::RptAdvanceDetail(QWidget* parent)
    : StaffReportWindow({.windowText = QStringLiteral("Advance Detail"),
                         .flow = core::ReportFlow::OldStyle,
                         .previewCaption = QStringLiteral("Advance Detail Report")},
                        parent) {
    setObjectName(QStringLiteral("RptAdvanceDetail"));
    QList<core::ControlDef> rows = {
        {.kind = core::ControlKind::UrduLabel,
         .name = "Label1",
         .glyphs = "\x6E\xC6\x41\xCB\x95\xD0\x41",
         .word = u"ایڈوانس",
         .at = {4920, 1200, 3000, 480}},
    };
    rows << staffControls(2400, 0, true);
    layOutControls(rows);
    // One staff member is needed: an empty or unknown code opens the search
    // before the report runs.
    wireStaff(core::StaffBoxRule::OneMember, BtnPreview);
}

RptAdvanceDetail::~RptAdvanceDetail() = default;

core::ReportQuery RptAdvanceDetail::query() {
    const QString end = core::connection().dialect().lastDayOfMonth(QStringLiteral("SalaryMonth"));
    return {QString(MovementsSql).replace(QLatin1String("{END}"), end),
            {TxtStaffID->Text().trimmed()}};
}

std::shared_ptr<report::Report> RptAdvanceDetail::definition() {
    return std::make_shared<CrpAdvanceDetail>();
}

} // namespace crewbook
