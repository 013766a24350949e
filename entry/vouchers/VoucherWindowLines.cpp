// The line row, the grid and the voucher's lines held in LineBatch until the
// save writes them; opening a saved voucher.
#include "entry/vouchers/VoucherWindow.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/ControlLayout.h"
#include "core/kit/DocumentSave.h"
#include "core/kit/LineRow.h"
#include "core/kit/MasterRows.h"
#include "core/kit/NumberText.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/MessageBoxService.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>

namespace dealdesk {

namespace {

const QString ID = QStringLiteral("ID");
const QString AlertTitle = QStringLiteral("Alert");
// The largest amount a line takes.
constexpr double MaxAmount = 999999999999.99;

} // namespace

void VoucherWindow::wireLineRow() {
    // The card is looked up within the voucher's area only.
    core::CodeRowDef customer = core::customerRow(TxtCID, TxtCName, BtnCustomer, TxtAreaCode);
    customer.emptiedWhenMissing = {TxtCID, TxtFName, TxtCity, TxtInsCustomerID};
    // A card not found keeps the focus; the receipt box is gone to only
    // while it is open.
    customer.afterF1 = [this] { return afterCustomer(); };
    customer.afterButton = [this] { return afterCustomer(); };
    customer.found = [this](const db::Recordset& rs) {
        TxtFName->SetText(rs.text(QStringLiteral("FName")));
        TxtCity->SetText(rs.text(QStringLiteral("City")));
        TxtInsCustomerID->SetText(rs.text(QStringLiteral("InsCustomerID")));
        LblBalance->setText(core::plainNumber(rs.number(QStringLiteral("Balance"))));
        showBalance(true);
        if (m_kind.proposeInstallment)
            TxtAmount->SetText(core::numberText(rs.value(QStringLiteral("MonthlyInstallment"))));
        else if (m_kind.proposeBalance)
            TxtAmount->SetText(core::plainNumber(rs.number(QStringLiteral("Balance"))));
        customerRead(&rs);
        markChanged();
    };
    customer.notFound = [this] {
        showBalance(false);
        customerRead(nullptr);
        markChanged();
    };
    customer.nameDropped = [this] {
        TxtFName->SetText(QString());
        TxtCity->SetText(QString());
        showBalance(false);
    };
    m_customerRow = std::make_unique<core::CodeRow>(*this, customer);
    focus().onLostFocus(
        TxtCID, [this] { core::guarded([this] { TxtCID->SetText(TxtCID->Text().toUpper()); }); });
    focus().onLostFocus(TxtAmount, [this] { core::guarded([this] { TxtAmount_LostFocus(); }); });
    m_lines = std::make_unique<core::LineRow>(
        *this,
        core::LineRowDef{
            .grid = Grid,
            .batch = &m_lineBatch,
            .keyBox = TxtCID,
            .locked = {TxtCID, TxtReceiptNo, BtnCustomer},
            // Only what belongs to a line entered can be changed, not its card.
            .chosenFocus = [this] { return editedLineFocus(); },
            .show = [this] { ShowLine(); },
            .clear = [this] { ClearLine(); },
            .gridLine =
                [this] {
                    return lineOf(
                        Grid->cellText(QStringLiteral("InsCustomerID")),
                        m_kind.receipts
                            ? Grid->cellText(QStringLiteral("ReceiptNo")).trimmed().toInt()
                            : 0);
                },
            .lineRemoved = [this] { lineRemoved(Grid->cellText(QStringLiteral("InsCustomerID"))); },
            .lineWritten = [this] { lineStored(TxtInsCustomerID->Text()); },
            .changed = [this] { SetMode(core::Mode::Changed); },
            .total = TxtTotalAmount,
            .totalRule = core::LineTotal::Summed,
            .menu = MnuDelete,
            .lostLine = "The line being changed is no longer in the voucher's lines."});
    connect(mniRemoveRow, &QAction::triggered, this,
            [this] { core::guarded([this] { mniRemoveRow_Click(); }); });
}

// ---------------------------------------------------------------- the customer

bool VoucherWindow::LookupCustomer(int mode) {
    return m_customerRow->Lookup(mode);
}

void VoucherWindow::TxtAmount_LostFocus() {
    QWidget* next = focus().activeControl();
    if (next && m_kind.amountKeepsLine.contains(next->objectName()))
        return;
    AddLine();
}

// ---------------------------------------------------------------- lines

QList<db::Condition> VoucherWindow::lineOf(const QString& account, int receiptNo) const {
    QList<db::Condition> conditions = {db::Condition{
        QStringLiteral("InsCustomerID"), db::Match::Equals, account, db::Compare::IgnoreCase}};
    if (m_kind.receipts)
        conditions.append(
            db::Condition{QStringLiteral("ReceiptNo"), db::Match::Equals, QVariant(receiptNo)});
    return conditions;
}

void VoucherWindow::AddLine() {
    core::guarded([&] {
        lineAdding();
        auto refuse = [this](const char* text, QWidget* box) {
            ui::msgBox(QString::fromLatin1(text), ui::MsgButtons::Ok, ui::MsgIcon::Exclamation,
                       AlertTitle, this);
            focusIfEnabled(box);
        };
        // A card left standing after Clear names no account until it is
        // looked up again: a line is never added without its account.
        if (TxtCID->Text().trimmed().isEmpty() ||
            (TxtInsCustomerID->Text().isEmpty() && !LookupCustomer(1)))
            return refuse("Enter Customer ID.", TxtCID);
        if (TxtReceiptNo && TxtReceiptNo->Text().trimmed().isEmpty())
            return refuse("Enter Receipt No.", TxtReceiptNo);
        if (TxtAmount->Text().trimmed().isEmpty())
            return refuse("Enter Amount.", TxtAmount);
        // A box without a mask: what is not an amount never reaches the
        // lines, where it would be stored as something else.
        static const QRegularExpression amountPattern(
            QStringLiteral("^-?(\\d+(\\.\\d{0,2})?|\\.\\d{1,2})$"));
        if (m_kind.freeAmount && !amountPattern.match(TxtAmount->Text().trimmed()).hasMatch())
            return refuse("Enter the Amount as a number with at most two decimals.", TxtAmount);
        // Beyond this an amount no longer shows in plain digits, nor adds up
        // to a total that reads back.
        if (m_kind.freeAmount && std::abs(TxtAmount->Text().trimmed().toDouble()) > MaxAmount)
            return refuse("Enter an Amount of at most 999,999,999,999.99.", TxtAmount);

        const QString account = TxtInsCustomerID->Text();
        const int receipt = TxtReceiptNo ? TxtReceiptNo->Text().trimmed().toInt() : 0;
        const double amount = m_kind.freeAmount ? TxtAmount->Text().trimmed().toDouble()
                                                : core::leadingNumber(TxtAmount->Text());
        const QString remarks = TxtRemarks ? TxtRemarks->Text() : QString();
        const QVariantHash extras = lineExtras();
        db::Connection& conn = core::connection();

        const QList<db::Condition> line = lineOf(account, receipt);
        if (!m_lines->admits(line)) {
            // Taking the new line over the one already there would lose
            // that line's amount without a word.
            ui::msgBox(m_kind.duplicateText, ui::MsgButtons::Ok, m_kind.duplicateIcon, AlertTitle,
                       this);
            focusIfEnabled(TxtReceiptNo ? static_cast<QWidget*>(TxtReceiptNo) : TxtCID);
            return;
        }

        if (m_lines->isNew() && m_kind.monthWarning) {
            const QDate day = DtpDate->Value();
            const QDate first(day.year(), day.month(), 1);
            // Up to the next month's first day: a line stamped with a time
            // on the month's last day is still of this month.
            const qlonglong saved =
                conn.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE InsCustomerID = ? "
                                           "AND VoucherDate >= ? AND VoucherDate < ?")
                                .arg(m_kind.bodyTable),
                            {account, first, first.addMonths(1)})
                    .toLongLong();
            if (saved > 0)
                ui::msgBox(QStringLiteral("This account already exist in this month"),
                           ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, AlertTitle, this);
        }

        const QVariant remark = remarks.isEmpty() ? QVariant() : QVariant(remarks);
        core::LineWrite write{.line = line,
                              .keys = {{QStringLiteral("InsCustomerID"), account},
                                       {QStringLiteral("CardNo"), TxtCID->Text().trimmed()}},
                              .keyCells = {{ID, TxtCID->Text().trimmed()},
                                           {QStringLiteral("InsCustomerID"), account}},
                              .values = {{QStringLiteral("Amount"), amount}},
                              .cells = {{QStringLiteral("Name"), TxtCName->Text()},
                                        {QStringLiteral("FName"), TxtFName->Text()},
                                        {QStringLiteral("City"), TxtCity->Text()},
                                        {QStringLiteral("Amount"), amount}}};
        if (m_kind.receipts) {
            write.keys.append({QStringLiteral("ReceiptNo"), receipt});
            write.cells.insert(QStringLiteral("ReceiptNo"), receipt);
        }
        if (m_kind.remarks) {
            write.values.append({QStringLiteral("Remarks"), remark});
            write.cells.insert(QStringLiteral("Remarks"), remarks);
        }
        for (auto it = extras.cbegin(); it != extras.cend(); ++it) {
            write.values.append({it.key(), it.value()});
            write.cells.insert(it.key(), it.value());
        }
        m_lines->write(write);
    });
}

