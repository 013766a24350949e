#pragma once

#include "entry/pay/PaySearch.h"

namespace dealdesk {

// The search of saved franchiser pays, for Open of the franchiser pay
// window, listing each pay with the franchiser's name and its total before
// the advance.
class SchFrenchiserSalary final : public PaySearch {
    Q_OBJECT
public:
    SchFrenchiserSalary();
    static SchFrenchiserSalary& instance() { return SearchWindow::instance<SchFrenchiserSalary>(); }

    // Every FrenchiserSalaryHeader column of the pays with the staff
    // member's Name and Total: the lines' sum (0 without lines), basic pay
    // and the addition, less the two funds, the loan recovery and the
    // deduction (the advance is not taken off).
    static QString listSql();
};

} // namespace dealdesk
