#pragma once

#include "entry/pay/PayWindow.h"

namespace dealdesk {

struct SalaryFigures;

// The monthly pay of one field staff member (any staff member who is not a
// mechanic): basic pay and funds from the staff record, the seven earnings
// and the advance that Calculate works out, the hand-entered addition,
// deduction, advance and loan recovery, and the resulting total and net
// pay. One row per staff member and month in Salaries, without lines.
// Beyond the pay frame: the address, the area's recovery figures of the
// calculation, a blank code that passes the leave check, the lookup telling
// of a pay already saved for the month, and every typed amount masked.
class FrmSalary : public PayWindow {
    Q_OBJECT
public:
    static constexpr const char* MenuKey = "MniSalary";

    explicit FrmSalary(QWidget* parent = nullptr);
    ~FrmSalary() override;

    static PayKind salaryKind();

    // Writes the results of a calculation into the boxes and labels.
    void showFigures(const SalaryFigures& figures);

    inkfield::UTxt* TxtAddress = nullptr;
    inkfield::Txt* TxtRecoveryCommission = nullptr;
    inkfield::Txt* TxtRecoveryPrize = nullptr;
    inkfield::Txt* TxtSaleCommission = nullptr;
    inkfield::Txt* TxtSalePrize = nullptr;
    inkfield::Txt* TxtOrderCommission = nullptr;
    inkfield::Txt* TxtOrderPrize = nullptr;
    inkfield::Txt* TxtSupplyCommission = nullptr;
    QLabel* LblTotalCards = nullptr;
    QLabel* LblMonthlyCards = nullptr;
    QLabel* LblRecoveryCards = nullptr;
    QLabel* LblPercentage = nullptr;
    QLabel* Label23 = nullptr;

protected:
    void layOutPage() override;
    core::HeaderBinding amountsBinding() override;
    void detailsShown(const db::Recordset& row) override;
    QList<inkfield::Txt*> earnings() const override;
    void generate() override;
};

} // namespace dealdesk
