#include "entry/stock/SchGatePass.h"

#include "core/kit/GridColumns.h"
#include "core/search/SearchBoxes.h"
#include "core/search/SearchQuery.h"
#include "core/state/Common.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/Twips.h"

#include <QDate>
#include <QPushButton>

namespace dealdesk {

namespace {

// Each gate pass with the sums of all its lines, whatever the filters; a
// gate pass without lines is not listed. The passes come in the order of
// the date index and each sum is looked up through the lines' key, so the
// first rows arrive before the rest are read; the lines are counted rather
// than asked with EXISTS, which PostgreSQL would hash whole first.
const QString ListSelect = QStringLiteral(
    "SELECT h.GatePassID AS GatePassID, h.GatePassDate AS GatePassDate, d.Name AS DriverName, "
    "r.Name AS Receiving, "
    "(SELECT SUM(b.OutNewProducts) FROM GatePassBody b WHERE b.GatePassID = h.GatePassID) "
    "AS outnew, "
    "(SELECT SUM(b.ReturnOldProducts) FROM GatePassBody b WHERE b.GatePassID = h.GatePassID) "
    "AS returnold, "
    "(SELECT SUM(b.ReturnNewProducts) FROM GatePassBody b WHERE b.GatePassID = h.GatePassID) "
    "AS returnnew, h.AreaCode AS AreaCode "
    "FROM GatePassHeader h "
    "LEFT JOIN Staff d ON d.StaffID = h.DriverCode "
    "LEFT JOIN Staff r ON r.StaffID = h.ReceivingCode");
const QString HasLines =
    QStringLiteral("(SELECT COUNT(*) FROM GatePassBody e WHERE e.GatePassID = h.GatePassID) > 0");
const QString ListTail = QStringLiteral("ORDER BY h.GatePassDate, h.GatePassID");

} // namespace

SchGatePass::SchGatePass()
    : DocumentSearch({.column = QStringLiteral("h.GatePassDate"),
                      .from = [](const QDate& today) { return today.addDays(-30); }},
                     12000, 9000)
    , m_txtReceiving(new core::NameBox(this))
    , m_txtDriverName(new core::NameBox(this))
    , m_txtAreaCode(new core::CodeBox(this))
    , m_txtFilter(new core::CodeBox(this)) {
    setObjectName(QStringLiteral("SchGatePass"));
    setWindowTitle(QStringLiteral("Gate Pass Search"));
    m_txtReceiving->setObjectName(QStringLiteral("TxtReceiving"));
    m_txtDriverName->setObjectName(QStringLiteral("TxtDriverName"));
    m_txtAreaCode->setObjectName(QStringLiteral("TxtAreaCode"));
    m_txtFilter->setObjectName(QStringLiteral("TxtFilter"));
    m_txtFilter->SetMasked(1);
    core::setBoxMaxLength(m_txtFilter, 11);

    // Left to right; the boxes stand above the columns they narrow.
    const int left = 240, top = 1380;
    const QList<ui::LineGridColumn> columns = {
        core::amountColumn("returnnewstock", "nia waps", u"نیا واپس", 1200, "returnnew"),
        core::amountColumn("returnoldstock", "prana waps", u"پرانا واپس", 1200, "returnold"),
        core::amountColumn("outnewstock", "nia baor", u"نیا باہر", 1200, "outnew"),
        core::dateColumn("Date", 1300, "GatePassDate"),
        core::urduColumn("Receiving", "wSwl knndo", u"وصول کنندہ", 2300, "Receiving"),
        core::urduColumn("Driver", "Drauiwr", u"ڈرائیور", 2300, "DriverName"),
        core::listColumn("AreaName", "elaqo", u"علاقہ", 900, "AreaCode"),
        core::amountColumn("ID", "nmbr", u"نمبر", 1000, "GatePassID"),
    };
    setFittedColumns(Grid(), columns);
    placeGrid(ui::px(left), ui::px(top), width() - ui::px(2 * left), height() - ui::px(2280));
    int x = left;
    QList<int> at;
    for (const ui::LineGridColumn& c : Grid()->columns()) {
        at << x;
        x += c.widthTwips;
    }
    const int boxTop = ui::px(top - 540);
    auto above = [&](QWidget* box, int column) {
        box->setGeometry(ui::px(at.at(column)), boxTop,
                         ui::px(Grid()->columns().at(column).widthTwips), ui::px(480));
    };
    above(m_txtReceiving, 4);
    above(m_txtDriverName, 5);
    above(m_txtAreaCode, 6);
    above(m_txtFilter, 7);
    DtpFrom()->setGeometry(ui::px(left), boxTop, ui::px(1700), ui::px(420));
    DtpTo()->setGeometry(ui::px(left + 1800), boxTop, ui::px(1700), ui::px(420));
    captionAbove(m_txtReceiving, "wSwl knndo", u"وصول کنندہ");
    captionAbove(m_txtDriverName, "Drauiwr", u"ڈرائیور");
    captionAbove(m_txtAreaCode, "elaqo", u"علاقہ");
    captionAbove(m_txtFilter, "nmbr", u"نمبر");
    setCellDisplay(QStringLiteral("GatePassDate"), dateDisplay(QStringLiteral("dd/MM/yyyy")));

    int tab = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{
             DtpFrom(), DtpTo(), static_cast<QWidget*>(m_txtReceiving),
             static_cast<QWidget*>(m_txtDriverName), static_cast<QWidget*>(m_txtAreaCode),
             static_cast<QWidget*>(m_txtFilter), Grid(), BtnSelect(), BtnClose()})
        focus().add(w, tab++);

    // The conditions in the list's order: the receiver, the area, the driver.
    addFilter({m_txtReceiving, QStringLiteral("r.Name"), core::FilterMatch::UrduContains});
    addFilter({m_txtAreaCode, QStringLiteral("h.AreaCode"), core::FilterMatch::Code});
    addFilter({m_txtDriverName, QStringLiteral("d.Name"), core::FilterMatch::UrduContains});
    setQuickFind(m_txtFilter, {.column = QStringLiteral("GatePassID"),
                               .match = db::Match::Equals,
                               .compare = db::Compare::Exact,
                               .number = true});
    for (QWidget* w : std::initializer_list<QWidget*>{DtpFrom(), DtpTo()})
        addDownToGrid(w);
    for (inkfield::TextBoxBase* box : std::initializer_list<inkfield::TextBoxBase*>{
             m_txtReceiving, m_txtDriverName, m_txtAreaCode, m_txtFilter})
        addDownToGrid(box);
    setGridTypingBox(m_txtFilter, [this](const QString& t) { core::setBoxText(m_txtFilter, t); });
}

QString SchGatePass::listSelect() const {
    return ListSelect;
}

void SchGatePass::listConditions(core::SearchQuery& query) const {
    query.where(HasLines);
}

QString SchGatePass::listTail() const {
    return ListTail;
}

void SchGatePass::takeRow() {
    ParaOutGatePassID = documentNumber(QStringLiteral("GatePassID"));
}

void SchGatePass::clearOutputs() {
    ParaOutGatePassID = 0;
}

} // namespace dealdesk
