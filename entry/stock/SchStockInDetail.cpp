#include "entry/stock/SchStockInDetail.h"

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

// One row per document with units, counting the units that pass the
// conditions and have a chassis number; a unit counts only while its product
// is on the master table.
//
// Without a unit condition the documents come in number order and each
// count is taken through the units' key, so the first rows arrive before
// the rest are read; the units are counted for the condition too rather
// than asked with EXISTS, which PostgreSQL would hash whole first. A unit
// condition narrows the units themselves, so then they are joined and
// grouped.
const QString GroupedSelect =
    QStringLiteral("SELECT h.StockID AS StockID, h.[Date] AS [Date], COUNT(b.ChasisNo) AS Qty, "
                   "r.Name AS ReceivingName FROM StockInDetailHeader h "
                   "INNER JOIN StockInDetailBody b ON b.StockID = h.StockID "
                   "LEFT JOIN Staff r ON r.StaffID = h.ReceivingCode "
                   "INNER JOIN Products p ON p.ProductID = b.ProductID");
const QString GroupedTail =
    QStringLiteral("GROUP BY h.StockID, h.[Date], r.Name ORDER BY h.StockID");
const QString ListSelect = QStringLiteral(
    "SELECT h.StockID AS StockID, h.[Date] AS [Date], "
    "(SELECT COUNT(b.ChasisNo) FROM StockInDetailBody b "
    "INNER JOIN Products p ON p.ProductID = b.ProductID WHERE b.StockID = h.StockID) AS Qty, "
    "r.Name AS ReceivingName FROM StockInDetailHeader h "
    "LEFT JOIN Staff r ON r.StaffID = h.ReceivingCode");
const QString HasUnits = QStringLiteral("(SELECT COUNT(*) FROM StockInDetailBody e "
                                        "INNER JOIN Products pe ON pe.ProductID = e.ProductID "
                                        "WHERE e.StockID = h.StockID) > 0");
const QString ListTail = QStringLiteral("ORDER BY h.StockID");
const QString DetailSql =
    QStringLiteral("SELECT p.ProductName AS ProductName, b.ChasisNo AS ChasisNo, "
                   "b.EngineNo AS EngineNo FROM StockInDetailBody b "
                   "INNER JOIN Products p ON p.ProductID = b.ProductID WHERE b.StockID = ?");

} // namespace

