#include "reports/staff/RptRecoveryYearlyStaffWise.h"

namespace crewbook {

RptRecoveryYearlyStaffWise::RptRecoveryYearlyStaffWise(QWidget* parent)
    : RecoveryYearlyWindow(RecoveryBy::Manager, QStringLiteral("Recovery Yearly Staff Wise"),
                           parent) {
    setObjectName(QStringLiteral("RptRecoveryYearlyStaffWise"));
}

RptRecoveryYearlyStaffWise::~RptRecoveryYearlyStaffWise() = default;

} // namespace crewbook
