#include "reports/staff/RptSalaryFieldWorker.h"

#include "reports/staff/CrpSalaryFieldWorker.h"

namespace crewbook {

namespace {

// The net pay of each field pay record of the month: the basic pay, the
// commissions and prizes, the advance and other pay, less the funds and the
// loan repaid. A blank amount counts as nothing rather than blanking the
// whole figure.
const QString SalarySql = QStringLiteral(
    "SELECT s.StaffID AS staffid, s.SalaryMonth AS SalaryMonth, st.Name AS Name,\n"
    " st.FName AS FName, st.Designation AS Designation,\n"
    " COALESCE(s.BasicSalary, 0) + COALESCE(s.SaleComm, 0) + COALESCE(s.SalePrize, 0)\n"
    " + COALESCE(s.OrderComm, 0) + COALESCE(s.OrderPrize, 0) + COALESCE(s.RecComm, 0)\n"
    " + COALESCE(s.RecPrize, 0) + COALESCE(s.SupplyComm, 0) + COALESCE(s.Advance, 0)\n"
    " + COALESCE(s.Other, 0) - COALESCE(s.GPFund, 0) - COALESCE(s.KFFund, 0)\n"
    " - COALESCE(s.RecLoan, 0) AS Salary\n"
    "FROM Salaries s INNER JOIN Staff st ON st.StaffID = s.StaffID\n"
    "WHERE s.SalaryMonth = ?\n"
    "ORDER BY s.StaffID");

} // namespace

RptSalaryFieldWorker::RptSalaryFieldWorker(QWidget* parent)
    : PayMonthWindow(QStringLiteral("Salary Field Worker"), QStringLiteral("Salary Field Worker"),
                     report::PaperOrientation::Portrait, parent) {
    setObjectName(QStringLiteral("RptSalaryFieldWorker"));
}

RptSalaryFieldWorker::~RptSalaryFieldWorker() = default;

core::ReportQuery RptSalaryFieldWorker::query() {
    return {SalarySql, {reportMonth()}};
}

std::shared_ptr<report::Report> RptSalaryFieldWorker::definition() {
    return std::make_shared<CrpSalaryFieldWorker>();
}

} // namespace crewbook
