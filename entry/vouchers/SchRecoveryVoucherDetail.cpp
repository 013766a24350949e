#include "entry/vouchers/SchRecoveryVoucherDetail.h"

#include "core/kit/GridColumns.h"
#include "core/kit/UrduCaption.h"
#include "core/search/SearchBoxes.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/Twips.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>

namespace dealdesk {

namespace {

// Lines of vouchers whose area is known, of accounts that still exist.
constexpr char ListSelect[] =
    "SELECT b.CardNo AS CardNo, b.VoucherID AS VoucherID, h.VoucherDate AS VoucherDate, "
    "b.InsCustomerID AS InsCustomerID, c.Name AS Name, a.AreaName AS AreaName, "
    "b.ReceiptNo AS ReceiptNo, b.Amount AS Amount "
    "FROM RecoveryBody b "
    "INNER JOIN RecoveryHeader h ON h.VoucherID = b.VoucherID "
    "INNER JOIN Areas a ON a.AreaCode = h.AreaCode "
    "INNER JOIN InsCustomerHeader c ON c.InsCustomerID = b.InsCustomerID";
constexpr char ListTail[] = "ORDER BY b.VoucherID, b.ReceiptNo";

} // namespace

SchRecoveryVoucherDetail::SchRecoveryVoucherDetail()
    : DocumentSearch(
          {// SQLite would take this range to the date index and sort the
           // lines of the range before the first row; as an expression
           // it is checked on the lines' voucher index, which gives the
           // list's order. PostgreSQL folds it back to the column.
           .column = QStringLiteral("CASE WHEN 1 = 1 THEN h.VoucherDate END"),
           .from = [](const QDate& today) { return today.addDays(-60); }},
          12000, 9000)
    , m_txtAreaCode(new core::CodeBox(this))
    , m_txtFilter(new core::CodeBox(this))
    , m_txtName(new core::NameBox(this))
    , m_txtID(new core::CodeBox(this))
    , m_lblTotalCards(new QLabel(this)) {
    setObjectName(QStringLiteral("SchRecoveryVoucherDetail"));
    setWindowTitle(QStringLiteral("Recovery Detail Search"));
    m_txtAreaCode->setObjectName(QStringLiteral("TxtAreaCode"));
    m_txtFilter->setObjectName(QStringLiteral("TxtFilter"));
    // A voucher number: nothing but digits gets in.
    m_txtFilter->SetMasked(int(inkfield::Masked::Num));
    m_txtName->setObjectName(QStringLiteral("TxtName"));
    m_txtID->setObjectName(QStringLiteral("TxtID"));
    m_lblTotalCards->setObjectName(QStringLiteral("LblTotalCards"));

    const int boxTop = ui::px(960);
    m_txtAreaCode->setGeometry(ui::px(10440), boxTop, ui::px(1260), ui::px(480));
    m_txtID->setGeometry(ui::px(9060), boxTop, ui::px(1260), ui::px(480));
    m_txtName->setGeometry(ui::px(6120), boxTop, ui::px(2820), ui::px(480));
    m_txtFilter->setGeometry(ui::px(4560), boxTop, ui::px(1440), ui::px(480));
    DtpFrom()->setGeometry(ui::px(2340), boxTop, ui::px(1900), ui::px(420));
    DtpTo()->setGeometry(ui::px(240), boxTop, ui::px(1900), ui::px(420));
    m_lblTotalCards->setGeometry(ui::px(240), height() - ui::px(700), ui::px(2400), ui::px(420));
    captionAbove(m_txtAreaCode, "elaqo", u"علاقہ");
    captionAbove(m_txtID, "karD", u"کارڈ");
    captionAbove(m_txtName, "nam", u"نام");
    captionAbove(m_txtFilter, "wawcr nmbr", u"واوچر نمبر");
    captionAbove(DtpFrom(), "sy", u"سے");
    captionAbove(DtpTo(), "tk", u"تک");
    core::setBoxMaxLength(m_txtAreaCode, 5);

    focus().add(m_txtAreaCode, 0);
    focus().add(m_txtID, 1);
    focus().add(m_txtName, 2);
    focus().add(m_txtFilter, 3);
    focus().add(DtpFrom(), 4);
    focus().add(DtpTo(), 5);
    focus().add(Grid(), 6);
    focus().add(BtnSelect(), 7);
    focus().add(BtnClose(), 8);

    // The account travels with its receipt to the voucher window unseen.
    ui::LineGridColumn account =
        core::listColumn("CusID", "khato", u"کھاتہ", 1300, "InsCustomerID");
    account.hidden = true;
    setFittedColumns(Grid(),
                     {core::amountColumn("Amount", "rqm", u"رقم", 1200),
                      core::amountColumn("Receipt", "rsid nmbr", u"رسید نمبر", 1100, "ReceiptNo"),
                      core::dateColumn("Date", 1300, "VoucherDate"),
                      core::urduColumn("Name", "nam", u"نام", 2600),
                      core::listColumn("ID", "karD", u"کارڈ", 900, "CardNo"),
                      core::urduColumn("AreaName", "elaqo", u"علاقہ", 2000),
                      core::listColumn("VoucherNo", "wawcr nmbr", u"واوچر نمبر", 1000, "VoucherID"),
                      account});
    setCellDisplay(QStringLiteral("VoucherDate"), dateDisplay(QStringLiteral("dd/MM/yyyy")));

    addFilter({m_txtName, QStringLiteral("c.Name"), core::FilterMatch::UrduContains,
               core::FilterRefresh::Reload, core::FilterBlank::Empty});
    addFilter({m_txtAreaCode, QStringLiteral("h.AreaCode"), core::FilterMatch::Code});
    // Digits beyond any voucher number are no voucher, not a failure.
    addFilter({m_txtFilter, QStringLiteral("b.VoucherID"), core::FilterMatch::NumberOrNone});
    setQuickFind(m_txtID, {.column = QStringLiteral("CardNo")});
    addDownToGridFromEveryBox();
    setGridTypingBox(m_txtID, [this](const QString& t) { core::setBoxText(m_txtID, t); });
}

QString SchRecoveryVoucherDetail::listSelect() const {
    return QString::fromLatin1(ListSelect);
}

QString SchRecoveryVoucherDetail::listTail() const {
    return QString::fromLatin1(ListTail);
}

void SchRecoveryVoucherDetail::takeRow() {
    ParaOutVoucherID = documentNumber(QStringLiteral("VoucherID"));
    ParaOutInsCustomerID = list().text(QStringLiteral("InsCustomerID"));
}

void SchRecoveryVoucherDetail::clearOutputs() {
    ParaOutVoucherID = 0;
    ParaOutInsCustomerID.clear();
}

void SchRecoveryVoucherDetail::listLoaded() {
    m_lblTotalCards->setText(QString::number(rowCount()));
}

} // namespace dealdesk
