#pragma once

#include "reports/staff/SalarySheet.h"

namespace crewbook {

// The salary sheet of the field staff.
class CrpSalaryFieldWorker final : public SalarySheet {
public:
    CrpSalaryFieldWorker();
};

} // namespace crewbook
