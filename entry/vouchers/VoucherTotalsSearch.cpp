#include "entry/vouchers/VoucherTotalsSearch.h"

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

VoucherTotalsSearch::VoucherTotalsSearch(const char* objectName, const QString& title,
                                         QString headerTable, QString bodyTable)
    : DocumentSearch({.column = QStringLiteral("h.VoucherDate"),
                      .from = [](const QDate& today) { return today.addDays(-30); }},
                     9000, 9000)
    , m_headerTable(std::move(headerTable))
    , m_bodyTable(std::move(bodyTable))
    , m_txtAreaCode(new core::CodeBox(this))
    , m_txtFilter(new core::CodeBox(this)) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(title);
    m_txtAreaCode->setObjectName(QStringLiteral("TxtAreaCode"));
    m_txtFilter->setObjectName(QStringLiteral("TxtFilter"));

    const int boxTop = ui::px(960);
    m_txtAreaCode->setGeometry(ui::px(7200), boxTop, ui::px(1500), ui::px(480));
    m_txtFilter->setGeometry(ui::px(4560), boxTop, ui::px(1800), ui::px(480));
    DtpFrom()->setGeometry(ui::px(2340), boxTop, ui::px(1900), ui::px(420));
    DtpTo()->setGeometry(ui::px(240), boxTop, ui::px(1900), ui::px(420));
    captionAbove(m_txtAreaCode, "elaqo", u"علاقہ");
    captionAbove(m_txtFilter, "wawcr nmbr", u"واوچر نمبر");
    captionAbove(DtpFrom(), "sy", u"سے");
    captionAbove(DtpTo(), "tk", u"تک");
    core::setBoxMaxLength(m_txtAreaCode, 5);

    focus().add(m_txtAreaCode, 0);
    focus().add(m_txtFilter, 1);
    focus().add(DtpFrom(), 2);
    focus().add(DtpTo(), 3);
    focus().add(Grid(), 4);
    focus().add(BtnSelect(), 5);
    focus().add(BtnClose(), 6);

    setFittedColumns(Grid(), {core::amountColumn("TotalAmount", "kl rqm", u"کل رقم", 1500),
                              core::dateColumn("VoucherDate", 1400),
                              core::listColumn("VoucherID", "wawcr nmbr", u"واوچر نمبر", 1200),
                              core::urduColumn("AreaName", "elaqo", u"علاقہ", 3000)});
    setCellDisplay(QStringLiteral("VoucherDate"), dateDisplay(QStringLiteral("dd/MM/yyyy")));

    addFilter({m_txtAreaCode, QStringLiteral("h.AreaCode"), core::FilterMatch::Code});
    setQuickFind(
        m_txtFilter,
        {.column = QStringLiteral("VoucherID"), .match = db::Match::Equals, .number = true});
    addDownToGridFromEveryBox();
    setGridTypingBox(m_txtFilter, [this](const QString& t) { core::setBoxText(m_txtFilter, t); });
}

// Only vouchers with lines and a known area are listed. The vouchers come
// in the order of the date index and each total is summed through the
// lines' key, so the first rows arrive before the rest are read; the lines
// are counted rather than asked with EXISTS, which PostgreSQL would hash
// whole first.
QString VoucherTotalsSearch::listSelect() const {
    return QStringLiteral("SELECT h.VoucherID AS VoucherID, h.AreaCode AS AreaCode, "
                          "h.VoucherDate AS VoucherDate, "
                          "(SELECT SUM(b.Amount) FROM %2 b WHERE b.VoucherID = h.VoucherID) "
                          "AS TotalAmount, a.AreaName AS AreaName FROM %1 h "
                          "INNER JOIN Areas a ON a.AreaCode = h.AreaCode")
        .arg(m_headerTable, m_bodyTable);
}

void VoucherTotalsSearch::listConditions(core::SearchQuery& query) const {
    query.where(QStringLiteral("(SELECT COUNT(*) FROM %1 e WHERE e.VoucherID = h.VoucherID) > 0")
                    .arg(m_bodyTable));
}

QString VoucherTotalsSearch::listTail() const {
    return QStringLiteral("ORDER BY h.VoucherDate, h.VoucherID");
}

void VoucherTotalsSearch::takeRow() {
    ParaOutVoucherID = documentNumber(QStringLiteral("VoucherID"));
}

void VoucherTotalsSearch::clearOutputs() {
    ParaOutVoucherID = 0;
}

} // namespace dealdesk
