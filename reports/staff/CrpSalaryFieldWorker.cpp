#include "reports/staff/CrpSalaryFieldWorker.h"

namespace crewbook {

CrpSalaryFieldWorker::CrpSalaryFieldWorker()
    : SalarySheet(QStringLiteral("Field Staff Salary Sheet")) {}

} // namespace crewbook
