#pragma once

#include "reports/staff/RecoveryYearlyWindow.h"

namespace crewbook {

// The year's recovery month by month, one row per area manager of the accounts, narrowed to one
// manager or not.
class RptRecoveryYearlyStaffWise final : public RecoveryYearlyWindow {
    Q_OBJECT
public:
    explicit RptRecoveryYearlyStaffWise(QWidget* parent = nullptr);
    ~RptRecoveryYearlyStaffWise() override;
};

} // namespace crewbook
