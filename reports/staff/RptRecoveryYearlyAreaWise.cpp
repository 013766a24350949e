#include "reports/staff/RptRecoveryYearlyAreaWise.h"

namespace crewbook {

RptRecoveryYearlyAreaWise::RptRecoveryYearlyAreaWise(QWidget* parent)
    : RecoveryYearlyWindow(RecoveryBy::Area, QStringLiteral("Recovery Yearly Area Wise"), parent) {
    setObjectName(QStringLiteral("RptRecoveryYearlyAreaWise"));
}

RptRecoveryYearlyAreaWise::~RptRecoveryYearlyAreaWise() = default;

} // namespace crewbook
