#pragma once

#include "db/Recordset.h"
#include "entry/vouchers/VoucherWindow.h"

class QPushButton;

namespace dealdesk {

// The recovery voucher: the installments one worker collected from the
// customers of one area on one day, one line per receipt. Beyond the
// voucher frame it names the area's managers and the worker, proposes each
// customer's monthly installment, opens a voucher from one customer's line
// (Open Detail, Ctrl+D) with the grid limited to that customer, and prints
// the saved voucher (Print, Ctrl+P).
class FrmRecoveryVoucher : public VoucherWindow {
    Q_OBJECT
public:
    static constexpr const char* MenuKey = "MniRecoveryVoucher";

    FrmRecoveryVoucher();
    ~FrmRecoveryVoucher() override;

    static VoucherKind recoveryKind();

    void BtnOpenDetail_Click();
    // Shows the voucher as saved under the number in TxtVoucher, with each
    // customer's balance as of the voucher date, in the shared preview.
    void BtnPrint_Click();

    // The rows the print hands to the report: one per line, by receipt.
    const db::Recordset& PrintRows() const { return m_printRows; }

    QPushButton* BtnPrint = nullptr;
    QPushButton* BtnOpenDetail = nullptr;

protected:
    void saved() override;

private:
    db::Recordset m_printRows;
};

} // namespace dealdesk
