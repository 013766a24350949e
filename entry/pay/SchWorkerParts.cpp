#include "entry/pay/SchWorkerParts.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/GridColumns.h"
#include "core/kit/UrduCaption.h"
#include "core/search/SearchBoxes.h"
#include "db/Recordset.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/Twips.h"

#include <QPushButton>

namespace dealdesk {

SchWorkerParts::SchWorkerParts()
    : DocumentSearch(
          {.format = QStringLiteral("dd/MM/yyyy"),
           .column = QStringLiteral("q.VoucherDate"),
           .from = [](const QDate& today) { return QDate(today.year(), today.month(), 1); }},
          12000, 8400)
    , m_txtStaffName(new core::NameBox(this))
    , m_txtID(new core::CodeBox(this))
    , m_txtFilter(new core::CodeBox(this)) {
    setObjectName(QStringLiteral("SchWorkerParts"));
    setWindowTitle(QStringLiteral("Workshop Parts Search"));
    m_txtStaffName->setObjectName(QStringLiteral("TxtStaffName"));
    m_txtID->setObjectName(QStringLiteral("TxtID"));
    m_txtFilter->setObjectName(QStringLiteral("TxtFilter"));
    core::setBoxMaxLength(m_txtStaffName, 50);

    // Right to left: the number, the mechanic's code and name, the range.
    const int boxTop = ui::px(960);
    m_txtFilter->setGeometry(ui::px(10200), boxTop, ui::px(1500), ui::px(480));
    m_txtID->setGeometry(ui::px(8500), boxTop, ui::px(1500), ui::px(480));
    m_txtStaffName->setGeometry(ui::px(4500), boxTop, ui::px(3800), ui::px(480));
    DtpFrom()->setGeometry(ui::px(2340), boxTop, ui::px(1900), ui::px(420));
    DtpTo()->setGeometry(ui::px(240), boxTop, ui::px(1900), ui::px(420));
    captionAbove(m_txtFilter, "wawcr nmbr", u"واوچر نمبر");
    captionAbove(m_txtID, "kwD", u"کوڈ");
    captionAbove(m_txtStaffName, "mstri", u"مستری");
    captionAbove(DtpFrom(), "sy", u"سے");
    captionAbove(DtpTo(), "tk", u"تک");

    focus().add(m_txtFilter, 0);
    focus().add(m_txtID, 1);
    focus().add(m_txtStaffName, 2);
    focus().add(DtpFrom(), 3);
    focus().add(DtpTo(), 4);
    focus().add(Grid(), 5);
    focus().add(BtnSelect(), 6);
    focus().add(BtnClose(), 7);

    setFittedColumns(Grid(),
                     {core::amountColumn("TotalAmount", "kl rqm", u"کل رقم", 1600, "TotalAmount"),
                      core::urduColumn("StaffName", "nam", u"نام", 3600, "Name"),
                      core::listColumn("StaffID", "kwD", u"کوڈ", 1200, "StaffID"),
                      core::dateColumn("Date", 1400, "VoucherDate"),
                      core::listColumn("ID", "wawcr nmbr", u"واوچر نمبر", 1200, "VoucherID")});
    setCellDisplay(QStringLiteral("VoucherDate"), dateDisplay(QStringLiteral("dd/MM/yyyy")));

    addFilter({m_txtStaffName, QStringLiteral("q.Name"), core::FilterMatch::UrduContains,
               core::FilterRefresh::Reload, core::FilterBlank::Empty});
    addFilter({m_txtID, QStringLiteral("q.StaffID"), core::FilterMatch::CodeContains,
               core::FilterRefresh::Reload, core::FilterBlank::Empty});
    setQuickFind(m_txtFilter,
                 {QStringLiteral("VoucherID"), db::Match::Equals, db::Compare::IgnoreCase, true});
    for (QWidget* box : {static_cast<QWidget*>(m_txtFilter), static_cast<QWidget*>(m_txtID),
                         static_cast<QWidget*>(m_txtStaffName), static_cast<QWidget*>(DtpFrom()),
                         static_cast<QWidget*>(DtpTo())})
        addDownToGrid(box);
    setGridTypingBox(m_txtFilter, [this](const QString& t) { core::setBoxText(m_txtFilter, t); });
}

// Each voucher with the sum of its lines: a voucher without lines has no
// sum and drops out. Each sum is looked up through the lines' key as the
// vouchers come, so the first rows arrive before the rest are read; the
// lines are counted rather than asked with EXISTS, which PostgreSQL would
// hash whole first.
QString SchWorkerParts::listSelect() const {
    return QStringLiteral(
        "SELECT * FROM (SELECT h.VoucherID AS VoucherID, h.VoucherDate AS VoucherDate, "
        "(SELECT SUM(b.Amount) FROM WorkShopPartsBody b WHERE b.VoucherID = h.VoucherID) "
        "AS TotalAmount, s.Name AS Name, h.StaffID AS StaffID "
        "FROM WorkShopPartsHeader h "
        "LEFT JOIN Staff s ON s.StaffID = h.StaffID "
        "WHERE (SELECT COUNT(*) FROM WorkShopPartsBody e WHERE e.VoucherID = h.VoucherID) > 0) q");
}

void SchWorkerParts::takeRow() {
    ParaOutVoucherID = documentNumber(QStringLiteral("VoucherID"));
}

void SchWorkerParts::clearOutputs() {
    ParaOutVoucherID = 0;
}

} // namespace dealdesk