void VoucherWindow::ShowLine() {
    TxtInsCustomerID->SetText(Grid->cellText(QStringLiteral("InsCustomerID")));
    TxtCID->SetText(Grid->cellText(ID).trimmed());
    TxtCName->SetText(Grid->cellText(QStringLiteral("Name")));
    TxtFName->SetText(Grid->cellText(QStringLiteral("FName")));
    TxtCity->SetText(Grid->cellText(QStringLiteral("City")));
    if (TxtReceiptNo)
        TxtReceiptNo->SetText(core::numberText(Grid->cell(QStringLiteral("ReceiptNo"))));
    if (TxtRemarks)
        TxtRemarks->SetText(Grid->cellText(QStringLiteral("Remarks")));
    TxtAmount->SetText(core::numberText(Grid->cell(QStringLiteral("Amount"))));
    if (m_kind.receipts) {
        Grid->clearSelectedRows();
        Grid->addSelectedRow(Grid->bookmark());
    }
    lineShown();
}

void VoucherWindow::ClearLine() {
    TxtCID->SetEnabled(true);
    BtnCustomer->setEnabled(true);
    for (inkfield::TextBoxBase* box : std::initializer_list<inkfield::TextBoxBase*>{
             TxtInsCustomerID, TxtCID, TxtCName, TxtFName, TxtCity, TxtAmount})
        box->SetText(QString());
    if (TxtRemarks)
        TxtRemarks->SetText(QString());
    if (TxtReceiptNo) {
        TxtReceiptNo->SetEnabled(true);
        // The next receipt of the worker's book.
        TxtReceiptNo->SetText(QString::number(TxtReceiptNo->Text().trimmed().toLongLong() + 1));
    }
    showBalance(false);
    lineCleared();
}

