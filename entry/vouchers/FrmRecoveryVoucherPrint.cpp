// The print of the saved voucher, with each customer's balance as of the
// voucher date.
#include "entry/vouchers/FrmRecoveryVoucher.h"

#include "controls/Txt.h"
#include "core/report/PrinterSelections.h"
#include "core/report/RptReportViewer.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "entry/vouchers/CrpRecoveryVoucher.h"
#include "report/RowSnapshot.h"
#include "ui/DatePicker.h"
#include "ui/Hourglass.h"

namespace dealdesk {

namespace {

// Every line prints, also one whose area, staff member, balance or account
// row is missing: those names or figures stay blank. The balances are the
// ones this connection's refresh just wrote, in its own work table.
const QString PrintSql = QStringLiteral(
    "SELECT h.VoucherID AS VoucherID, h.EntryDate AS EntryDate, h.isPosted AS isPosted, "
    "h.VoucherDate AS VoucherDate, h.AreaCode AS AreaCode, h.AMStaffID AS AMStaffID, "
    "h.SAMStaffID AS SAMStaffID, h.StaffID AS StaffID, h.UserNo AS UserNo, "
    "a.AreaName AS AreaName, am.Name AS AMName, sam.Name AS SAMName, w.Name AS StaffName, "
    "b.CardNo AS CardNo, c.Name AS Name, c.FName AS FName, c.City AS City, "
    "b.ReceiptNo AS ReceiptNo, b.Amount AS Amount, ib.Balance AS Balance "
    "FROM RecoveryHeader h "
    "INNER JOIN RecoveryBody b ON b.VoucherID = h.VoucherID "
    "LEFT OUTER JOIN Areas a ON a.AreaCode = h.AreaCode "
    "LEFT OUTER JOIN Staff am ON am.StaffID = h.AMStaffID "
    "LEFT OUTER JOIN Staff sam ON sam.StaffID = h.SAMStaffID "
    "LEFT OUTER JOIN Staff w ON w.StaffID = h.StaffID "
    "LEFT OUTER JOIN %1InstallmentBalances ib ON ib.InsCustomerID = b.InsCustomerID "
    "LEFT OUTER JOIN InsCustomerHeader c ON c.InsCustomerID = b.InsCustomerID "
    "WHERE h.VoucherID = ? ORDER BY b.ReceiptNo, b.serialno");

} // namespace

void FrmRecoveryVoucher::BtnPrint_Click() {
    db::Connection& conn = core::connection();
    std::shared_ptr<CrpRecoveryVoucher> report;
    {
        ui::Hourglass wait;
        conn.callProcedure(QStringLiteral("SPInstallmentBalances"), {DtpDate->Value()});
        const QString own = conn.backend() == db::Backend::Postgres ? QStringLiteral("pg_temp.")
                                                                    : QStringLiteral("temp.");
        db::Recordset rows =
            conn.execute(PrintSql.arg(own), {TxtVoucher->Text().trimmed().toInt()});
        report = std::make_shared<CrpRecoveryVoucher>();
        report->setDataSource(report::snapshotOf(rows));
        report->selectPrinter(core::EntryPrinter);
        report->setPaperOrientation(report::PaperOrientation::Portrait);
        m_printRows = std::move(rows);
    }
    core::RptReportViewer& viewer = core::RptReportViewer::shared();
    viewer.setReport(report);
    viewer.Show();
}

} // namespace dealdesk
