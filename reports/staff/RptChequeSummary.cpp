#include "reports/staff/RptChequeSummary.h"

#include "reports/staff/CrpChequeSummary.h"

namespace crewbook {

namespace {

// The cheques of the period of every branch, summed per staff member; a
// cheque whose payee is not on the staff list is left out. Codes compare
// without regard to case, so the staff id is the one the staff list holds.
const QString TotalsSql = QStringLiteral(
    "SELECT s.StaffID AS staffid, SUM(c.amount) AS Amount, s.Name AS Name, s.FName AS FName,\n"
    " s.Designation AS Designation\n"
    "FROM cheque c JOIN Staff s ON s.StaffID = c.staffid\n"
    "WHERE c.ChequeDate >= ? AND c.ChequeDate < ?\n"
    "GROUP BY s.StaffID, s.Name, s.FName, s.Designation\n"
    "ORDER BY s.StaffID");

constexpr int PeriodTop = 2640;

} // namespace

RptChequeSummary::RptChequeSummary(QWidget* parent)
    : StaffReportWindow(
          {.windowText = QStringLiteral("Cheque Summary"), .dateFormat = "dd/MM/yyyy"}, parent) {
    setObjectName(QStringLiteral("RptChequeSummary"));
    QList<core::ControlDef> rows = {headingControl("Cheque Summary")};
    rows << periodRow(&DtpFrom, &DtpTo, PeriodTop, 0);
    layOutControls(rows);
}

RptChequeSummary::~RptChequeSummary() = default;

void RptChequeSummary::Form_Load() {
    setRangeDefault();
}

core::ReportQuery RptChequeSummary::query() {
    return {TotalsSql, periodBounds()};
}

std::shared_ptr<report::Report> RptChequeSummary::definition() {
    return std::make_shared<CrpChequeSummary>();
}

std::optional<QString> RptChequeSummary::title() {
    return QStringLiteral("Cheque Summary");
}

} // namespace crewbook
