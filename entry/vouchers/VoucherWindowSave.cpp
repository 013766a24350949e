// Save and remove: the guards, the checks and one transaction for the header
// and its lines.
#include "entry/vouchers/VoucherWindow.h"

#include "controls/Txt.h"
#include "core/kit/DocumentSave.h"
#include "core/state/Declarations.h"
#include "core/state/Guards.h"
#include "db/Connection.h"
#include "db/HeaderRecord.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/MessageBoxService.h"

#include <QDateTime>
#include <QPushButton>

namespace dealdesk {

namespace {

const QString VoucherID = QStringLiteral("VoucherID");

} // namespace

void VoucherWindow::BtnSave_Click() {
    save();
}

void VoucherWindow::showNumberClash() {
    ui::msgBox(QStringLiteral("This Voucher ID already exists. A new Voucher ID. has been "
                              "generated. Please try again"),
               ui::MsgButtons::Ok, ui::MsgIcon::Critical, QStringLiteral("Alert"), this);
    TxtVoucher->SetText(QString::number(NextVoucherID()));
}

void VoucherWindow::save() {
    if (viewOnly())
        return;
    // Kinds that ask the modify right of every save ask it first; for a
    // saved voucher the document save asks it.
    if (m_kind.modifyRightAlways && m_newVoucher && !core::guards::CanModify(m_kind.menuKey))
        return;
    const std::int32_t number = voucherNumber();
    const QDate date = DtpDate->Value();
    const QString title = m_kind.windowText;

    core::DocumentSave s;
    s.window = this;
    s.menuKey = m_kind.menuKey;
    s.table = m_kind.headerTable;
    s.keyColumns = {VoucherID};
    s.key = {number};
    s.isNew = m_newVoucher;
    s.postedColumn = m_kind.stamped ? QStringLiteral("isPosted") : QString();
    if (m_kind.stamped)
        s.date = date;
    s.clashAfterChecks = true;
    s.checks = {core::requiredBox(TxtAreaCode, QStringLiteral("Enter Area Code."), title)};
    if (m_kind.staff) {
        s.checks += {
            core::requiredBox(TxtAMCode, QStringLiteral("Enter Area Manager Code."), title),
            core::requiredBox(TxtSAMCode, QStringLiteral("Enter Secratery Area Manager Code."),
                              title),
            core::requiredBox(TxtStaffID, QStringLiteral("Enter Worker Code."), title),
        };
    }
    core::SaveCheck lines = core::atLeastOneLine(
        [this] {
            m_lineBatch.clearFilter();
            return m_lineBatch.recordCount();
        },
        m_kind.noLinesText, TxtCID);
    lines.title = QStringLiteral("Aletr");
    lines.icon = ui::MsgIcon::Information;
    s.checks.append(lines);
    if (m_kind.numberTyped && m_newVoucher)
        s.checks.append({[this] { return !numberIsValid(); },
                         QStringLiteral("Enter a Voucher ID from 1 to 2147483647."), TxtVoucher,
                         title});
    s.loaded = m_loaded;
    // A voucher that stays shown is saved again against what this save wrote.
    if (m_kind.savedStaysShown)
        s.keptAs = &m_loaded;
    s.stamp = [this, date](db::HeaderRecord& h, bool isNew) {
        if (isNew && m_kind.stamped) {
            h.setValue(QStringLiteral("EntryDate"), QDateTime::currentDateTime());
            h.setValue(QStringLiteral("isPosted"), 0);
        }
        // The checks trim; the codes are written as they stand.
        h.setValue(QStringLiteral("VoucherDate"), date);
        h.setValue(QStringLiteral("AreaCode"), TxtAreaCode->Text());
        if (m_kind.staff) {
            h.setValue(QStringLiteral("AMStaffID"), TxtAMCode->Text());
            h.setValue(QStringLiteral("SAMStaffID"), TxtSAMCode->Text());
            h.setValue(QStringLiteral("StaffID"), TxtStaffID->Text());
        }
        if (m_kind.stamped)
            h.setValue(QStringLiteral("UserNo"), int(core::Declarations::CurrentUserNo()));
    };
    s.lines = [this, number, date](db::Connection&) {
        m_lineBatch.setValueAll(VoucherID, number);
        m_lineBatch.setValueAll(QStringLiteral("VoucherDate"), date);
        m_lineBatch.updateBatch();
    };
    s.extra = [this, number](db::Connection& conn) { saveMore(conn, number); };
    s.modifyRefusedText = m_kind.modifyRefusedText;
    s.clash = [this] { showNumberClash(); };
    s.grid = Grid;
    if (!s.run())
        return;

    if (!m_kind.savedStaysShown) {
        SetMode(core::Mode::New);
        saved();
        return;
    }
    TxtAreaCode->SetEnabled(false);
    BtnArea->setEnabled(false);
    m_newVoucher = false;
    ui::msgBox(QStringLiteral("Record has been saved"), ui::MsgButtons::Ok,
               ui::MsgIcon::Information, QStringLiteral("Alert"), this);
    saved();
}

void VoucherWindow::BtnDelete_Click() {
    if (GetMode() != core::Mode::Opened)
        return;
    const std::int32_t number = voucherNumber();
    core::DocumentRemove r;
    r.window = this;
    r.menuKey = m_kind.menuKey;
    // The right first, then the question, unless the kind asks first.
    r.askFirst = !m_kind.removeRefusedText.isEmpty();
    r.deniedText = m_kind.removeRefusedText;
    for (const QString& table : std::as_const(m_kind.removeFirstTables))
        r.statements.append(
            {QStringLiteral("DELETE FROM %1 WHERE VoucherID = ?").arg(table), {number}});
    r.statements += {
        {QStringLiteral("DELETE FROM %1 WHERE VoucherID = ?").arg(m_kind.bodyTable), {number}},
        {QStringLiteral("DELETE FROM %1 WHERE VoucherID = ?").arg(m_kind.headerTable), {number}},
    };
    r.grid = Grid;
    if (r.run())
        SetMode(core::Mode::New);
}

} // namespace dealdesk
