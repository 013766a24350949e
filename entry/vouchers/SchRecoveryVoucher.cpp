#include "entry/vouchers/SchRecoveryVoucher.h"

#include "core/kit/GridColumns.h"
#include "core/kit/UrduCaption.h"
#include "core/search/SearchBoxes.h"
#include "core/search/SearchQuery.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/Twips.h"

#include <QDate>
#include <QPushButton>

namespace dealdesk {

namespace {

// Only vouchers with lines and a known area are listed; the worker may be
// missing, and is then an empty name. The vouchers come in the order of the date index and each
// total is summed through the lines' voucher index, so the first rows arrive before the rest are
// read; the lines are counted rather than asked with EXISTS, which PostgreSQL would hash whole
// first.
constexpr char ListSelect[] =
    "SELECT h.VoucherID AS VoucherID, h.AreaCode AS AreaCode, h.VoucherDate AS VoucherDate, "
    "(SELECT SUM(b.Amount) FROM RecoveryBody b WHERE b.VoucherID = h.VoucherID) AS TotalAmount, "
    "COALESCE(w.Name, '') AS Staff, a.AreaName AS AreaName "
    "FROM RecoveryHeader h "
    "INNER JOIN Areas a ON a.AreaCode = h.AreaCode "
    "LEFT OUTER JOIN Staff w ON w.StaffID = h.StaffID";
constexpr char HasLines[] =
    "(SELECT COUNT(*) FROM RecoveryBody e WHERE e.VoucherID = h.VoucherID) > 0";
constexpr char ListTail[] = "ORDER BY h.VoucherDate, h.VoucherID";

} // namespace

SchRecoveryVoucher::SchRecoveryVoucher()
    : DocumentSearch(
          {.column = QStringLiteral("h.VoucherDate"),
           .from = [](const QDate& today) { return QDate(today.year(), today.month(), 1); }},
          12000, 9000)
    , m_txtAreaCode(new core::CodeBox(this))
    , m_txtFilter(new core::CodeBox(this))
    , m_txtStaffName(new core::NameBox(this)) {
    setObjectName(QStringLiteral("SchRecoveryVoucher"));
    setWindowTitle(QStringLiteral("Recovery Voucher Search"));
    m_txtAreaCode->setObjectName(QStringLiteral("TxtAreaCode"));
    m_txtFilter->setObjectName(QStringLiteral("TxtFilter"));
    m_txtStaffName->setObjectName(QStringLiteral("TxtStaffName"));

    const int boxTop = ui::px(960);
    m_txtAreaCode->setGeometry(ui::px(10200), boxTop, ui::px(1500), ui::px(480));
    m_txtStaffName->setGeometry(ui::px(6600), boxTop, ui::px(3360), ui::px(480));
    m_txtFilter->setGeometry(ui::px(4560), boxTop, ui::px(1800), ui::px(480));
    DtpFrom()->setGeometry(ui::px(2340), boxTop, ui::px(1900), ui::px(420));
    DtpTo()->setGeometry(ui::px(240), boxTop, ui::px(1900), ui::px(420));
    captionAbove(m_txtAreaCode, "elaqo", u"علاقہ");
    captionAbove(m_txtStaffName, "wrkr", u"ورکر");
    captionAbove(m_txtFilter, "wawcr nmbr", u"واوچر نمبر");
    captionAbove(DtpFrom(), "sy", u"سے");
    captionAbove(DtpTo(), "tk", u"تک");
    core::setBoxMaxLength(m_txtAreaCode, 5);

    focus().add(m_txtAreaCode, 0);
    focus().add(m_txtStaffName, 1);
    focus().add(m_txtFilter, 2);
    focus().add(DtpFrom(), 3);
    focus().add(DtpTo(), 4);
    focus().add(Grid(), 5);
    focus().add(BtnSelect(), 6);
    focus().add(BtnClose(), 7);

    setFittedColumns(Grid(),
                     {core::amountColumn("TotalAmount", "kl rqm", u"کل رقم", 1500),
                      core::dateColumn("Date", 1400, "VoucherDate"),
                      core::urduColumn("Staff", "wrkr", u"ورکر", 3000),
                      core::listColumn("ID", "wawcr nmbr", u"واوچر نمبر", 1200, "VoucherID"),
                      core::urduColumn("AreaName", "elaqo", u"علاقہ", 3000)});
    setCellDisplay(QStringLiteral("VoucherDate"), dateDisplay(QStringLiteral("dd/MM/yyyy")));

    // A worker name of blanks only names no worker: it lists them all.
    addFilter({m_txtStaffName, QStringLiteral("w.Name"), core::FilterMatch::UrduContains});
    addFilter({m_txtAreaCode, QStringLiteral("h.AreaCode"), core::FilterMatch::Code});
    setQuickFind(
        m_txtFilter,
        {.column = QStringLiteral("VoucherID"), .match = db::Match::Equals, .number = true});
    addDownToGridFromEveryBox();
    setGridTypingBox(m_txtFilter, [this](const QString& t) { core::setBoxText(m_txtFilter, t); });
}

QString SchRecoveryVoucher::listSelect() const {
    return QString::fromLatin1(ListSelect);
}

void SchRecoveryVoucher::listConditions(core::SearchQuery& query) const {
    query.where(QString::fromLatin1(HasLines));
}

QString SchRecoveryVoucher::listTail() const {
    return QString::fromLatin1(ListTail);
}

void SchRecoveryVoucher::takeRow() {
    ParaOutVoucherID = documentNumber(QStringLiteral("VoucherID"));
}

void SchRecoveryVoucher::clearOutputs() {
    ParaOutVoucherID = 0;
}

} // namespace dealdesk
