#pragma once

#include "entry/pay/PaySearch.h"

namespace dealdesk {

// The search of saved field staff pays, for Open of the salary window,
// listing each pay with the staff member's name, father's name and
// designation and its total before the advance.
class SchSalary final : public PaySearch {
    Q_OBJECT
public:
    SchSalary();
    static SchSalary& instance() { return SearchWindow::instance<SchSalary>(); }

    // Every Salaries column of the pays with the staff member's Name,
    // FName and Designation and Total: basic pay, the seven earnings and
    // the addition, less the two funds, the loan recovery and the
    // deduction (the advance is not taken off).
    static QString listSql();
};

} // namespace dealdesk
