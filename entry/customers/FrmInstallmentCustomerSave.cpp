// Saving and removing an account, and its card number.
#include "entry/customers/FrmInstallmentCustomer.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/Common.h"
#include "core/Declarations.h"
#include "core/Guards.h"
#include "core/NumberText.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/HeaderRecord.h"
#include "db/Transaction.h"
#include "ui/DatePicker.h"
#include "ui/Guarded.h"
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

// An empty box is stored as null.
QVariant orNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QVariant codeOrNull(const QString& text) {
    const QString code = text.trimmed();
    return code.isEmpty() ? QVariant() : QVariant(code);
}

QVariant numberOrNull(const QString& text) {
    return text.trimmed().isEmpty() ? QVariant() : QVariant(core::leadingNumber(text));
}

QVariant wholeOrNull(const QString& text) {
    return text.trimmed().isEmpty() ? QVariant() : QVariant(qlonglong(core::leadingNumber(text)));
}

// The card number as the account carries it: trimmed, in capitals.
QString cardOf(const inkfield::Txt* box) {
    return box->Text().trimmed().toUpper();
}

// Thrown inside the save when the account number was taken meanwhile.
struct NumberClash {};

} // namespace

// ---------------------------------------------------------------- card number

void FrmInstallmentCustomer::wireCardBox() {
    focus().onGotFocus(TxtID, [this] { core::guarded([this] { TxtID_GotFocus(); }); });
    focus().onLostFocus(TxtID, [this] { core::guarded([this] { TxtID_LostFocus(); }); });
    focus().onValidate(TxtID,
                       [this](bool& cancel) { core::guarded([&] { TxtID_Validate(cancel); }); });
}

QString FrmInstallmentCustomer::NextCardNo() {
    QString next;
    core::guarded([&] {
        const QVariant v = core::connection().scalar(NextCardSql, {TxtAreaCode->Text().trimmed()});
        next = QString::number(v.isNull() ? 1 : v.toLongLong());
    });
    return next;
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
    bool valid = false;
    core::guarded([&] {
        struct Check {
            bool fails;
            QWidget* box;
            const char* message;
        };
        const double promise = core::leadingNumber(TxtPromiseDate->Text());
        const Check checks[] = {
            {TxtAreaCode->Text().trimmed().isEmpty(), TxtAreaCode, "Please specify  Area Code."},
            {TxtID->Text().trimmed().isEmpty(), TxtID, "Please specify a Customer ID"},
            {TxtName->Text().trimmed().isEmpty(), TxtName, "Please specify a Customer Name"},
            {promise < 1 || promise > 31, TxtPromiseDate, "Promise Date must be between 0 to 31"},
        };
        for (const Check& c : checks) {
            if (!c.fails)
                continue;
            ui::msgBox(QString::fromLatin1(c.message), ui::MsgButtons::Ok, ui::MsgIcon::Exclamation,
                       QStringLiteral("Alert"), this);
            focusIfEnabled(c.box, true);
            return;
        }
        // The card box refuses a reserved card when it is left; a save made
        // straight from the box must not take one either.
        if (m_isNewAccount && cardReservedByOldAccount(cardOf(TxtID))) {
            ui::msgBox(ReservedMessage, ui::MsgButtons::Ok, ui::MsgIcon::Information,
                       QStringLiteral("Alert"), this);
            focusIfEnabled(TxtID, true);
            return;
        }
        valid = true;
    });
    return valid;
}

// ---------------------------------------------------------------- save

void FrmInstallmentCustomer::BtnSave_Click() {
    core::guarded([&] {
        try {
            saveAccount();
        } catch (...) {
            Grid->setRedraw(true);
            throw;
        }
    });
}

void FrmInstallmentCustomer::showNumberClash() {
    ui::msgBox(ClashMessage, ui::MsgButtons::Ok, ui::MsgIcon::Critical, QStringLiteral("Alert"),
               this);
    // Someone took the number: offer the next free one, to be saved again.
    if (!OptOld->isChecked() && TxtID->Enabled()) {
        const QString next = NextCardNo();
        if (!next.isEmpty()) {
            TxtID->SetText(next);
            TxtInsCustomerID->SetText(TxtAreaCode->Text().trimmed() + QLatin1Char(' ') + next);
        }
    }
}

bool FrmInstallmentCustomer::saveAccount() {
    db::Connection& conn = core::connection();
    const QString area = TxtAreaCode->Text().trimmed();
    const QString card = cardOf(TxtID);
    const QString account = area + QLatin1Char(' ') + card;

    // The checks: nothing is written, and no transaction open, until all pass.
    db::Recordset existing = conn.execute(PostedSql, {account});
    if (!existing.eof()) {
        if (existing.flag(QStringLiteral("isPosted"))) {
            if (!core::guards::CanChangePosted())
                return false;
        } else if (!core::guards::CanModify(MenuKey)) {
            return false;
        }
    }
    if (!core::guards::InDateWindow(DtpSaleDate->Value()))
        return false;
    m_lineBatch.clearFilter();
    if (m_lineBatch.recordCount() == 0) {
        ui::msgBox(QStringLiteral("Enter atleast one product to save"), ui::MsgButtons::Ok,
                   ui::MsgIcon::Exclamation, QStringLiteral("Alert"), this);
        focusIfEnabled(TxtProductID, true);
        return false;
    }
    if (m_isNewAccount && !existing.eof()) {
        showNumberClash();
        return false;
    }
    if (!ValidateEntry())
        return false;

    try {
        db::Transaction tx(conn);
        TxtInsCustomerID->SetText(account);
        writeHeader(conn, account);
        m_lineBatch.setValueAll(QStringLiteral("InsCustomerID"), account);
        m_lineBatch.updateBatch();
        conn.execute(ProductTextSql, {account, account});
        tx.commit();
    } catch (const NumberClash&) {
        showNumberClash();
        return false;
    } catch (const db::Error& e) {
        if (!e.isKeyViolation() || !m_isNewAccount)
            throw;
        showNumberClash();
        return false;
    }
    Grid->setRedraw(true);
    SetMode(1);
    return true;
}

