#pragma once

#include "entry/pay/PayStatement.h"

#include <QString>

namespace dealdesk {

// The pay statement of one franchiser and month: who and which month, one
// line per commission line (product, kind, rate, units, amount), then the
// pay's amounts. Parameter field 1 marks the copy ("1").
class CrpFrenchiserSalary : public PayStatement {
public:
    CrpFrenchiserSalary();

    // Its data, for a staff code and a month's first day: every
    // FrenchiserSalaryHeader column, the franchiser's StaffName, FName,
    // Address and Designation, and the line's ProductID, ProductName, Type,
    // Commision, Qty and Amount; one row per line, and for a pay without
    // lines one row with empty line columns and an Amount of 0, so that
    // its basic pay and deductions still print.
    static QString statementSql();
};

} // namespace dealdesk
