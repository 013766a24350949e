#pragma once

#include "reports/staff/RecoveryYearlyWindow.h"

namespace crewbook {

// The year's recovery month by month, one row per area of the accounts, narrowed to one area or
// not.
class RptRecoveryYearlyAreaWise final : public RecoveryYearlyWindow {
    Q_OBJECT
public:
    explicit RptRecoveryYearlyAreaWise(QWidget* parent = nullptr);
    ~RptRecoveryYearlyAreaWise() override;
};

} // namespace crewbook
