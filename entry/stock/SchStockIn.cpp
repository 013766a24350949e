#include "entry/stock/SchStockIn.h"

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

SchStockIn::SchStockIn()
    : SchStockIn("SchStockIn", "StockInHeader", "StockInBody") {
    setWindowTitle(QStringLiteral("Stock In Search"));
}

SchStockIn::SchStockIn(const char* windowName, const char* header, const char* body)
    : DocumentSearch({.column = QStringLiteral("h.[Date]"),
                      .from = [](const QDate& today) { return today.addDays(-30); }},
                     12000, 9000)
    , m_header(QString::fromLatin1(header))
    , m_body(QString::fromLatin1(body))
    , m_btnFilter(new QPushButton(QStringLiteral("Filter"), this))
    , m_txtProductName(new core::NameBox(this))
    , m_txtBranchCode(new core::CodeBox(this))
    , m_txtFilter(new core::CodeBox(this)) {
    setObjectName(QString::fromLatin1(windowName));
    m_btnFilter->setObjectName(QStringLiteral("BtnFilter"));
    m_btnFilter->setToolTip(QStringLiteral("Shortcut Key is F12"));
    m_txtProductName->setObjectName(QStringLiteral("TxtProductName"));
    m_txtBranchCode->setObjectName(QStringLiteral("TxtBranchCode"));
    m_txtFilter->setObjectName(QStringLiteral("TxtFilter"));

    // The detail on the left, the list (about two and a half times as wide)
    // on the right; the branch and number boxes stand above their columns.
    const int left = 240, top = 1380, detailWidth = 3180, gap = 120;
    const int listLeft = left + detailWidth + gap;
    const int gridHeight = 9000 - 2280;
    setFittedColumns(Grid(),
                     {
                         core::amountColumn("TotalItems", "tedad", u"تعداد", 1000, "Qty"),
                         core::dateColumn("Date", 1300, "Date"),
                         core::urduColumn("AccountName", "akawnT", u"اکاونٹ", 2200, "AccountName"),
                         core::urduColumn("BranchName", "branc", u"برانچ", 2200, "BranchName"),
                         core::amountColumn("ID", "nmbr", u"نمبر", 1200, "StockID"),
                     });
    placeGrid(ui::px(listLeft), ui::px(top), width() - ui::px(listLeft + left), ui::px(gridHeight));
    setDetail(
        {
            core::amountColumn("Qty", "tedad", u"تعداد", 900, "Qty"),
            core::urduColumn("ProductName", "prwDkT", u"پروڈکٹ", 2000, "ProductName"),
        },
        QStringLiteral("SELECT p.ProductName AS ProductName, b.Qty AS Qty FROM %1 b "
                       "INNER JOIN Products p ON p.ProductID = b.ProductID WHERE b.StockID = ?")
            .arg(m_body),
        QStringLiteral("StockID"));
    GridDetail()->setGeometry(ui::px(left), ui::px(top), ui::px(detailWidth), ui::px(gridHeight));

    int x = listLeft;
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
    above(m_txtBranchCode, 3);
    above(m_txtFilter, 4);
    // Left to right: Filter, the product name, the two dates.
    m_btnFilter->setGeometry(ui::px(left), boxTop, ui::px(720), ui::px(420));
    m_txtProductName->setGeometry(ui::px(left + 780), boxTop, ui::px(2400), ui::px(480));
    DtpFrom()->setGeometry(ui::px(left + 3300), boxTop, ui::px(1700), ui::px(420));
    DtpTo()->setGeometry(ui::px(left + 5100), boxTop, ui::px(1700), ui::px(420));
    captionAbove(m_txtProductName, "prwDkT", u"پروڈکٹ");
    captionAbove(m_txtBranchCode, "branc", u"برانچ");
    captionAbove(m_txtFilter, "sTak nmbr", u"سٹاک نمبر");
    setCellDisplay(QStringLiteral("Date"), dateDisplay(QStringLiteral("dd/MM/yyyy")));

    int tab = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_btnFilter, static_cast<QWidget*>(m_txtProductName), DtpFrom(), DtpTo(),
             static_cast<QWidget*>(m_txtBranchCode), static_cast<QWidget*>(m_txtFilter), Grid(),
             BtnSelect(), BtnClose()})
        focus().add(w, tab++);

    // The product name waits for the next load; the branch reloads at once.
    addFilter({m_txtBranchCode, QStringLiteral("h.BranchCode"), core::FilterMatch::NumberOrNone});
    addFilter({m_txtProductName, QStringLiteral("p.ProductName"), core::FilterMatch::UrduContains,
               core::FilterRefresh::AtNextLoad});
    setQuickFind(m_txtFilter, {.column = QStringLiteral("StockID"),
                               .match = db::Match::Equals,
                               .compare = db::Compare::Exact,
                               .number = true});
    core::connectGuarded(m_btnFilter, &QPushButton::clicked, this, &SchStockIn::LoadList);
    for (QWidget* w : std::initializer_list<QWidget*>{DtpFrom(), DtpTo()})
        addDownToGrid(w);
    for (inkfield::TextBoxBase* box : std::initializer_list<inkfield::TextBoxBase*>{
             m_txtProductName, m_txtBranchCode, m_txtFilter})
        addDownToGrid(box);
    setGridTypingBox(m_txtFilter, [this](const QString& t) { core::setBoxText(m_txtFilter, t); });
}

