#include "core/search/SchInsCustomer.h"
#include "core/kit/GridColumns.h"

#include "core/kit/UrduCaption.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "ui/DatePicker.h"
#include "ui/KeyCodes.h"
#include "ui/LineGrid.h"
#include "ui/Twips.h"

#include <QDate>
#include <QPushButton>

namespace core {

namespace {

// The list runs down the card index, each account's items summed through
// its lines' index as it comes, so that its first rows arrive before the
// rest are read.
constexpr char AccountListSelect[] =
    "SELECT h.InsCustomerID AS InsCustomerID, h.CardNo AS CardNo, h.SaleDate AS SaleDate, "
    "h.Name AS Name, h.FName AS FName, h.TotalAmount AS TotalAmount, "
    "h.PromiseDate AS PromiseDate, "
    "COALESCE((SELECT SUM(b.Qty) FROM InsCustomerBody b "
    "WHERE b.InsCustomerID = h.InsCustomerID), 0) AS TotalItems, "
    "a.AreaName AS AreaName, h.AreaCode AS AreaCode, "
    "r.Name AS Receiving, f.Name AS Frenchiser "
    "FROM InsCustomerHeader h "
    "INNER JOIN Areas a ON a.AreaCode = h.AreaCode "
    "LEFT OUTER JOIN Staff f ON f.StaffID = h.FStaffID "
    "LEFT OUTER JOIN Staff r ON r.StaffID = h.ReceivingCode";
constexpr char AccountListTail[] = "ORDER BY h.CardNo";

constexpr int NameLength = 50;

} // namespace

SchInsCustomer::SchInsCustomer()
    : DocumentSearch({.format = QStringLiteral("dd/MM/yyyy"),
                      // SQLite would take this range to the franchiser index
                      // (franchiser, date) and sort the range by card before
                      // the first row; as an expression it is checked on the
                      // card index instead. PostgreSQL folds it back to the
                      // column and still takes the range from the index.
                      .column = QStringLiteral("CASE WHEN 1 = 1 THEN h.SaleDate END"),
                      .from = [](const QDate& today) { return today.addDays(-90); },
                      // The range, like the filters, is taken on Filter only.
                      .reloads = false},
                     12000, 9000)
    , m_txtAreaCode(new CodeBox(this))
    , m_txtFilter(new CodeBox(this))
    , m_txtName(new NameBox(this))
    , m_txtFName(new NameBox(this))
    , m_txtFrenchiser(new NameBox(this))
    , m_txtReceiving(new NameBox(this))
    , m_btnFilter(new QPushButton(QStringLiteral("Filter"), this)) {
    setObjectName(QStringLiteral("SchInsCustomer"));
    setWindowTitle(QStringLiteral("Installment Account Search"));
    struct Named {
        QWidget* w;
        const char* name;
    };
    for (const Named& n : {Named{m_txtAreaCode, "TxtAreaCode"}, Named{m_txtFilter, "TxtFilter"},
                           Named{m_txtName, "TxtName"}, Named{m_txtFName, "TxtFName"},
                           Named{m_txtFrenchiser, "TxtFrenchiser"},
                           Named{m_txtReceiving, "TxtReceiving"}, Named{m_btnFilter, "BtnFilter"}})
        n.w->setObjectName(QString::fromLatin1(n.name));
    for (NameBox* box : {m_txtName, m_txtFName, m_txtFrenchiser, m_txtReceiving})
        setBoxMaxLength(box, NameLength);
    m_btnFilter->setToolTip(QStringLiteral("Shortcut Key is F12"));
    m_btnFilter->setAutoDefault(false);

    // Two rows of boxes under their captions, right to left as the Urdu
    // labels read; the list below.
    const int row1 = ui::px(960);
    const int row2 = ui::px(1860);
    m_txtReceiving->setGeometry(ui::px(240), row1, ui::px(2700), ui::px(480));
    m_txtFrenchiser->setGeometry(ui::px(3060), row1, ui::px(2700), ui::px(480));
    m_txtFName->setGeometry(ui::px(5880), row1, ui::px(2700), ui::px(480));
    m_txtName->setGeometry(ui::px(8700), row1, ui::px(2700), ui::px(480));
    DtpFrom()->setGeometry(ui::px(240), row2, ui::px(1600), ui::px(420));
    DtpTo()->setGeometry(ui::px(1960), row2, ui::px(1600), ui::px(420));
    m_btnFilter->setGeometry(ui::px(3700), row2, ui::px(1200), ui::px(420));
    m_txtFilter->setGeometry(ui::px(7200), row2, ui::px(1800), ui::px(480));
    m_txtAreaCode->setGeometry(ui::px(9600), row2, ui::px(1800), ui::px(480));
    captionAbove(m_txtReceiving, "wSwl knndo", u"وصول کنندہ");
    captionAbove(m_txtFrenchiser, "frncauzr", u"فرنچائزر");
    captionAbove(m_txtFName, "wldit", u"ولدیت");
    captionAbove(m_txtName, "nam", u"نام");
    captionAbove(DtpFrom(), "sy", u"سے");
    captionAbove(DtpTo(), "tk", u"تک");
    captionAbove(m_txtFilter, "karD nmbr", u"کارڈ نمبر");
    captionAbove(m_txtAreaCode, "elaqo", u"علاقہ");
    placeGrid(ui::px(240), ui::px(2460), width() - ui::px(480), height() - ui::px(3360));

    int tab = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_txtAreaCode, m_txtName, m_txtFName, m_txtFrenchiser, m_txtReceiving, DtpFrom(),
             DtpTo(), m_btnFilter, m_txtFilter, Grid(), BtnSelect(), BtnClose()})
        focus().add(w, tab++);

    setFittedColumns(Grid(),
                     {
                         amountColumn("TotalAmount", "kl rqm", u"کل رقم", 1200, "TotalAmount"),
                         amountColumn("TotalItems", "tedad", u"تعداد", 700, "TotalItems"),
                         listColumn("Promise", "wedo", u"وعدہ", 600, "PromiseDate"),
                         dateColumn("Date", 1200, "SaleDate"),
                         urduColumn("Receiving", "wSwl knndo", u"وصول کنندہ", 1400, "Receiving"),
                         urduColumn("Frenchiser", "frncauzr", u"فرنچائزر", 1400, "Frenchiser"),
                         urduColumn("FName", "wldit", u"ولدیت", 1400, "FName"),
                         urduColumn("CustomerName", "nam", u"نام", 1400, "Name"),
                         listColumn("ID", "karD", u"کارڈ", 700, "CardNo"),
                         urduColumn("AreaName", "elaqo", u"علاقہ", 1300, "AreaName"),
                         {.key = QStringLiteral("CusID"),
                          .caption = QStringLiteral("CusID"),
                          .widthTwips = 0,
                          .dataField = QStringLiteral("InsCustomerID"),
                          .hidden = true},
                     });
    setCellDisplay(QStringLiteral("SaleDate"), dateDisplay(QStringLiteral("dd/MM/yyyy")));

    // The five filters are taken from their boxes when the list loads,
    // which is at the first showing (all empty) and on Filter or F12 only.
    addFilter({m_txtAreaCode, QStringLiteral("h.AreaCode"), FilterMatch::Code,
               FilterRefresh::AtNextLoad});
    addFilter({m_txtName, QStringLiteral("h.Name"), FilterMatch::UrduContains,
               FilterRefresh::AtNextLoad});
    addFilter({m_txtFName, QStringLiteral("h.FName"), FilterMatch::UrduContains,
               FilterRefresh::AtNextLoad});
    addFilter({m_txtReceiving, QStringLiteral("r.Name"), FilterMatch::UrduContains,
               FilterRefresh::AtNextLoad});
    addFilter({m_txtFrenchiser, QStringLiteral("f.Name"), FilterMatch::UrduContains,
               FilterRefresh::AtNextLoad});
    setQuickFind(m_txtFilter,
                 {QStringLiteral("CardNo"), db::Match::BeginsWith, db::Compare::IgnoreCase});

    connectGuarded(m_btnFilter, &QPushButton::clicked, this, &SchInsCustomer::Filter);
    addDownToGrid(m_txtAreaCode);
    addDownToGrid(m_txtFilter);
    setGridTypingBox(m_txtFilter, [this](const QString& t) { setBoxText(m_txtFilter, t); });
}

QString SchInsCustomer::listSelect() const {
    return QString::fromLatin1(AccountListSelect);
}

QString SchInsCustomer::listTail() const {
    return QString::fromLatin1(AccountListTail);
}

void SchInsCustomer::Filter() {
    LoadList();
}

void SchInsCustomer::takeRow() {
    ParaOutInsCustomerID = list().text(QStringLiteral("InsCustomerID"));
}

void SchInsCustomer::clearOutputs() {
    ParaOutInsCustomerID.clear();
}

void SchInsCustomer::hideKeeping() {
    hide();
    // Kept apart from the window it was shown over, so that closing that
    // customer window does not take the list the next one shows.
    setParent(nullptr, windowFlags());
}

void SchInsCustomer::endSelect() {
    hideKeeping();
}

void SchInsCustomer::endClose() {
    hideKeeping();
}

void SchInsCustomer::ImgExit_Click() {
    clearOutputs();
    Unload();
}

void SchInsCustomer::Form_KeyDown(int& keyCode, int shift) {
    if (keyCode == ui::Key::F12) {
        keyCode = 0;
        guarded([this] { Filter(); });
        return;
    }
    SearchWindow::Form_KeyDown(keyCode, shift);
}

} // namespace core
