#include "reports/transactions/ProfitWindow.h"

#include "controls/InkfieldEnums.h"
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/MasterRows.h"
#include "core/kit/ParameterRows.h"
#include "core/kit/ReportPeriod.h"
#include "core/kit/ReportRows.h"
#include "reports/transactions/SchAccount.h"
#include "ui/DatePicker.h"

#include <QDate>
#include <QLabel>

namespace tallybook {

namespace {

const QString ProfitSql = QStringLiteral(
    "SELECT pp.Per, pp.MonthDate AS [Month], pp.AreaCode, pp.Income, pp.Less, pp.Expense,"
    " pp.Income - pp.Less - pp.Expense AS Profit, a.AccountName"
    " FROM PartnershipProfit pp INNER JOIN Accounts a ON a.AccountNo = pp.AccountNo"
    " WHERE pp.MonthDate BETWEEN ? AND ?");

} // namespace

ProfitWindow::ProfitWindow(ProfitReport report, QWidget* parent)
    : core::ReportWindow({.windowText = report.windowText, .dateFormat = "MMM-yyyy"}, parent)
    , m_report(std::move(report)) {
    buildControls();
    wireRows();
}

ProfitWindow::~ProfitWindow() = default;

void ProfitWindow::buildControls() {
    using K = core::ControlKind;
    constexpr int months = 2640;
    QList<core::ControlDef> rows = {
        {.kind = K::Label,
         .slot = &LblHeading,
         .name = "LblHeading",
         .at = {3000, 360, 6000, 480},
         .alignment = Qt::AlignCenter,
         .bold = true},
    };
    rows << core::parameterRows(
        {{"elaqo", u"علاقہ", &TxtAreaCode, "TxtAreaCode", &TxtAreaName, "TxtAreaName", &BtnArea,
          "BtnArea"},
         {"khato", u"کھاتہ", &TxtID, "TxtID", &TxtName, "TxtName", &BtnAccount, "BtnAccount"}},
        1200, 0);
    rows << core::ControlDef{.kind = K::UrduLabel,
                             .caption = "moino sy",
                             .word = u"مہینہ سے",
                             .at = {core::ParameterCodeLeft, months, 1260, 420}}
         << dateRow(&DtpFrom, "DtpFrom", {core::ParameterCodeLeft, months + 420, 1800}, 2)
         << core::ControlDef{.kind = K::UrduLabel,
                             .caption = "moino tk",
                             .word = u"مہینہ تک",
                             .at = {core::ParameterNameLeft, months, 1260, 420}}
         << dateRow(&DtpTo, "DtpTo", {core::ParameterNameLeft, months + 420, 1800}, 3);
    core::rowNamed(rows, "TxtAreaCode").masked = int(inkfield::Masked::ProperCase);
    core::rowNamed(rows, "TxtID").required = false;
    // The account's search is the way to choose a partner: it does not hold
    // the user in the area box first.
    core::rowNamed(rows, "BtnAccount").causesValidation = false;
    layOutControls(rows);
    LblHeading->setText(m_report.windowText);
}

void ProfitWindow::wireRows() {
    core::CodeRowDef area = core::reportAreaRow(
        TxtAreaCode, TxtAreaName, BtnArea,
        m_report.areaRequired ? core::AreaCheck::Always : core::AreaCheck::UnlessEmpty);
    core::leadsTo(area, TxtID);
    m_area = &addRow(std::move(area));

    // Only partner accounts are found; a miss empties the number too.
    core::CodeRowDef account = core::accountRow(TxtID, TxtName, BtnAccount);
    account.search = [](QWidget* owner) {
        SchAccount& search = SchAccount::instance();
        search.showModal(owner);
        return search.ParaOutAccountNo;
    };
    account.nameSql = QStringLiteral("SELECT a.* FROM Accounts a WHERE a.AccountNo = ? AND "
                                     "a.AccountNo IN (SELECT p.AccountNo FROM Partnerships p)");
    account.emptiedWhenMissing = {TxtID};
    account.passesWhenNamed = true;
    core::leadsTo(account, DtpFrom);
    m_account = &addRow(std::move(account));
}

bool ProfitWindow::LookupArea(int mode) {
    return m_area->Lookup(mode);
}
bool ProfitWindow::LookupAccount(int mode) {
    return m_account->Lookup(mode);
}

void ProfitWindow::Form_Load() {
    const QDate first = core::monthStart(QDate::currentDate());
    DtpFrom->setValue(first);
    DtpTo->setValue(first);
}

void ProfitWindow::prepare(db::Connection& conn) {
    conn.callProcedure(QStringLiteral("ProdProfit"));
}

core::ReportQuery ProfitWindow::query() {
    core::ReportQuery q{ProfitSql, {DtpFrom->Value(), DtpTo->Value()}};
    if (const QString area = TxtAreaCode->Text(); !area.trimmed().isEmpty()) {
        q.sql += QStringLiteral(" AND pp.AreaCode = ?");
        q.params << area;
    }
    if (const QString account = TxtID->Text(); !account.trimmed().isEmpty()) {
        q.sql += QStringLiteral(" AND pp.AccountNo = ?");
        q.params << account;
    }
    q.sql += QStringLiteral(" ORDER BY pp.MonthDate, a.AccountName");
    return q;
}

std::shared_ptr<report::Report> ProfitWindow::definition() {
    return m_report.definition();
}

std::optional<QString> ProfitWindow::title() {
    return m_report.title;
}

} // namespace tallybook
