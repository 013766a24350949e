#include "entry/pay/SchSalary.h"

#include "core/kit/GridColumns.h"

namespace dealdesk {

QString SchSalary::listSql() {
    return QStringLiteral(
        "SELECT s.*, st.Name AS Name, st.FName AS FName, st.Designation AS Designation, "
        "COALESCE(s.BasicSalary, 0) + COALESCE(s.SaleComm, 0) + COALESCE(s.SalePrize, 0) "
        "+ COALESCE(s.OrderComm, 0) + COALESCE(s.OrderPrize, 0) + COALESCE(s.RecComm, 0) "
        "+ COALESCE(s.RecPrize, 0) + COALESCE(s.SupplyComm, 0) + COALESCE(s.Other, 0) "
        "- COALESCE(s.GPFund, 0) - COALESCE(s.KFFund, 0) - COALESCE(s.RecLoan, 0) "
        "- COALESCE(s.Less, 0) AS Total "
        "FROM Salaries s INNER JOIN Staff st ON st.StaffID = s.StaffID");
}

SchSalary::SchSalary()
    : PaySearch({.objectName = "SchSalary",
                 .title = "Salary Search",
                 .listSql = listSql(),
                 .columns = {
                     core::amountColumn("Total", "kl rqm", u"کل رقم", 1500),
                     core::urduColumn("Designation", "eodo", u"عہدہ", 1800),
                     core::listColumn("Date", "moino", u"مہینہ", 1200, "SalaryMonth"),
                     core::urduColumn("FName", "wald ka nam", u"والد کا نام", 3000),
                     core::urduColumn("Name", "nam", u"نام", 3000),
                     core::listColumn("ID", "kwD", u"کوڈ", 1000, "StaffID"),
                 }}) {}

} // namespace dealdesk