// One row per document with lines, its total over the lines that pass the
// product condition; a document whose branch has left the master table is
// not listed, one without an account is. A line counts only while its
// product is on the master table.
//
// Without a product condition the documents come in number order and each
// total is summed through the lines' key, so the first rows arrive before
// the rest are read; the lines are counted rather than asked with EXISTS,
// which PostgreSQL would hash whole first. A product condition narrows the
// lines themselves, so then they are joined and grouped.
bool SchStockIn::linesNarrowed() const {
    return !core::boxText(m_txtProductName).trimmed().isEmpty();
}

QString SchStockIn::listSelect() const {
    if (linesNarrowed())
        return QStringLiteral("SELECT h.StockID AS StockID, h.[Date] AS [Date], SUM(b.Qty) AS Qty, "
                              "br.BranchName AS BranchName, a.AccountName AS AccountName FROM %1 h "
                              "INNER JOIN %2 b ON b.StockID = h.StockID "
                              "INNER JOIN Branches br ON br.BranchCode = h.BranchCode "
                              "LEFT JOIN Accounts a ON a.AccountNo = h.AccountNo "
                              "INNER JOIN Products p ON p.ProductID = b.ProductID")
            .arg(m_header, m_body);
    return QStringLiteral("SELECT h.StockID AS StockID, h.[Date] AS [Date], "
                          "(SELECT SUM(b.Qty) FROM %2 b "
                          "INNER JOIN Products p ON p.ProductID = b.ProductID "
                          "WHERE b.StockID = h.StockID) AS Qty, "
                          "br.BranchName AS BranchName, a.AccountName AS AccountName FROM %1 h "
                          "INNER JOIN Branches br ON br.BranchCode = h.BranchCode "
                          "LEFT JOIN Accounts a ON a.AccountNo = h.AccountNo")
        .arg(m_header, m_body);
}

void SchStockIn::listConditions(core::SearchQuery& query) const {
    if (!linesNarrowed())
        query.where(QStringLiteral("(SELECT COUNT(*) FROM %1 e "
                                   "INNER JOIN Products pe ON pe.ProductID = e.ProductID "
                                   "WHERE e.StockID = h.StockID) > 0")
                        .arg(m_body));
}

QString SchStockIn::listTail() const {
    if (linesNarrowed())
        return QStringLiteral(
            "GROUP BY h.StockID, h.[Date], br.BranchName, a.AccountName ORDER BY h.StockID");
    return QStringLiteral("ORDER BY h.StockID");
}

void SchStockIn::takeRow() {
    ParaOutStockID = documentNumber(QStringLiteral("StockID"));
}

void SchStockIn::clearOutputs() {
    ParaOutStockID = 0;
}

} // namespace dealdesk
