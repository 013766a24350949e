// Printing a saved gate pass, without a preview, in the copies chosen.
#include "entry/stock/FrmGatePass.h"

#include "core/report/PrinterSelections.h"
#include "core/report/RptReportViewer.h"
#include "core/search/SchPrint.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "entry/stock/CrpGatePassDetail.h"
#include "report/RowSnapshot.h"
#include "ui/Hourglass.h"

#include <QRadioButton>

namespace dealdesk {

namespace {

// One row per line of the gate pass, with the names of its branch, its
// products, its driver and its receiver. A line whose product, or a gate
// pass whose branch, has left the master tables is not printed.
const QString PrintSql =
    QStringLiteral("SELECT h.*, b.ProductID AS ProductID, b.OutNewProducts AS OutNewProducts, "
                   "b.ReturnOldProducts AS ReturnOldProducts, "
                   "b.ReturnNewProducts AS ReturnNewProducts, br.BranchName AS BranchName, "
                   "p.ProductName AS ProductName, d.Name AS Name, r.Name AS Receiving "
                   "FROM GatePassHeader h "
                   "INNER JOIN GatePassBody b ON b.GatePassID = h.GatePassID "
                   "INNER JOIN Branches br ON br.BranchCode = h.BranchCode "
                   "INNER JOIN Products p ON p.ProductID = b.ProductID "
                   "LEFT JOIN Staff d ON d.StaffID = h.DriverCode "
                   "LEFT JOIN Staff r ON r.StaffID = h.ReceivingCode "
                   "WHERE h.GatePassID = ?");

} // namespace

void FrmGatePass::BtnPrint_Click() {
    PrintGatePass(GatePassNumber());
}

void FrmGatePass::PrintGatePass(qint64 n) {
    // Read afresh: the print shows the gate pass as saved.
    if (m_print.isOpen())
        m_print.close();
    m_print = db::Recordset::open(core::connection(), PrintSql, {n});

    auto report = std::make_shared<CrpGatePassDetail>();
    core::RptReportViewer::shared().setReport(report);
    report->setDataSource(report::snapshotOf(m_print));
    report->selectPrinter(core::EntryPrinter);
    report->setPaperOrientation(report::PaperOrientation::Portrait);

    auto& copies = core::SchPrint::instance();
    copies.Option4()->setVisible(true);
    copies.Option4_Click();
    copies.showModal(this);
    const QString choice = copies.ParaOutPrint;

    QStringList prints;
    if (choice == QLatin1String("B"))
        prints = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    else if (choice == QLatin1String("1") || choice == QLatin1String("2") ||
             choice == QLatin1String("3"))
        prints = {choice};
    ui::Hourglass wait;
    for (const QString& copy : std::as_const(prints)) {
        report->setParameterValue(1, copy);
        report->printOut(false);
    }
}

} // namespace dealdesk
