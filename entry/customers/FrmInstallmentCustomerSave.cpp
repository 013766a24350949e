// Saving and removing an account, and its card number.
#include "entry/customers/FrmInstallmentCustomer.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/AccountNumber.h"
#include "core/kit/DocumentSave.h"
#include "core/kit/NumberText.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "core/state/Guards.h"
#include "db/Connection.h"
#include "db/HeaderRecord.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/MessageBoxService.h"

#include <QDateTime>
#include <QPushButton>
#include <QRadioButton>

namespace dealdesk {

namespace {

const QString MenuKey = QStringLiteral("MniInstallmentCustomer");

const QString PostedSql =
    QStringLiteral("SELECT isPosted FROM InsCustomerHeader WHERE InsCustomerID = ?");
// The next automatic card of an area: old accounts keep the numbers they
// came with and take no part in the count.
const QString NextCardSql =
    QStringLiteral("SELECT COALESCE(MAX(CAST(AutoCard AS INTEGER)), 0) + 1 FROM InsCustomerHeader "
                   "WHERE Old = 0 AND AreaCode = ?");
const QString ReservedCardSql =
    QStringLiteral("SELECT CardNo FROM InsCustomerHeader WHERE Old = 1 AND CardNo = ?");
const QString ProductTextSql = QStringLiteral(
    "UPDATE InsCustomerHeader SET Product = FunGetProduct(?) WHERE InsCustomerID = ?");
const QString DeleteLinesSql =
    QStringLiteral("DELETE FROM InsCustomerBody WHERE InsCustomerID = ?");
const QString DeleteHeaderSql =
    QStringLiteral("DELETE FROM InsCustomerHeader WHERE InsCustomerID = ?");
const QString DeleteTempProductSql =
    QStringLiteral("DELETE FROM TempProduct WHERE InsCustomerID = ?");

const QString ClashMessage = QStringLiteral("This Account No already exists. Please try Different");
const QString ReservedMessage = QStringLiteral("This ID Already Exists. Please try another.");

const QString Table = QStringLiteral("InsCustomerHeader");
const QString Key = QStringLiteral("InsCustomerID");

// The card number as the account carries it: trimmed, in capitals.
QString cardOf(const inkfield::Txt* box) {
    return box->Text().trimmed().toUpper();
}

} // namespace

// ---------------------------------------------------------------- card number

void FrmInstallmentCustomer::wireCardBox() {
    focus().onGotFocus(TxtID, [this] { core::guarded([this] { TxtID_GotFocus(); }); });
    focus().onLostFocus(TxtID, [this] { core::guarded([this] { TxtID_LostFocus(); }); });
    focus().onValidate(TxtID,
                       [this](bool& cancel) { core::guarded([&] { TxtID_Validate(cancel); }); });
}

QString FrmInstallmentCustomer::NextCardNo() {
    return core::guardedOr(QString(), [&] {
        const QVariant v = core::connection().scalar(NextCardSql, {TxtAreaCode->Text().trimmed()});
        return QString::number(v.isNull() ? 1 : v.toLongLong());
    });
}

void FrmInstallmentCustomer::TxtID_GotFocus() {
    if (OptOld->isChecked()) {
        // An old account's card is typed afresh each time.
        TxtID->SetText(QString());
        return;
    }
    if (TxtID->Text().trimmed().isEmpty())
        TxtID->SetText(NextCardNo());
}

void FrmInstallmentCustomer::TxtID_LostFocus() {
    TxtID->SetText(TxtID->Text().toUpper());
}

bool FrmInstallmentCustomer::cardReservedByOldAccount(const QString& card) {
    if (card.isEmpty())
        return false;
    return core::connection().execute(ReservedCardSql, {card}).recordCount() > 0;
}

void FrmInstallmentCustomer::TxtID_Validate(bool& cancel) {
    if (!cardReservedByOldAccount(cardOf(TxtID)))
        return;
    ui::msgBox(ReservedMessage, ui::MsgButtons::Ok, ui::MsgIcon::Information,
               QStringLiteral("Alert"), this);
    cancel = true;
}

// ---------------------------------------------------------------- checks

bool FrmInstallmentCustomer::ValidateEntry() {
    return core::guardedOr(false, [&] {
        const double promise = core::leadingNumber(TxtPromiseDate->Text());
        if (!core::passes(
                *this,
                {
                    core::requiredBox(TxtAreaCode, QStringLiteral("Please specify  Area Code.")),
                    core::requiredBox(TxtID, QStringLiteral("Please specify a Customer ID")),
                    core::requiredBox(TxtName, QStringLiteral("Please specify a Customer Name")),
                    {[promise] { return promise < 1 || promise > 31; },
                     QStringLiteral("Promise Date must be between 0 to 31"), TxtPromiseDate},
                    // The card box refuses a reserved card when it is left; a
                    // save made straight from the box must not take one either.
                    {[this] { return m_isNewAccount && cardReservedByOldAccount(cardOf(TxtID)); },
                     ReservedMessage, TxtID, QStringLiteral("Alert"), ui::MsgIcon::Information},
                }))
            return false;
        return true;
    });
}

// ---------------------------------------------------------------- save

void FrmInstallmentCustomer::showNumberClash() {
    ui::msgBox(ClashMessage, ui::MsgButtons::Ok, ui::MsgIcon::Critical, QStringLiteral("Alert"),
               this);
    // Someone took the number: offer the next free one, to be saved again,
    // and show the user where it stands.
    if (!OptOld->isChecked() && TxtID->Enabled()) {
        const QString next = NextCardNo();
        if (!next.isEmpty()) {
            TxtID->SetText(next);
            TxtInsCustomerID->SetText(
                core::AccountNumber::compose(TxtAreaCode->Text(), next).text());
        }
    }
    if (m_currentPage != 0)
        ShowPage(0);
    focusIfEnabled(TxtID, true);
}

void FrmInstallmentCustomer::BtnSave_Click() {
    const core::AccountNumber number =
        core::AccountNumber::compose(TxtAreaCode->Text(), cardOf(TxtID));
    const QString account = number.text();
    core::DocumentSave save;
    save.window = this;
    save.menuKey = MenuKey;
    save.table = Table;
    save.keyColumns = {Key};
    save.key = {account};
    save.isNew = m_isNewAccount;
    save.postedColumn = QStringLiteral("isPosted");
    save.date = DtpSaleDate->Value();
    save.checks = {
        core::atLeastOneLine(
            [this] {
                m_lineBatch.clearFilter();
                return m_lineBatch.recordCount();
            },
            QStringLiteral("Enter atleast one product to save"), TxtProductID),
        {[this] { return !ValidateEntry(); }, QString()},
    };
    save.binding = &m_header;
    save.loaded = m_loaded;
    save.stamp = [this](db::HeaderRecord& h, bool added) {
        if (added) {
            h.setValue(QStringLiteral("EntryDate"), QDateTime::currentDateTime());
            h.setValue(QStringLiteral("isPosted"), 0);
        }
        h.setValue(QStringLiteral("AutoCard"),
                   OptOld->isChecked() ? QVariant()
                                       : QVariant(qlonglong(core::leadingNumber(TxtID->Text()))));
        h.setValue(QStringLiteral("UserNo"), int(core::Declarations::CurrentUserNo()));
    };
    save.lines = [this, account](db::Connection&) {
        m_lineBatch.setValueAll(QStringLiteral("InsCustomerID"), account);
        m_lineBatch.updateBatch();
    };
    save.extra = [account](db::Connection& conn) {
        conn.execute(ProductTextSql, {account, account});
    };
    save.clash = [this] { showNumberClash(); };
    save.grid = Grid;
    TxtInsCustomerID->SetText(account);
    if (save.run())
        SetMode(core::Mode::New);
}

// ---------------------------------------------------------------- remove

void FrmInstallmentCustomer::BtnDelete_Click() {
    const QString account = TxtInsCustomerID->Text().trimmed();
    core::DocumentRemove removal;
    removal.window = this;
    removal.menuKey = MenuKey;
    removal.askFirst = false;
    removal.statements = {
        {DeleteLinesSql, {account}},
        {DeleteHeaderSql, {account}},
        {DeleteTempProductSql, {account}},
    };
    removal.grid = Grid;
    // The window shows the account until its removal committed.
    if (removal.run())
        SetMode(core::Mode::New);
}

} // namespace dealdesk
