#include "core/SchInsCustomer.h"

#include "core/Common.h"
#include "core/Declarations.h"
#include "core/SearchQuery.h"
#include "db/Connection.h"
#include "ui/DatePicker.h"
#include "ui/KeyCodes.h"
#include "ui/LineGrid.h"
#include "ui/Twips.h"

#include <QDate>
#include <QPushButton>

namespace core {

namespace {

constexpr char AccountListSelect[] =
    "SELECT h.InsCustomerID AS InsCustomerID, h.CardNo AS CardNo, h.SaleDate AS SaleDate, "
    "h.Name AS Name, h.FName AS FName, h.TotalAmount AS TotalAmount, "
    "h.PromiseDate AS PromiseDate, COALESCE(t.TotalItems, 0) AS TotalItems, "
    "a.AreaName AS AreaName, h.AreaCode AS AreaCode, "
    "r.Name AS Receiving, f.Name AS Frenchiser "
    "FROM InsCustomerHeader h "
    "LEFT OUTER JOIN (SELECT InsCustomerID, SUM(Qty) AS TotalItems FROM InsCustomerBody "
    "GROUP BY InsCustomerID) t ON t.InsCustomerID = h.InsCustomerID "
    "INNER JOIN Areas a ON a.AreaCode = h.AreaCode "
    "LEFT OUTER JOIN Staff f ON f.StaffID = h.FStaffID "
    "LEFT OUTER JOIN Staff r ON r.StaffID = h.ReceivingCode";
constexpr char AccountListTail[] = "ORDER BY h.CardNo";

constexpr int NameLength = 50;

// A filter box's condition value: none when its text is blank; the text as
// typed otherwise (only the blank test trims it).
std::optional<QString> condition(const QString& text) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

SchInsCustomer::SchInsCustomer()
    : m_txtAreaCode(new CodeBox(this))
    , m_txtFilter(new CodeBox(this))
    , m_txtName(new NameBox(this))
    , m_txtFName(new NameBox(this))
    , m_txtFrenchiser(new NameBox(this))
    , m_txtReceiving(new NameBox(this))
    , m_dtpFrom(new ui::DatePicker(this))
    , m_dtpTo(new ui::DatePicker(this))
    , m_btnFilter(new QPushButton(QStringLiteral("Filter"), this)) {
    struct Named {
        QWidget* w;
        const char* name;
    };
    for (const Named& n :
         {Named{m_txtAreaCode, "TxtAreaCode"}, Named{m_txtFilter, "TxtFilter"},
          Named{m_txtName, "TxtName"}, Named{m_txtFName, "TxtFName"},
          Named{m_txtFrenchiser, "TxtFrenchiser"}, Named{m_txtReceiving, "TxtReceiving"},
          Named{m_dtpFrom, "DtpFrom"}, Named{m_dtpTo, "DtpTo"}, Named{m_btnFilter, "BtnFilter"}})
        n.w->setObjectName(QString::fromLatin1(n.name));
    for (NameBox* box : {m_txtName, m_txtFName, m_txtFrenchiser, m_txtReceiving})
        setBoxMaxLength(box, NameLength);
    m_dtpFrom->setCustomFormat(QStringLiteral("dd/MM/yyyy"));
    m_dtpTo->setCustomFormat(QStringLiteral("dd/MM/yyyy"));
    m_btnFilter->setToolTip(QStringLiteral("Shortcut Key is F12"));
    m_btnFilter->setAutoDefault(false);

    // Two rows of boxes above the list, right to left as the Urdu labels read.
    const int row1 = ui::px(600);
    const int row2 = ui::px(1200);
    m_txtReceiving->setGeometry(ui::px(240), row1, ui::px(2700), ui::px(480));
    m_txtFrenchiser->setGeometry(ui::px(3060), row1, ui::px(2700), ui::px(480));
    m_txtFName->setGeometry(ui::px(5880), row1, ui::px(2700), ui::px(480));
    m_txtName->setGeometry(ui::px(8700), row1, ui::px(2700), ui::px(480));
    m_dtpFrom->setGeometry(ui::px(240), row2, ui::px(1600), ui::px(400));
    m_dtpTo->setGeometry(ui::px(1960), row2, ui::px(1600), ui::px(400));
    m_btnFilter->setGeometry(ui::px(3700), row2, ui::px(1200), ui::px(400));
    m_txtFilter->setGeometry(ui::px(7200), row2, ui::px(1800), ui::px(480));
    m_txtAreaCode->setGeometry(ui::px(9600), row2, ui::px(1800), ui::px(480));
    placeGrid(ui::px(240), ui::px(1800), width() - ui::px(480), height() - ui::px(2700));

    int tab = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_txtAreaCode, m_txtName, m_txtFName, m_txtFrenchiser, m_txtReceiving, m_dtpFrom,
             m_dtpTo, m_btnFilter, m_txtFilter, Grid(), BtnSelect(), BtnClose()})
        focus().add(w, tab++);

