#include "entry/pay/PayStatement.h"

#include "core/RptReportViewer.h"
#include "core/SchPrint.h"
#include "db/Recordset.h"
#include "report/MemoryTable.h"
#include "report/Report.h"

#include <QRadioButton>

namespace dealdesk {

namespace {

// The rows copied out of the result set, so that the report outlives the
// query.
std::shared_ptr<report::MemoryTable> statementData(const db::Recordset& rs) {
    auto table = std::make_shared<report::MemoryTable>(rs.columnNames());
    for (int r = 0; r < rs.rowCount(); ++r) {
        QVariantList row;
        for (int c = 0; c < rs.columnCount(); ++c)
            row << rs.value(r, c);
        table->addRow(row);
    }
    return table;
}

} // namespace

void printPayStatement(QWidget* owner, std::shared_ptr<report::Report> report,
                       const db::Recordset& rows) {
    report->setDataSource(statementData(rows));
    report->selectPrinter(QStringLiteral("Printer Driver"), QStringLiteral("Printer Name"),
                          QStringLiteral("LPT1"));
    report->setPaperOrientation(report::PaperOrientation::Portrait);
    core::RptReportViewer::shared().setReport(report);

    auto& copies = core::SchPrint::instance();
    copies.Option2()->hide();
    copies.Option3()->hide();
    copies.Option1_Click();
    copies.showModal(owner);
    const QString answer = copies.ParaOutPrint;
    int count = 0;
    if (answer == QLatin1String("1"))
        count = 1;
    else if (answer == QLatin1String("B"))
        count = 2;
    for (int copy = 1; copy <= count; ++copy) {
        report->setParameterValue(1, QString::number(copy));
        report->printOut();
    }
}

} // namespace dealdesk
