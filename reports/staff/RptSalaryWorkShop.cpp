#include "reports/staff/RptSalaryWorkShop.h"

#include "reports/staff/CrpSalaryWorkShop.h"

namespace crewbook {

namespace {

// The net pay of each workshop pay record of the month: the basic pay, the
// month's parts work, the advance and other pay, less the funds and the loan
// repaid. A mechanic paid his basic pay alone has no parts lines: his pay
// still stands on the sheet, with no parts work, so the sheet adds up to
// what was paid.
const QString SalarySql = QStringLiteral(
    "SELECT w.StaffID AS staffid, w.SalaryMonth AS SalaryMonth, st.Name AS Name,\n"
    " st.FName AS FName, st.Designation AS Designation,\n"
    " COALESCE(w.BasicSalary, 0) + COALESCE(b.total, 0) + COALESCE(w.Advance, 0)\n"
    " + COALESCE(w.Other, 0) - COALESCE(w.GPFund, 0) - COALESCE(w.KFFund, 0)\n"
    " - COALESCE(w.Recloan, 0) AS Salary\n"
    "FROM WorkShopSalaryHeader w\n"
    "LEFT JOIN (SELECT StaffID, SalaryMonth, SUM(Amount) AS total FROM WorkShopSalaryBody\n"
    "  WHERE SalaryMonth = ? GROUP BY StaffID, SalaryMonth) b\n"
    " ON b.StaffID = w.StaffID AND b.SalaryMonth = w.SalaryMonth\n"
    "INNER JOIN Staff st ON st.StaffID = w.StaffID\n"
    "WHERE w.SalaryMonth = ?\n"
    "ORDER BY w.StaffID");

} // namespace

RptSalaryWorkShop::RptSalaryWorkShop(QWidget* parent)
    : PayMonthWindow(QStringLiteral("Salary Workshop"), QStringLiteral("Salary Work Shop"),
                     report::PaperOrientation::Portrait, parent) {
    setObjectName(QStringLiteral("RptSalaryWorkShop"));
}

RptSalaryWorkShop::~RptSalaryWorkShop() = default;

core::ReportQuery RptSalaryWorkShop::query() {
    const QDate month = reportMonth();
    return {SalarySql, {month, month}};
}

std::shared_ptr<report::Report> RptSalaryWorkShop::definition() {
    return std::make_shared<CrpSalaryWorkShop>();
}

} // namespace crewbook
