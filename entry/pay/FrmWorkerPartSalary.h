#pragma once

#include "entry/pay/PayWindow.h"

namespace dealdesk {

// The monthly pay of one workshop mechanic: basic pay and funds from the
// staff record, one line per part fitted in the month (Generate sums the
// parts vouchers' amounts per part), the advance paid since the last pay,
// the hand-entered addition, deduction and loan recovery, and the
// resulting total and net pay. One row per mechanic and month in
// WorkShopSalaryHeader with its lines in WorkShopSalaryBody. Beyond the pay
// frame: Save refuses a code that is not a mechanic's, Generate shows the
// hourglass, and the statement prints in the copies the user chooses.
class FrmWorkerPartSalary : public PayWindow {
    Q_OBJECT
public:
    static constexpr const char* MenuKey = "MniWorkShopSalary";

    explicit FrmWorkerPartSalary(QWidget* parent = nullptr);
    ~FrmWorkerPartSalary() override;

    static PayKind workshopKind();
};

} // namespace dealdesk
