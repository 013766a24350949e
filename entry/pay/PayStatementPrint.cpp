#include "entry/pay/PayStatementPrint.h"

#include "core/report/RptReportViewer.h"
#include "core/search/SchPrint.h"
#include "db/Recordset.h"
#include "report/MemoryTable.h"
#include "report/Report.h"

#include <QRadioButton>
#include <QStringList>

namespace dealdesk {

namespace {

// The rows copied out of the result set, so that the report outlives it.
std::shared_ptr<report::MemoryTable> copyOf(const db::Recordset& rs) {
    auto table = std::make_shared<report::MemoryTable>(rs.columnNames());
    table->reserve(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r) {
        QVariantList row;
        for (int c = 0; c < rs.columnCount(); ++c)
            row << rs.value(r, c);
        table->addRow(row);
    }
    return table;
}

// The copies the user chose: two and three are not offered, one is preset.
QStringList chosenCopies(QWidget* owner) {
    auto& window = core::SchPrint::instance();
    window.Option2()->hide();
    window.Option3()->hide();
    window.Option1_Click();
    window.showModal(owner);
    const QString answer = window.ParaOutPrint;
    if (answer == QLatin1String("1"))
        return {QStringLiteral("1")};
    if (answer == QLatin1String("B"))
        return {QStringLiteral("1"), QStringLiteral("2")};
    return {};
}

} // namespace

void printPayStatement(std::shared_ptr<report::Report> statement, const db::Recordset& rows,
                       PayCopies copies, QWidget* owner) {
    core::RptReportViewer::shared().setReport(statement);
    statement->setDataSource(copyOf(rows));
    statement->selectPrinter(QStringLiteral("Printer Driver"), QStringLiteral("Printer Name"),
                             QStringLiteral("LPT1"));
    statement->setPaperOrientation(report::PaperOrientation::Portrait);
    const QStringList numbers =
        copies == PayCopies::Ask ? chosenCopies(owner) : QStringList{QStringLiteral("1")};
    for (const QString& number : numbers) {
        statement->setParameterValue(1, number);
        statement->printOut();
    }
}

} // namespace dealdesk
