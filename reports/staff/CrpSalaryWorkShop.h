#pragma once

#include "reports/staff/SalarySheet.h"

namespace crewbook {

// The salary sheet of the workshop staff.
class CrpSalaryWorkShop final : public SalarySheet {
public:
    CrpSalaryWorkShop();
};

} // namespace crewbook
