#include "core/search/SchPartnershipProfit.h"

#include "core/kit/UrduCaption.h"
#include "core/search/SearchQuery.h"
#include "core/state/Common.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/Twips.h"

#include <QPushButton>

#include <QDate>
#include <limits>
#include <stdexcept>

namespace core {

namespace {

// Each voucher's profit is summed through its body's index as the vouchers
// come in month order, so that the first rows arrive before the rest are
// read. A voucher without body rows is not listed: counted rather than
// asked with EXISTS, which PostgreSQL would turn into a join that hashes the
// whole body table before the first row.
constexpr char ProfitListSelect[] =
    "SELECT h.VoucherID AS VoucherID, h.AreaCode AS AreaCode, h.[Month] AS [Month], "
    "a.AreaName AS AreaName, "
    "(SELECT SUM(COALESCE(b.Income, 0)) - SUM(COALESCE(b.Less, 0)) - SUM(COALESCE(b.Expense, 0)) "
    "FROM PartnershipProfitBody b WHERE b.VoucherID = h.VoucherID) AS Profit "
    "FROM PartnershipProfitHeader h "
    "INNER JOIN Areas a ON a.AreaCode = h.AreaCode";
constexpr char ProfitHasBody[] =
    "(SELECT COUNT(*) FROM PartnershipProfitBody e WHERE e.VoucherID = h.VoucherID) > 0";
constexpr char ProfitListTail[] = "ORDER BY h.[Month], h.VoucherID";

QDate firstOfMonth(const QDate& d) {
    return QDate(d.year(), d.month(), 1);
}
QDate lastOfMonth(const QDate& d) {
    return firstOfMonth(d).addMonths(1).addDays(-1);
}

} // namespace

SchPartnershipProfit::SchPartnershipProfit()
    : m_txtAreaCode(new CodeBox(this))
    , m_txtFilter(new CodeBox(this))
    , m_dtpFrom(new ui::DatePicker(this))
    , m_dtpTo(new ui::DatePicker(this)) {
    m_txtAreaCode->setObjectName(QStringLiteral("TxtAreaCode"));
    m_txtFilter->setObjectName(QStringLiteral("TxtFilter"));
    m_dtpFrom->setObjectName(QStringLiteral("DtpFrom"));
    m_dtpTo->setObjectName(QStringLiteral("DtpTo"));
    m_dtpFrom->setCustomFormat(QStringLiteral("MMM-yyyy"));
    m_dtpTo->setCustomFormat(QStringLiteral("MMM-yyyy"));
    m_dtpFrom->setGeometry(ui::px(240), ui::px(960), ui::px(1600), ui::px(400));
    m_dtpTo->setGeometry(ui::px(1960), ui::px(960), ui::px(1600), ui::px(400));
    m_txtAreaCode->setGeometry(ui::px(3700), ui::px(960), ui::px(1500), ui::px(480));
    m_txtFilter->setGeometry(ui::px(5340), ui::px(960), ui::px(1500), ui::px(480));
    SetTitle(QStringLiteral("Partnership Profit Search"));
    // The months from and to, the area code and the voucher number.
    addCaption(m_dtpFrom, urduCaption("sy", u"سے"));
    addCaption(m_dtpTo, urduCaption("tk", u"تک"));
    addCaption(m_txtAreaCode, urduCaption("elaqo kwD", u"علاقہ کوڈ"));
    addCaption(m_txtFilter, urduCaption("nmbr", u"نمبر"));
    focus().add(m_dtpFrom, 0);
    focus().add(m_dtpTo, 1);
    focus().add(m_txtAreaCode, 2);
    focus().add(m_txtFilter, 3);
    focus().add(Grid(), 4);
    focus().add(BtnSelect(), 5);
    focus().add(BtnClose(), 6);

    Grid()->setColumns({{.key = QStringLiteral("ID"),
                         .caption = QStringLiteral("ID"),
                         .widthTwips = 1200,
                         .dataField = QStringLiteral("VoucherID")},
                        {.key = QStringLiteral("Month"),
                         .caption = QStringLiteral("Month"),
                         .widthTwips = 1500,
                         .dataField = QStringLiteral("Month")},
                        {.key = QStringLiteral("AreaName"),
                         .caption = QStringLiteral("Area Name"),
                         .widthTwips = 4000,
                         .dataField = QStringLiteral("AreaName"),
                         .urdu = true},
                        {.key = QStringLiteral("Profit"),
                         .caption = QStringLiteral("Profit"),
                         .widthTwips = 1800,
                         .dataField = QStringLiteral("Profit"),
                         .alignment = Qt::AlignRight | Qt::AlignVCenter}});
    setCellDisplay(QStringLiteral("Month"), dateDisplay(QStringLiteral("MMM-yyyy")));

    auto reload = [this] {
        if (!settingUp())
            guarded([this] { LoadList(); });
    };
    onBoxChange(m_txtAreaCode, this, reload);
    connect(m_dtpFrom, &ui::DatePicker::Change, this, reload);
    connect(m_dtpTo, &ui::DatePicker::Change, this, reload);
    onBoxChange(m_txtFilter, this, [this] {
        if (!settingUp())
            guarded([this] {
                quickFind(boxText(m_txtFilter), {QStringLiteral("VoucherID"), db::Match::Equals,
                                                 db::Compare::IgnoreCase, true});
            });
    });
    addDownToGrid(m_txtAreaCode);
    setGridTypingBox(m_txtFilter, [this](const QString& t) { setBoxText(m_txtFilter, t); });
}

void SchPartnershipProfit::Form_Load() {
    {
        SetUp quiet(*this);
        const QDate today = QDate::currentDate();
        m_dtpFrom->setValue(today);
        m_dtpTo->setValue(today);
        setBoxText(m_txtAreaCode, QString());
        setBoxText(m_txtFilter, QString());
    }
    clearOutputs();
    dropList();
    m_dtpFrom->setFocus(Qt::OtherFocusReason);
    LoadList();
}

void SchPartnershipProfit::LoadList() {
    QDate from;
    QDate to;
    {
        // The pickers show months: the list covers them whole, and setting
        // the days here must not run the reload a second time.
        SetUp quiet(*this);
        from = firstOfMonth(m_dtpFrom->Value());
        to = lastOfMonth(m_dtpTo->Value());
        m_dtpFrom->setValue(from);
        m_dtpTo->setValue(to);
    }
    SearchQuery q{QString::fromLatin1(ProfitListSelect)};
    q.whereDays(QStringLiteral("h.[Month]"), from, to);
    q.where(QString::fromLatin1(ProfitHasBody));
    const QString area = boxText(m_txtAreaCode).trimmed();
    if (!area.isEmpty())
        q.where(QStringLiteral("h.AreaCode = ?"), area);
    openList(q.sql(QString::fromLatin1(ProfitListTail)), q.params());
}

void SchPartnershipProfit::takeRow() {
    const qint64 id = list().integer(QStringLiteral("VoucherID"));
    if (id < std::numeric_limits<std::int32_t>::min() ||
        id > std::numeric_limits<std::int32_t>::max())
        throw std::overflow_error("Overflow: voucher number " + std::to_string(id));
    ParaOutVoucherID = std::int32_t(id);
}

void SchPartnershipProfit::clearOutputs() {
    ParaOutVoucherID = 0;
}

} // namespace core