void FrmInstallmentCustomer::writeHeader(db::Connection& conn, const QString& account) {
    db::HeaderRecord h(conn, QStringLiteral("InsCustomerHeader"), {QStringLiteral("InsCustomerID")},
                       {account}, db::Locking::Pessimistic);
    if (h.recordCount() == 0) {
        h.addNew();
        h.setValue(QStringLiteral("InsCustomerID"), account);
        h.setValue(QStringLiteral("EntryDate"), QDateTime::currentDateTime());
        h.setValue(QStringLiteral("isPosted"), 0);
    } else if (m_isNewAccount) {
        // A new account never takes over one saved meanwhile under its number.
        throw NumberClash{};
    }
    auto flag = [](const QRadioButton* o) { return o->isChecked() ? 1 : 0; };
    const std::pair<const char*, QVariant> columns[] = {
        {"Order", flag(OptOrder)},
        {"Sale", flag(OptSale)},
        {"Old", flag(OptOld)},
        {"SmallVehicle", flag(OptSmallVehicle)},
        {"LargeVehicle", flag(OptLargeVehicle)},
        {"CardNo", cardOf(TxtID)},
        {"AutoCard", OptOld->isChecked() ? QVariant()
                                         : QVariant(qlonglong(core::leadingNumber(TxtID->Text())))},
        {"Name", TxtName->Text()},
        {"FName", TxtFName->Text()},
        {"Cast", TxtCast->Text()},
        {"DOB", DtpDOB->Value()},
        {"AreaCode", TxtAreaCode->Text().trimmed()},
        // Sectors are numbered: the account keeps the number its code begins with.
        {"SectorID", wholeOrNull(TxtSectorID->Text())},
        {"FStaffID", codeOrNull(TxtFrenchiserCode->Text())},
        {"ReceivingCode", codeOrNull(TxtReceivingCode->Text())},
        {"AMStaffID", TxtAMCode->Text().trimmed()},
        {"SAMStaffID", TxtSAMCode->Text().trimmed()},
        {"CMStaffID", codeOrNull(TxtCMCode->Text())},
        {"DriverID", codeOrNull(TxtDriverCode->Text())},
        {"NICNew", orNull(TxtNICNew->Text())},
        {"TAddress", orNull(TxtTAddress->Text())},
        {"PAddress", orNull(TxtPAddress->Text())},
        {"City", orNull(TxtCity->Text())},
        {"JobAddress", orNull(TxtJAddress->Text())},
        {"PreviousAccount", orNull(TxtPreviousAccount->Text())},
        {"PhoneHouse", orNull(TxtPhoneHouse->Text())},
        {"PhoneJob", orNull(TxtPhoneJob->Text())},
        {"Mobile", orNull(TxtMobile->Text())},
        {"GName", orNull(TxtGName->Text())},
        {"GFName", orNull(TxtGFName->Text())},
        {"GCast", orNull(TxtGCast->Text())},
        {"GDOB", DtpGDOB->Value()},
        {"GNICNew", orNull(TxtGNICNew->Text())},
        {"GPhoneNo", orNull(TxtGPhoneNo->Text())},
        {"GPAddress", orNull(TxtGHAddress->Text())},
        {"GCity", orNull(TxtGCity->Text())},
        {"GJobAddress", orNull(TxtGJAddress->Text())},
        {"SaleDate", DtpSaleDate->Value()},
        {"PromiseDate", wholeOrNull(TxtPromiseDate->Text())},
        {"MonthlyInstallment", numberOrNull(TxtMonthlyInstallment->Text())},
        {"TotalAmount", numberOrNull(TxtTotalAmount->Text())},
    };
    for (const auto& [column, value] : columns)
        h.setValue(QString::fromLatin1(column), value);
    h.setValue(QStringLiteral("UserNo"), int(core::Declarations::CurrentUserNo()));
    h.update();
    h.close();
}

// ---------------------------------------------------------------- remove

void FrmInstallmentCustomer::BtnDelete_Click() {
    core::guarded([&] {
        try {
            removeAccount();
        } catch (...) {
            Grid->setRedraw(true);
            throw;
        }
    });
}

void FrmInstallmentCustomer::removeAccount() {
    if (!core::guards::CanDelete(MenuKey))
        return;
    if (ui::msgBox(QStringLiteral("Do you want to remove this record?"), ui::MsgButtons::YesNo,
                   ui::MsgIcon::Question, QStringLiteral("Confirmation"),
                   this) != ui::MsgAnswer::Yes)
        return;
    db::Connection& conn = core::connection();
    const QString account = TxtInsCustomerID->Text().trimmed();
    {
        db::Transaction tx(conn);
        Grid->setRedraw(false);
        Grid->removeAll();
        conn.execute(DeleteLinesSql, {account});
        conn.execute(DeleteHeaderSql, {account});
        conn.execute(DeleteTempProductSql, {account});
        Grid->setRedraw(true);
        tx.commit();
    }
    SetMode(1);
}

} // namespace dealdesk