void VoucherWindow::LoadLines() {
    if (m_lineBatch.isOpen()) {
        m_lineBatch.clearFilter();
        m_lineBatch.close();
    }
    db::Connection& conn = core::connection();
    const std::int32_t number = voucherNumber();
    m_lineBatch = db::LineBatch(
        conn, QStringLiteral("SELECT * FROM %1 WHERE VoucherID = ?").arg(m_kind.bodyTable),
        {number}, m_kind.bodyTable, m_kind.lineKey, m_kind.lineIdentity);
    if (m_lineBatch.recordCount() == 0) {
        m_lines->reset();
        TxtTotalAmount->SetText(QString());
        linesLoaded();
        return;
    }
    // Every line of the batch is shown, also one whose account has gone:
    // the grid and the total must agree with the lines the save writes.
    QString sql = QStringLiteral("SELECT h.Name AS Name, h.FName AS FName, h.City AS City, b.* "
                                 "FROM %1 b LEFT OUTER JOIN InsCustomerHeader h "
                                 "ON h.InsCustomerID = b.InsCustomerID WHERE b.VoucherID = ?")
                      .arg(m_kind.bodyTable);
    db::Params params{number};
    const QString account = TxtInsCustomerID->Text();
    if (!account.isEmpty()) {
        sql += QStringLiteral(" AND b.InsCustomerID = ?");
        params << account;
    }
    if (m_kind.receipts)
        sql += QStringLiteral(" ORDER BY b.ReceiptNo");
    else if (!m_kind.lineIdentity.isEmpty())
        sql += QStringLiteral(" ORDER BY b.") + m_kind.lineIdentity;
    db::Recordset rs = conn.execute(sql, params);
    m_lines->showLines(rs, [this](const db::Recordset& line) {
        QVariantHash cells = {
            {QStringLiteral("InsCustomerID"), line.text(QStringLiteral("InsCustomerID"))},
            {ID, line.text(QStringLiteral("CardNo"))},
            {QStringLiteral("Name"), line.text(QStringLiteral("Name"))},
            {QStringLiteral("FName"), line.text(QStringLiteral("FName"))},
            {QStringLiteral("City"), line.text(QStringLiteral("City"))},
            {QStringLiteral("Amount"), line.number(QStringLiteral("Amount"))},
        };
        if (m_kind.receipts)
            cells.insert(QStringLiteral("ReceiptNo"), line.value(QStringLiteral("ReceiptNo")));
        if (m_kind.remarks)
            cells.insert(QStringLiteral("Remarks"), line.text(QStringLiteral("Remarks")));
        for (const QString& column : std::as_const(m_kind.extraLineColumns))
            cells.insert(column, line.value(column));
        return cells;
    });
    linesLoaded();
}

