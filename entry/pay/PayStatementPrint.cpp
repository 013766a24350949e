#include "entry/pay/PayStatementPrint.h"

#include "core/report/PrinterSelections.h"
#include "core/report/RptReportViewer.h"
#include "core/search/SchPrint.h"
#include "db/Recordset.h"
#include "report/Report.h"
#include "report/RowSnapshot.h"

#include <QRadioButton>
#include <QStringList>

namespace dealdesk {

namespace {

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
    statement->setDataSource(report::snapshotOf(rows));
    statement->selectPrinter(core::EntryPrinter);
    statement->setPaperOrientation(report::PaperOrientation::Portrait);
    const QStringList numbers =
        copies == PayCopies::Ask ? chosenCopies(owner) : QStringList{QStringLiteral("1")};
    for (const QString& number : numbers) {
        statement->setParameterValue(1, number);
        statement->printOut();
    }
}

} // namespace dealdesk
