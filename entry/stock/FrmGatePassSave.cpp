// Saving and removing a gate pass.
#include "entry/stock/FrmGatePass.h"

#include "controls/Txt.h"
#include "core/Common.h"
#include "core/Declarations.h"
#include "core/DocumentSave.h"
#include "db/HeaderRecord.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/MessageBoxService.h"

#include <QDateTime>
#include <QPushButton>

namespace dealdesk {

namespace {

const QString ClashMessage = QStringLiteral(
    "This Gate Pass ID already exists. A new Gate Psss ID. has been generated. Please try again");
// A number that the next-number query could not give, or that was lost.
const QString NoNumberMessage = QStringLiteral(
    "This Gate Pass has no valid ID. A new Gate Pass ID has been generated. Please try again");

} // namespace

void FrmGatePass::BtnSave_Click() {
    if (viewOnly())
        return;
    const qint64 n = GatePassNumber();
    if (n <= 0) {
        // Never a gate pass numbered 0: it could not be found again.
        offerFreshNumber(NoNumberMessage);
        return;
    }
    const QString title = QStringLiteral("Gate Pass");
    core::DocumentSave save = documentSave(n);
    save.postedColumn = QStringLiteral("isPosted");
    save.date = DtpDate->Value();
    save.checks = {
        core::requiredBox(TxtBranchID, QStringLiteral("Enter Branch Code."), title),
        core::requiredBox(TxtAreaCode, QStringLiteral("Enter Area Code."), title),
        core::atLeastOneLine(
            [this] {
                m_lineBatch.clearFilter();
                return m_lineBatch.recordCount();
            },
            QStringLiteral("Enter atleast one product to save"), TxtProductID),
    };
    save.stamp = [](db::HeaderRecord& h, bool added) {
        if (added) {
            h.setValue(QStringLiteral("EntryDate"), QDateTime::currentDateTime());
            h.setValue(QStringLiteral("isPosted"), 0);
        }
        h.setValue(QStringLiteral("UserNo"), int(core::Declarations::CurrentUserNo()));
    };
    save.clash = [this] { offerFreshNumber(ClashMessage); };
    if (!save.run())
        return;

    if (ui::msgBox(QStringLiteral("Do you want to print this GatePass"), ui::MsgButtons::YesNo,
                   ui::MsgIcon::Question, QStringLiteral("Alert"), this) == ui::MsgAnswer::Yes)
        // The gate pass is saved whatever becomes of its print.
        core::guarded([this, n] { PrintGatePass(n); });
    SetMode(core::Mode::New);
}

} // namespace dealdesk
