// Saving and removing a gate pass.
#include "entry/stock/FrmGatePass.h"

#include "controls/Txt.h"
#include "core/kit/DocumentSave.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/HeaderRecord.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/MessageBoxService.h"

#include <QDateTime>
#include <QPushButton>

namespace dealdesk {

void FrmGatePass::BtnSave_Click() {
    const std::optional<qint64> number = numberToSave();
    if (!number)
        return;
    const qint64 n = *number;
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
    if (!save.run())
        return;

    if (ui::msgBox(QStringLiteral("Do you want to print this GatePass"), ui::MsgButtons::YesNo,
                   ui::MsgIcon::Question, QStringLiteral("Alert"), this) == ui::MsgAnswer::Yes)
        // The gate pass is saved whatever becomes of its print.
        core::guarded([this, n] { PrintGatePass(n); });
    SetMode(core::Mode::New);
}

} // namespace dealdesk
