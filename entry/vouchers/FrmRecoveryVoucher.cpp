#include "entry/vouchers/FrmRecoveryVoucher.h"

#include "entry/vouchers/SchRecoveryVoucher.h"
#include "entry/vouchers/SchRecoveryVoucherDetail.h"

#include <QPushButton>

namespace dealdesk {

VoucherKind FrmRecoveryVoucher::recoveryKind() {
    return {
        .objectName = "FrmRecoveryVoucher",
        .windowText = QStringLiteral("Recovery Voucher"),
        .menuKey = QString::fromLatin1(MenuKey),
        .headerTable = QStringLiteral("RecoveryHeader"),
        .bodyTable = QStringLiteral("RecoveryBody"),
        .noLinesText = QStringLiteral("Please enter atleast one recovery"),
        .staff = true,
        .receipts = true,
        .proposeInstallment = true,
        .monthWarning = true,
        .duplicateText = QStringLiteral("This receipt is already entered in this voucher."),
        .amountKeepsLine = {QStringLiteral("TxtReceiptNo"), QStringLiteral("TxtCID")},
        .stamped = true,
        .everyBoxMarksChange = false,
        .openSearch =
            [](QWidget* owner) {
                auto& search = SchRecoveryVoucher::instance();
                search.showModal(owner);
                return search.ParaOutVoucherID;
            },
    };
}

FrmRecoveryVoucher::FrmRecoveryVoucher()
    : VoucherWindow(
          recoveryKind(),
          {
              {"BtnPrint", "Print", [this] { BtnPrint_Click(); }, 'P', true},
              {"BtnOpenDetail", "Open Detail", [this] { BtnOpenDetail_Click(); }, 'D', false},
          }) {
    BtnPrint = kindButton(0);
    BtnOpenDetail = kindButton(1);
}

FrmRecoveryVoucher::~FrmRecoveryVoucher() = default;

void FrmRecoveryVoucher::BtnOpenDetail_Click() {
    auto& search = SchRecoveryVoucherDetail::instance();
    search.showModal(this);
    if (search.ParaOutVoucherID != 0)
        openVoucher(search.ParaOutVoucherID, search.ParaOutInsCustomerID);
}

void FrmRecoveryVoucher::saved() {
    if (!BtnPrint->isEnabled())
        BtnPrint->setEnabled(true);
}

} // namespace dealdesk
