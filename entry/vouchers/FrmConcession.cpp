#include "entry/vouchers/FrmConcession.h"

#include "entry/vouchers/SchConcessionVoucher.h"

namespace dealdesk {

VoucherKind FrmConcession::concessionKind() {
    return {
        .objectName = "FrmConcession",
        .windowText = QStringLiteral("Concession"),
        .menuKey = QString::fromLatin1(MenuKey),
        .headerTable = QStringLiteral("ConcessionHeader"),
        .bodyTable = QStringLiteral("ConcessionBody"),
        .noLinesText = QStringLiteral("Please enter atleast one Concession"),
        .proposeBalance = true,
        .remarks = true,
        .numberTyped = true,
        .freeAmount = true,
        .areaInUserBranch = true,
        .areaStaysOpen = true,
        .duplicateText = QStringLiteral("This Card No Already Exists."),
        .duplicateIcon = ui::MsgIcon::Information,
        .amountKeepsLine = {QStringLiteral("TxtCID"), QStringLiteral("TxtRemarks"),
                            QStringLiteral("BtnClose")},
        .modifyRightAlways = true,
        .savedStaysShown = false,
        .removeRefusedText = QStringLiteral("You are not authorized to delete a posted record"),
        .lineKey = {QStringLiteral("VoucherID"), QStringLiteral("InsCustomerID")},
        .lineIdentity = QString(),
        .openSearch =
            [](QWidget* owner) {
                auto& search = SchConcessionVoucher::instance();
                search.showModal(owner);
                return search.ParaOutVoucherID;
            },
    };
}

FrmConcession::FrmConcession()
    : VoucherWindow(concessionKind(), {}) {}

FrmConcession::~FrmConcession() = default;

} // namespace dealdesk
