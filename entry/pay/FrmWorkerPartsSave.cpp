// Saving, removing and opening a parts voucher.
#include "entry/pay/FrmWorkerParts.h"

#include "controls/Txt.h"
#include "core/kit/DocumentSave.h"
#include "core/state/Common.h"
#include "db/Connection.h"
#include "entry/pay/SchWorkerParts.h"
#include "ui/LineGrid.h"
#include "ui/MessageBoxService.h"

#include <QPushButton>

namespace dealdesk {

namespace {

const QString DeleteLinesSql = QStringLiteral("DELETE FROM WorkShopPartsBody WHERE VoucherID = ?");
const QString DeleteHeaderSql =
    QStringLiteral("DELETE FROM WorkShopPartsHeader WHERE VoucherID = ?");

int voucherNumber(const inkfield::Txt* box) {
    bool ok = false;
    const int n = box->Text().trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

void FrmWorkerParts::showNumberClash() {
    ui::msgBox(QStringLiteral("This Voucher ID already exists. A new Voucher ID. has been "
                              "generated. Please try again"),
               ui::MsgButtons::Ok, ui::MsgIcon::Critical, QStringLiteral("Alert"), this);
    TxtVoucherID->SetText(QString::number(NextVoucherID()));
}

void FrmWorkerParts::BtnSave_Click() {
    if (viewOnly())
        return;
    const QList<core::SaveCheck> checks = {
        core::requiredBox(TxtStaffID, QStringLiteral("Enter Staff."),
                          QStringLiteral("Workshop Parts")),
        {[this] {
             m_batch.clearFilter();
             return m_batch.recordCount() == 0;
         },
         QStringLiteral("Please enter atleast one WorkerParts"), TxtPartID, QStringLiteral("Aletr"),
         ui::MsgIcon::Information},
    };
    core::DocumentSave save;
    save.window = this;
    save.menuKey = QString::fromLatin1(MenuKey);
    save.table = QStringLiteral("WorkShopPartsHeader");
    save.keyColumns = {QStringLiteral("VoucherID")};
    save.isNew = m_newVoucher;
    save.loaded = m_loaded;
    save.binding = &m_header;
    save.clash = [this] { showNumberClash(); };
    save.grid = Grid;
    if (m_newVoucher) {
        // A new voucher is checked before its number: the number is the
        // last thing the user could not have seen to.
        if (!core::passes(*this, checks))
            return;
        // No number could be read when the window proposed it: one is
        // offered now, and nothing is written under 0.
        if (voucherNumber(TxtVoucherID) <= 0) {
            const int next = NextVoucherID();
            if (next <= 0)
                return;
            TxtVoucherID->SetText(QString::number(next));
            ui::msgBox(QStringLiteral("A new Voucher ID. has been generated. Please try again"),
                       ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, QStringLiteral("Alert"), this);
            return;
        }
    } else {
        save.checks = checks;
    }
    const int voucher = voucherNumber(TxtVoucherID);
    save.key = {voucher};
    save.lines = [this, voucher](db::Connection&) {
        m_batch.clearFilter();
        m_batch.setValueAll(QStringLiteral("VoucherID"), voucher);
        m_batch.updateBatch();
    };
    if (save.run())
        SetMode(core::Mode::New);
}

void FrmWorkerParts::BtnDelete_Click() {
    if (viewOnly() || GetMode() != core::Mode::Opened)
        return;
    const int voucher = voucherNumber(TxtVoucherID);
    core::DocumentRemove removal;
    removal.window = this;
    removal.menuKey = QString::fromLatin1(MenuKey);
    removal.statements = {{DeleteLinesSql, {voucher}}, {DeleteHeaderSql, {voucher}}};
    removal.grid = Grid;
    if (removal.run())
        SetMode(core::Mode::New);
}

void FrmWorkerParts::BtnOpen_Click() {
    auto& search = SchWorkerParts::instance();
    search.showModal(this);
    if (search.ParaOutVoucherID == 0)
        return;
    TxtVoucherID->SetText(QString::number(search.ParaOutVoucherID));
    LoadVoucher();
}

} // namespace dealdesk
