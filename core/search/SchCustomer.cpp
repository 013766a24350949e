#include "core/search/SchCustomer.h"

#include "core/kit/UrduCaption.h"
#include "core/search/SearchQuery.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "ui/KeyCodes.h"
#include "ui/LineGrid.h"
#include "ui/LineGridColumn.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace core {

namespace {

constexpr char CustomerListSelect[] =
    "SELECT AreaCode, InsCustomerID, CardNo, Name, FName, PAddress FROM InsCustomerHeader";
constexpr char CurrentBalanceSql[] = "SELECT FunCurrentBalance(?)";
constexpr char ProductsSql[] = "SELECT FunGetProduct(?)";

// A value as the lists show it: an amount to 15 significant digits, so that
// the binary noise of a sum (234.45999999999992) never reaches the reader.
QString shown(const QVariant& v) {
    if (v.isNull())
        return QString();
    if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

} // namespace

SchCustomer::SchCustomer()
    : CodeNameSearch({QStringLiteral("CardNo"), db::Match::Equals, db::Compare::IgnoreCase},
                     std::nullopt)
    , m_txtFName(new NameBox(this))
    , m_lblBalance(new QLabel(this))
    , m_btnFilter(new QPushButton(QStringLiteral("Filter"), this)) {
    m_txtFName->setObjectName(QStringLiteral("TxtFName"));
    m_lblBalance->setObjectName(QStringLiteral("LblBalance"));
    m_btnFilter->setObjectName(QStringLiteral("BtnFilter"));
    m_btnFilter->setAutoDefault(false);
    m_btnFilter->hide();
    m_txtFName->setGeometry(ui::px(6480), ui::px(960), ui::px(4200), ui::px(480));
    // Beside the heading, above the captions of the boxes.
    m_lblBalance->setGeometry(ui::px(4560), ui::px(60), ui::px(6500), ui::px(460));
    m_lblBalance->setFont(QFont(QString::fromLatin1(ui::UrduFontFamily), 14));
    m_lblBalance->setStyleSheet(QStringLiteral("color: red;"));
    focus().add(m_txtFName, 2);
    focus().setTabIndex(Grid(), 3);
    focus().setTabIndex(BtnSelect(), 4);
    focus().setTabIndex(BtnClose(), 5);
    Grid()->setColumns({{.key = QStringLiteral("AreaCode"),
                         .caption = QStringLiteral("Area Code"),
                         .widthTwips = 1200,
                         .dataField = QStringLiteral("AreaCode")},
                        {.key = QStringLiteral("ID"),
                         .caption = QStringLiteral("ID"),
                         .widthTwips = 1000,
                         .dataField = QStringLiteral("CardNo")},
                        {.key = QStringLiteral("Name"),
                         .caption = QStringLiteral("Name"),
                         .widthTwips = 2800,
                         .dataField = QStringLiteral("Name"),
                         .urdu = true},
                        {.key = QStringLiteral("FName"),
                         .caption = QStringLiteral("Father's Name"),
                         .widthTwips = 2800,
                         .dataField = QStringLiteral("FName"),
                         .urdu = true},
                        {.key = QStringLiteral("Address"),
                         .caption = QStringLiteral("Address"),
                         .widthTwips = 3500,
                         .dataField = QStringLiteral("PAddress"),
                         .urdu = true}});
    addDownToGrid(TxtID());
    SetTitle(QStringLiteral("Customer Search"));
    captionOf(TxtID())->setText(urduCaption("karD nmbr", u"کارڈ نمبر"));
    addCaption(m_txtFName, urduCaption("wld", u"ولد"));
    connectGuarded(m_btnFilter, &QPushButton::clicked, this, &SchCustomer::ApplyFilter);
    connectGuarded(Grid(), &ui::LineGrid::RowChange, this, &SchCustomer::ShowBalance);
    // A click into the father's name box applies the filters.
    connectGuarded(m_txtFName, &inkfield::TextBoxBase::Click, this, &SchCustomer::ApplyFilter);
}

void SchCustomer::Form_Load() {
    clearOutputs();
    resetBoxes();
    {
        SetUp quiet(*this);
        setBoxText(m_txtFName, QString());
    }
    m_nameCondition.clear();
    m_fNameCondition.clear();
    m_lblBalance->clear();
    m_balanceWhenRead = false;
    dropList();
    LoadList();
}

void SchCustomer::ApplyFilter() {
    m_nameCondition = boxText(TxtName());
    m_fNameCondition = boxText(m_txtFName);
    LoadList();
    // A fresh list raises no row change, yet its first row may be another
    // account than the label showed.
    ShowBalance();
}

void SchCustomer::TxtName_Change() {
    ApplyFilter();
}

void SchCustomer::LoadList() {
    const db::Dialect& dialect = connection().dialect();
    SearchQuery q{QString::fromLatin1(CustomerListSelect)};
    const QString area = ParaInAreaCode.trimmed();
    if (!area.isEmpty())
        q.where(QStringLiteral("AreaCode = ?"), area);
    if (!m_nameCondition.isEmpty())
        q.where(dialect.containsExact(QStringLiteral("Name")), m_nameCondition);
    if (!m_fNameCondition.isEmpty())
        q.where(dialect.containsExact(QStringLiteral("FName")), m_fNameCondition);
    openList(q.sql(), q.params());
}

void SchCustomer::ShowBalance() {
    // Its query would have to wait for the rest of the list; the label
    // follows once the list is read.
    m_balanceWhenRead = listReading();
    if (m_balanceWhenRead || !hasRows() || Grid()->currentRow() < 0) {
        m_lblBalance->clear();
        return;
    }
    const QString account = list().text(QStringLiteral("InsCustomerID"));
    db::Connection& conn = connection();
    const QString balance = shown(conn.scalar(QString::fromLatin1(CurrentBalanceSql), {account}));
    const QString products = shown(conn.scalar(QString::fromLatin1(ProductsSql), {account}));
    m_lblBalance->setText(balance + u' ' + products);
}

void SchCustomer::listRead() {
    if (m_balanceWhenRead)
        ShowBalance();
}

void SchCustomer::Form_KeyDown(int& keyCode, int shift) {
    if (keyCode == ui::Key::F12) {
        keyCode = 0;
        guarded([this] { ApplyFilter(); });
        return;
    }
    CodeNameSearch::Form_KeyDown(keyCode, shift);
}

void SchCustomer::takeRow() {
    ParaOutCID = list().text(QStringLiteral("CardNo"));
    ParaOutAreaCode = list().text(QStringLiteral("AreaCode"));
}

void SchCustomer::clearOutputs() {
    ParaOutCID.clear();
    ParaOutAreaCode.clear();
}

} // namespace core
