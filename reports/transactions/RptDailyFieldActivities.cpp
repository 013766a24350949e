#include "reports/transactions/RptDailyFieldActivities.h"

#include "controls/Txt.h"
#include "reports/transactions/CrpDailyRecoveryActivties.h"
#include "reports/transactions/CrpDebit.h"
#include "ui/DatePicker.h"

namespace tallybook {

namespace {

// The day's receipts of the area, each line with its customer and balance;
// a voucher whose managers are not both on the staff list, or a line
// without a balance or a customer, is left out. The worker may be unknown.
const QString ReceiptHalf = QStringLiteral(
    "SELECT h.VoucherID AS voucherid, h.AMStaffID AS AMStaffID, h.SAMStaffID AS SAMStaffID, "
    "h.VoucherDate AS VoucherDate, h.AreaCode AS AreaCode, a.AreaName AS AreaName, "
    "am.Name AS AMName, sam.Name AS SAMName, w.StaffID AS WorkerID, w.Name AS WorkerName, "
    "b.CardNo AS CardNo, c.Name AS Name, c.FName AS FName, c.City AS City, "
    "b.ReceiptNo AS ReceiptNo, b.Amount AS Amount, ib.Balance AS Balance "
    "FROM RecoveryHeader h "
    "JOIN RecoveryBody b ON b.VoucherID = h.VoucherID "
    "JOIN Areas a ON a.AreaCode = h.AreaCode "
    "JOIN Staff am ON am.StaffID = h.AMStaffID "
    "JOIN Staff sam ON sam.StaffID = h.SAMStaffID "
    "JOIN InstallmentBalances ib ON ib.InsCustomerID = b.InsCustomerID "
    "JOIN InsCustomerHeader c ON c.InsCustomerID = b.InsCustomerID "
    "LEFT JOIN Staff w ON w.StaffID = h.StaffID "
    "WHERE h.AreaCode = ? AND h.VoucherDate = ?");

// The debit vouchers of the area and day with a line on a known account,
// in their group; the voucher's staff member may be unknown.
const QString DebitFrom = QStringLiteral("FROM DebitVouchers v "
                                         "JOIN DebitVouchersBody l ON l.voucherno = v.voucherno "
                                         "JOIN VuGroups g ON g.groupid = v.groupid "
                                         "JOIN Accounts ac ON ac.AccountNo = l.accountno "
                                         "LEFT JOIN Staff s ON s.StaffID = v.staffid "
                                         "WHERE v.groupid = ? AND v.voucherdate = ?");

// Only the same day pairs, so taking the day inside both halves leaves the
// join's rows as they are and reads only that day.
const QString ReceiptSql =
    QStringLiteral("SELECT r.voucherid AS voucherid, r.AMStaffID AS AMStaffID, "
                   "r.SAMStaffID AS SAMStaffID, "
                   "COALESCE(r.VoucherDate, d.voucherdate) AS voucherdate, "
                   "COALESCE(r.AreaCode, d.groupid) AS AreaCode, "
                   "COALESCE(r.AreaName, d.groupname) AS AreaName, r.AMName AS AMName, "
                   "r.SAMName AS SAMName, COALESCE(r.WorkerName, d.DebitStaffName) AS StaffName, "
                   "r.CardNo AS CardNo, r.Name AS Name, r.FName AS FName, r.City AS City, "
                   "r.ReceiptNo AS ReceiptNo, r.Amount AS Amount, r.Balance AS Balance "
                   "FROM (") +
    ReceiptHalf +
    QStringLiteral(") r FULL OUTER JOIN (SELECT DISTINCT v.voucherdate AS voucherdate, "
                   "v.groupid AS groupid, g.groupname AS groupname, v.staffid AS VoucherStaffID, "
                   "s.StaffID AS DebitStaffID, s.Name AS DebitStaffName ") +
    DebitFrom +
    QStringLiteral(") d ON d.voucherdate = r.VoucherDate AND d.DebitStaffName = r.WorkerName "
                   "WHERE COALESCE(r.VoucherDate, d.voucherdate) = ?");
const QString ReceiptStaff = QStringLiteral(" AND COALESCE(r.WorkerID, d.DebitStaffID) = ?");
// The debit-only rows carry no receipt number and come first.
const QString ReceiptOrder = QStringLiteral(" ORDER BY r.ReceiptNo NULLS FIRST");

const QString DebitSql =
    QStringLiteral("SELECT v.voucherno AS voucherno, v.voucherdate AS voucherdate, "
                   "v.groupid AS groupid, g.groupname AS groupname, l.accountno AS accountno, "
                   "ac.AccountName AS accountname, l.narration AS narration, "
                   "l.amount AS amount, COALESCE(s.Name, '') AS StaffName ") +
    DebitFrom;
const QString DebitStaff = QStringLiteral(" AND v.staffid = ?");

} // namespace

RptDailyFieldActivities::RptDailyFieldActivities(QWidget* parent)
    : FieldActivitiesWindow({.windowText = QStringLiteral("Daily Field Activities"),
                             .previewValidates = false,
                             .printValidates = false,
                             .subResultAlone = true,
                             .dateFormat = "dd/MM/yyyy"},
                            core::AreaCheck::Always, nullptr, parent) {
    setObjectName(QStringLiteral("RptDailyFieldActivities"));
}

RptDailyFieldActivities::~RptDailyFieldActivities() = default;

void RptDailyFieldActivities::prepare(db::Connection& conn) {
    conn.callProcedure(QStringLiteral("SPInstallmentBalances"), {DtpDate->Value()});
}

core::ReportQuery RptDailyFieldActivities::query() {
    const QString area = TxtAreaCode->Text();
    const QVariant day = DtpDate->Value();
    core::ReportQuery q{ReceiptSql, {area, day, area, day, day}};
    if (const QString staff = TxtStaffID->Text(); !staff.isEmpty()) {
        q.sql += ReceiptStaff;
        q.params << staff;
    }
    q.sql += ReceiptOrder;
    return q;
}

std::optional<core::ReportQuery> RptDailyFieldActivities::subQuery() {
    core::ReportQuery q{DebitSql, {TxtAreaCode->Text(), DtpDate->Value()}};
    if (const QString staff = TxtStaffID->Text(); !staff.isEmpty()) {
        q.sql += DebitStaff;
        q.params << staff;
    }
    return q;
}

std::shared_ptr<report::Report> RptDailyFieldActivities::definition() {
    return std::make_shared<CrpDailyRecoveryActivties>();
}

std::shared_ptr<report::Report> RptDailyFieldActivities::subDefinition() {
    return std::make_shared<CrpDebit>();
}

} // namespace tallybook