SchStockInDetail::SchStockInDetail()
    : DocumentSearch({.column = QStringLiteral("h.[Date]"),
                      .from = [](const QDate& today) { return today.addDays(-30); }},
                     12000, 9000)
    , m_btnFilter(new QPushButton(QStringLiteral("Filter"), this))
    , m_txtChasisNo(new core::CodeBox(this))
    , m_txtEngineNo(new core::CodeBox(this))
    , m_txtProductName(new core::NameBox(this))
    , m_txtFilter(new core::CodeBox(this)) {
    setObjectName(QStringLiteral("SchStockInDetail"));
    setWindowTitle(QStringLiteral("Stock In Detail Search"));
    m_btnFilter->setObjectName(QStringLiteral("BtnFilter"));
    m_btnFilter->setToolTip(QStringLiteral("Shortcut Key is F12"));
    m_txtChasisNo->setObjectName(QStringLiteral("TxtChasisNo"));
    m_txtEngineNo->setObjectName(QStringLiteral("TxtEngineNo"));
    m_txtProductName->setObjectName(QStringLiteral("TxtProductName"));
    m_txtFilter->setObjectName(QStringLiteral("TxtFilter"));
    for (core::CodeBox* box : {m_txtChasisNo, m_txtEngineNo}) {
        core::setBoxMaxLength(box, 15);
        box->SetAlignment(inkfield::Aligment::RightAlign);
    }

    // The detail on the left, the list about as wide on the right.
    const int left = 240, top = 1380, half = 5700, gap = 120;
    const int listLeft = left + half + gap;
    const int gridHeight = 9000 - 2280;
    setFittedColumns(Grid(), {
                                 core::amountColumn("TotalItems", "tedad", u"تعداد", 900, "Qty"),
                                 core::urduColumn("ReceivingName", "wSwl knndo", u"وصول کنندہ",
                                                  2200, "ReceivingName"),
                                 core::dateColumn("Date", 1300, "Date"),
                                 core::amountColumn("ID", "nmbr", u"نمبر", 1100, "StockID"),
                             });
    placeGrid(ui::px(listLeft), ui::px(top), width() - ui::px(listLeft + left), ui::px(gridHeight));
    ui::LineGridColumn chasis =
        core::listColumn("ChasisNo", "ciss nmbr", u"چیسس نمبر", 1600, "ChasisNo");
    chasis.caption = QStringLiteral("ChasisNo");
    chasis.urduCaption = false;
    setDetail(
        {
            chasis,
            core::listColumn("EngineNo", "anjn nmbr", u"انجن نمبر", 1600, "EngineNo"),
            core::urduColumn("ProductName", "prwDkT", u"پروڈکٹ", 2300, "ProductName"),
        },
        DetailSql, QStringLiteral("StockID"));
    GridDetail()->setGeometry(ui::px(left), ui::px(top), ui::px(half), ui::px(gridHeight));

    // Left to right along the top, each box under its caption.
    const int boxTop = ui::px(top - 540);
    int x = left;
    auto place = [&](QWidget* w, int widthTwips, int heightTwips) {
        w->setGeometry(ui::px(x), boxTop, ui::px(widthTwips), ui::px(heightTwips));
        x += widthTwips + 120;
    };
    place(m_btnFilter, 720, 420);
    place(m_txtChasisNo, 1600, 480);
    place(m_txtEngineNo, 1600, 480);
    place(m_txtProductName, 2200, 480);
    place(DtpFrom(), 1700, 420);
    place(DtpTo(), 1700, 420);
    place(m_txtFilter, 1100, 480);
    captionAbove(m_txtChasisNo, "ciss nmbr", u"چیسس نمبر");
    captionAbove(m_txtEngineNo, "anjn nmbr", u"انجن نمبر");
    captionAbove(m_txtProductName, "prwDkT", u"پروڈکٹ");
    captionAbove(m_txtFilter, "sTak nmbr", u"سٹاک نمبر");
    setCellDisplay(QStringLiteral("Date"), dateDisplay(QStringLiteral("dd/MM/yyyy")));

    int tab = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_btnFilter, static_cast<QWidget*>(m_txtChasisNo),
             static_cast<QWidget*>(m_txtEngineNo), static_cast<QWidget*>(m_txtProductName),
             DtpFrom(), DtpTo(), static_cast<QWidget*>(m_txtFilter), Grid(), BtnSelect(),
             BtnClose()})
        focus().add(w, tab++);

    // None of the boxes reloads by itself: Filter or a date does.
    const auto later = core::FilterRefresh::AtNextLoad;
    addFilter({m_txtProductName, QStringLiteral("p.ProductName"), core::FilterMatch::UrduContains,
               later});
    addFilter({m_txtEngineNo, QStringLiteral("b.EngineNo"), core::FilterMatch::Code, later});
    addFilter({m_txtChasisNo, QStringLiteral("b.ChasisNo"), core::FilterMatch::Code, later});
    setQuickFind(m_txtFilter, {.column = QStringLiteral("StockID"),
                               .match = db::Match::Equals,
                               .compare = db::Compare::Exact,
                               .number = true});
    core::connectGuarded(m_btnFilter, &QPushButton::clicked, this, &SchStockInDetail::LoadList);
    for (QWidget* w : std::initializer_list<QWidget*>{DtpFrom(), DtpTo()})
        addDownToGrid(w);
    for (inkfield::TextBoxBase* box : std::initializer_list<inkfield::TextBoxBase*>{
             m_txtChasisNo, m_txtEngineNo, m_txtProductName, m_txtFilter})
        addDownToGrid(box);
    setGridTypingBox(m_txtFilter, [this](const QString& t) { core::setBoxText(m_txtFilter, t); });
}

bool SchStockInDetail::unitsNarrowed() const {
    for (const inkfield::TextBoxBase* box : std::initializer_list<const inkfield::TextBoxBase*>{
             m_txtProductName, m_txtEngineNo, m_txtChasisNo})
        if (!core::boxText(box).trimmed().isEmpty())
            return true;
    return false;
}

QString SchStockInDetail::listSelect() const {
    return unitsNarrowed() ? GroupedSelect : ListSelect;
}

void SchStockInDetail::listConditions(core::SearchQuery& query) const {
    if (!unitsNarrowed())
        query.where(HasUnits);
}

QString SchStockInDetail::listTail() const {
    return unitsNarrowed() ? GroupedTail : ListTail;
}

void SchStockInDetail::takeRow() {
    ParaOutStockID = documentNumber(QStringLiteral("StockID"));
}

void SchStockInDetail::clearOutputs() {
    ParaOutStockID = 0;
}

} // namespace dealdesk
