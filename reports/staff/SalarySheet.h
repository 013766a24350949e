#pragma once

#include "reports/staff/StaffListReport.h"

namespace crewbook {

// A month's salary sheet: each staff member paid, the pay month and the net
// pay, with the sheet's total under it.
//
// Data: staffid, SalaryMonth, Name, FName, Designation, Salary.
class SalarySheet : public StaffListReport {
protected:
    explicit SalarySheet(const QString& heading);
};

} // namespace crewbook
