#include "entry/pay/SchFrenchiserSalary.h"

#include "core/kit/GridColumns.h"

namespace dealdesk {

QString SchFrenchiserSalary::listSql() {
    return QStringLiteral(
        "SELECT f.*, st.Name AS Name, "
        "COALESCE((SELECT SUM(b.Amount) FROM FrenchiserSalaryBody b WHERE b.StaffID = f.StaffID "
        "AND b.SalaryMonth = f.SalaryMonth), 0) "
        "+ COALESCE(f.BasicSalary, 0) + COALESCE(f.Other, 0) "
        "- COALESCE(f.GPFund, 0) - COALESCE(f.KFFund, 0) - COALESCE(f.Recloan, 0) "
        "- COALESCE(f.Less, 0) AS Total "
        "FROM FrenchiserSalaryHeader f "
        "INNER JOIN Staff st ON st.StaffID = f.StaffID");
}

SchFrenchiserSalary::SchFrenchiserSalary()
    : PaySearch({.objectName = "SchFrenchiserSalary",
                 .title = "Frenchiser Salary Search",
                 .listSql = listSql(),
                 .columns = {
                     core::amountColumn("Total", "kl rqm", u"کل رقم", 1600),
                     core::listColumn("Month", "moino", u"مہینہ", 1400, "SalaryMonth"),
                     core::urduColumn("Name", "nam", u"نام", 3600),
                     core::listColumn("ID", "kwD", u"کوڈ", 1200, "StaffID"),
                 }}) {}

} // namespace dealdesk