// ---------------------------------------------------------------- the grid

void VoucherWindow::mniRemoveRow_Click() {
    if (removeRowFrom(focus().activeControl()))
        return;
    m_lines->removeLine();
}

// ---------------------------------------------------------------- opening

void VoucherWindow::BtnOpen_Click() {
    const std::int32_t number = m_kind.openSearch(this);
    if (number != 0)
        openVoucher(number, QString());
}

void VoucherWindow::openVoucher(std::int32_t number, const QString& account) {
    TxtVoucher->SetText(QString::number(number));
    TxtInsCustomerID->SetText(account);
    LoadVoucher();
}

void VoucherWindow::LoadVoucher() {
    db::Connection& conn = core::connection();
    const std::int32_t number = voucherNumber();
    // The header as it stands before anything of it is read: a save made
    // meanwhile by someone else, if only to the lines, makes the later save
    // refuse, never overwrite.
    QVariantHash loaded = core::DocumentSave::snapshot(conn, m_kind.headerTable,
                                                       {QStringLiteral("VoucherID")}, {number});
    {
        const core::RedrawOff redraw(Grid);
        QString sql = QStringLiteral("SELECT h.*, a.AreaName AS AreaName");
        if (m_kind.staff)
            sql += QStringLiteral(", am.Name AS AMName, sam.Name AS SAMName, w.Name AS StaffName");
        // A voucher whose area has left Areas still loads its own header:
        // the last voucher's boxes must not be saved over it.
        sql += QStringLiteral(" FROM %1 h LEFT OUTER JOIN Areas a ON a.AreaCode = h.AreaCode")
                   .arg(m_kind.headerTable);
        if (m_kind.staff)
            sql += QStringLiteral(" LEFT OUTER JOIN Staff am ON am.StaffID = h.AMStaffID"
                                  " LEFT OUTER JOIN Staff sam ON sam.StaffID = h.SAMStaffID"
                                  " LEFT OUTER JOIN Staff w ON w.StaffID = h.StaffID");
        sql += QStringLiteral(" WHERE h.VoucherID = ?");
        db::Recordset rs = conn.execute(sql, {number});
        if (rs.recordCount() > 0) {
            TxtVoucher->SetText(
                QString::number(rs.value(QStringLiteral("VoucherID")).toLongLong()));
            DtpDate->setValue(rs.date(QStringLiteral("VoucherDate")));
            TxtAreaCode->SetText(rs.text(QStringLiteral("AreaCode")));
            TxtAreaName->SetText(rs.text(QStringLiteral("AreaName")));
            if (m_kind.staff) {
                TxtAMCode->SetText(rs.text(QStringLiteral("AMStaffID")));
                TxtAMStaffName->SetText(rs.text(QStringLiteral("AMName")));
                TxtSAMCode->SetText(rs.text(QStringLiteral("SAMStaffID")));
                TxtSAMStaffName->SetText(rs.text(QStringLiteral("SAMName")));
                TxtStaffID->SetText(rs.text(QStringLiteral("StaffID")));
                TxtStaffName->SetText(rs.text(QStringLiteral("StaffName")));
            }
        }
    }
    LoadLines();
    m_loaded = std::move(loaded);
    if (m_loaded->isEmpty())
        m_loaded.reset();
    SetMode(core::Mode::Opened);
}

} // namespace dealdesk
