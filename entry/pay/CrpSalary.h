#pragma once

#include "entry/pay/PayStatement.h"

namespace dealdesk {

// The pay statement of one field staff member and month. Its data is the
// one row the printing window reads: every Salaries column with the staff
// member's name, fname, Address and designation. Parameter field 1 marks
// the copy ("1", "2").
class CrpSalary : public PayStatement {
public:
    CrpSalary();
};

} // namespace dealdesk
