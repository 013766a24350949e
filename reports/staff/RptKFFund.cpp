#include "reports/staff/RptKFFund.h"

#include "reports/staff/CrpKFFund.h"

namespace crewbook {

namespace {

// Every KF fund deduction of the month from both pay tables, one line per
// pay record: a staff member paid from both stands there twice.
const QString KFFundSql = QStringLiteral(
    "SELECT k.StaffID AS staffid, st.Name AS name, st.Address AS address,\n"
    " st.Designation AS Designation, k.KFFund AS KfFund\n"
    "FROM (SELECT StaffID, KFFund FROM Salaries WHERE KFFund > 0 AND SalaryMonth = ?\n"
    "  UNION ALL\n"
    "  SELECT StaffID, KFFund FROM WorkShopSalaryHeader WHERE KFFund > 0 AND SalaryMonth = ?) k\n"
    "INNER JOIN Staff st ON st.StaffID = k.StaffID\n"
    "ORDER BY k.StaffID");

} // namespace

RptKFFund::RptKFFund(QWidget* parent)
    : PayMonthWindow(QStringLiteral("KF Fund"), QStringLiteral("KFFund"),
                     report::PaperOrientation::Landscape, parent) {
    setObjectName(QStringLiteral("RptKFFund"));
}

RptKFFund::~RptKFFund() = default;

core::ReportQuery RptKFFund::query() {
    const QDate month = reportMonth();
    return {KFFundSql, {month, month}};
}

std::shared_ptr<report::Report> RptKFFund::definition() {
    return std::make_shared<CrpKFFund>();
}

} // namespace crewbook
