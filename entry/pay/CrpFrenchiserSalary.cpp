#include "entry/pay/CrpFrenchiserSalary.h"

namespace dealdesk {

QString CrpFrenchiserSalary::statementSql() {
    return QStringLiteral(
        "SELECT f.*, s.Name AS StaffName, s.FName AS FName, s.Address AS Address, "
        "s.Designation AS Designation, b.ProductID AS ProductID, p.ProductName AS ProductName, "
        "b.Type AS Type, b.Commision AS Commision, b.Qty AS Qty, "
        "COALESCE(b.Amount, 0) AS Amount FROM FrenchiserSalaryHeader f "
        "LEFT JOIN FrenchiserSalaryBody b ON b.StaffID = f.StaffID "
        "AND b.SalaryMonth = f.SalaryMonth "
        "LEFT JOIN Products p ON p.ProductID = b.ProductID "
        "INNER JOIN Staff s ON s.StaffID = f.StaffID "
        "WHERE f.StaffID = ? AND f.SalaryMonth = ? ORDER BY b.ProductID");
}

// Who and which month, once, above the lines; one line per commission
// line: product, kind, rate, units, amount; the pay's amounts, once, under
// the lines.
CrpFrenchiserSalary::CrpFrenchiserSalary()
    : PayStatement({
          .title = QStringLiteral("Frenchiser Salary Statement"),
          .details = staffDetails("StaffName", "FName", "Designation"),
          .amounts = ownPayAmounts(),
          .lines = {{"ProductID", 0, 60, PayStatementCell::Text},
                    {"ProductName", 65, 180, PayStatementCell::Urdu},
                    {"Type", 250, 60, PayStatementCell::Urdu},
                    {"Commision", 315, 80, PayStatementCell::Number},
                    {"Qty", 400, 80, PayStatementCell::Number},
                    {"Amount", 485, 80, PayStatementCell::Number}},
      }) {}

} // namespace dealdesk
