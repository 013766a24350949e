#include "reports/staff/CrpSalaryWorkShop.h"

namespace crewbook {

CrpSalaryWorkShop::CrpSalaryWorkShop()
    : SalarySheet(QStringLiteral("Workshop Salary Sheet")) {}

} // namespace crewbook
