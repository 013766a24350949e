#pragma once

#include "report/Report.h"

namespace dealdesk {

// The pay statement of one field staff member and month. Its data is the
// one row the printing window reads: every Salaries column with the staff
// member's name, fname, Address and designation. Parameter field 1 marks
// the copy ("1", "2").
class CrpSalary : public report::Report {
public:
    CrpSalary();
};

} // namespace dealdesk