    Grid()->setColumns({
        {.key = QStringLiteral("TotalAmount"),
         .caption = QStringLiteral("TotalAmount"),
         .widthTwips = 1200,
         .dataField = QStringLiteral("TotalAmount"),
         .alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.key = QStringLiteral("TotalItems"),
         .caption = QStringLiteral("TotalItems"),
         .widthTwips = 700,
         .dataField = QStringLiteral("TotalItems"),
         .alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.key = QStringLiteral("Promise"),
         .caption = QStringLiteral("Promise"),
         .widthTwips = 600,
         .dataField = QStringLiteral("PromiseDate")},
        {.key = QStringLiteral("Date"),
         .caption = QStringLiteral("Date"),
         .widthTwips = 1200,
         .dataField = QStringLiteral("SaleDate")},
        {.key = QStringLiteral("Receiving"),
         .caption = QStringLiteral("Receiving"),
         .widthTwips = 1500,
         .dataField = QStringLiteral("Receiving"),
         .urdu = true},
        {.key = QStringLiteral("Frenchiser"),
         .caption = QStringLiteral("Frenchiser"),
         .widthTwips = 1500,
         .dataField = QStringLiteral("Frenchiser"),
         .urdu = true},
        {.key = QStringLiteral("FName"),
         .caption = QStringLiteral("FName"),
         .widthTwips = 1500,
         .dataField = QStringLiteral("FName"),
         .urdu = true},
        {.key = QStringLiteral("CustomerName"),
         .caption = QStringLiteral("CustomerName"),
         .widthTwips = 1500,
         .dataField = QStringLiteral("Name"),
         .urdu = true},
        {.key = QStringLiteral("ID"),
         .caption = QStringLiteral("ID"),
         .widthTwips = 700,
         .dataField = QStringLiteral("CardNo")},
        {.key = QStringLiteral("AreaName"),
         .caption = QStringLiteral("AreaName"),
         .widthTwips = 1300,
         .dataField = QStringLiteral("AreaName"),
         .urdu = true},
        {.key = QStringLiteral("CusID"),
         .caption = QStringLiteral("CusID"),
         .widthTwips = 0,
         .dataField = QStringLiteral("InsCustomerID"),
         .hidden = true},
    });
    setCellDisplay(QStringLiteral("SaleDate"), dateDisplay(QStringLiteral("dd/MM/yyyy")));

    connect(m_btnFilter, &QPushButton::clicked, this, [this] { guarded([this] { Filter(); }); });
    onBoxChange(m_txtFilter, this, [this] {
        if (!settingUp())
            guarded([this] {
                quickFind(boxText(m_txtFilter), {QStringLiteral("CardNo"), db::Match::BeginsWith,
                                                 db::Compare::IgnoreCase});
            });
    });
    addDownToGrid(m_txtAreaCode);
    addDownToGrid(m_txtFilter);
    setGridTypingBox(m_txtFilter, [this](const QString& t) { setBoxText(m_txtFilter, t); });
}

void SchInsCustomer::Form_Load() {
    {
        SetUp quiet(*this);
        const QDate today = QDate::currentDate();
        m_dtpFrom->setValue(today.addDays(-90));
        m_dtpTo->setValue(today);
        for (QWidget* box :
             std::initializer_list<QWidget*>{m_txtAreaCode, m_txtFilter, m_txtName, m_txtFName,
                                             m_txtFrenchiser, m_txtReceiving})
            setBoxText(static_cast<inkfield::TextBoxBase*>(box), QString());
    }
    clearOutputs();
    m_filters = {};
    dropList();
    m_txtAreaCode->setFocus(Qt::OtherFocusReason);
    LoadList();
}

void SchInsCustomer::Filter() {
    m_filters.areaCode = condition(boxText(m_txtAreaCode));
    m_filters.name = condition(boxText(m_txtName));
    m_filters.fName = condition(boxText(m_txtFName));
    m_filters.receiving = condition(boxText(m_txtReceiving));
    m_filters.frenchiser = condition(boxText(m_txtFrenchiser));
    LoadList();
}

void SchInsCustomer::LoadList() {
    const db::Dialect& dialect = connection().dialect();
    SearchQuery q{QString::fromLatin1(AccountListSelect)};
    q.where(QStringLiteral("h.SaleDate BETWEEN ? AND ?"), m_dtpFrom->Value(), m_dtpTo->Value());
    if (m_filters.areaCode)
        q.where(QStringLiteral("h.AreaCode = ?"), m_filters.areaCode->trimmed());
    if (m_filters.name)
        q.where(dialect.containsExact(QStringLiteral("h.Name")), *m_filters.name);
    if (m_filters.fName)
        q.where(dialect.containsExact(QStringLiteral("h.FName")), *m_filters.fName);
    if (m_filters.receiving)
        q.where(dialect.containsExact(QStringLiteral("r.Name")), *m_filters.receiving);
    if (m_filters.frenchiser)
        q.where(dialect.containsExact(QStringLiteral("f.Name")), *m_filters.frenchiser);
    openList(q.sql(QString::fromLatin1(AccountListTail)), q.params());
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
