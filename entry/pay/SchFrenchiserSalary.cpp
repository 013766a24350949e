#include "entry/pay/SchFrenchiserSalary.h"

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
                     [] {
                         ui::LineGridColumn total = column("Total", "kl rqm", u"کل رقم", 1600);
                         total.alignment = Qt::AlignRight | Qt::AlignVCenter;
                         return total;
                     }(),
                     column("Month", "moino", u"مہینہ", 1400, "SalaryMonth"),
                     column("Name", "nam", u"نام", 3600, nullptr, true),
                     column("ID", "kwD", u"کوڈ", 1200, "StaffID"),
                 }}) {}

} // namespace dealdesk
