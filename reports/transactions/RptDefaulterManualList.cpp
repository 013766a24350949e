#include "reports/transactions/RptDefaulterManualList.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/GridColumns.h"
#include "core/kit/ParameterRows.h"
#include "core/kit/PickList.h"
#include "core/kit/ReportRows.h"
#include "core/kit/TitleLabel.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "reports/transactions/CrpDefaulter.h"
#include "reports/transactions/CrpDefaulterNotice.h"
#include "ui/LineGrid.h"

#include <QComboBox>
#include <QDate>
#include <QPushButton>

namespace tallybook {

namespace {

const QString Heading = QStringLiteral("Defaulter Manual List");
const QString Notice = QStringLiteral("Notice");
const QString IdKey = QStringLiteral("ID");
const QString NameKey = QStringLiteral("Name");

// The picked accounts with a balance above zero as of the refill, at least
// one product line, both managers on the staff list and a known area. The
// last recovery is the account's line of the largest serial number, taken
// only when it is also of the latest voucher date; its amount's lines give
// the receipt. No clearing is worked out: ClearDate and ClearMonths carry
// fixed values.
const QString ReportSql = QStringLiteral(
    "SELECT 1 AS [Rec], COALESCE(l.LastDate, h.SaleDate) AS [voucherdate], "
    "lr.ReceiptNo AS [ReceiptNo], lr.Amount AS [Amount], h.[Cast] AS [cast], "
    "h.[Order] AS [Order], h.Sale AS [Sale], ib.Balance AS [balance], "
    "h.AreaCode AS [areacode], h.CardNo AS [CardNo], h.Name AS [Name], h.FName AS [Fname], "
    "h.PAddress AS [PAddress], h.JobAddress AS [JobAddress], h.City AS [City], "
    "ar.AreaName AS [AreaName], h.PromiseDate AS [PromiseDate], "
    "FunGetProduct(h.InsCustomerID) AS [Product], '01-01-1990' AS [ClearDate], "
    "h.SaleDate AS [SaleDate], 0 AS [ClearMonths], cm.Name AS [CMName], am.Name AS [AMName], "
    "sam.Name AS [SamName], COALESCE(h.GName, '') AS [GName], "
    "COALESCE(h.GFName, '') AS [GFName], COALESCE(h.GCast, '') AS [GCast], "
    "h.GDOB AS [GDOB], COALESCE(h.GPAddress, '') AS [GPAddress], "
    "COALESCE(h.GCity, '') AS [GCity], COALESCE(h.GJobAddress, '') AS [GJobAddress]\n"
    "FROM InsCustomerHeader h\n"
    "JOIN InstallmentBalances ib ON ib.InsCustomerID = h.InsCustomerID\n"
    "JOIN Areas ar ON ar.AreaCode = h.AreaCode\n"
    "JOIN Staff am ON am.StaffID = h.AMStaffID\n"
    "JOIN Staff sam ON sam.StaffID = h.SAMStaffID\n"
    "LEFT JOIN Staff cm ON cm.StaffID = h.CMStaffID\n"
    "LEFT JOIN (SELECT r.InsCustomerID AS InsCustomerID, MAX(r.VoucherDate) AS LastDate, "
    "MAX(r.serialno) AS LastSerial FROM RecoveryBody r GROUP BY r.InsCustomerID) l "
    "ON l.InsCustomerID = h.InsCustomerID\n"
    "LEFT JOIN (SELECT g.InsCustomerID AS InsCustomerID, g.Amount AS Amount, "
    "MAX(g.ReceiptNo) AS ReceiptNo, MAX(g.serialno) AS LastSerial, "
    "MAX(g.VoucherDate) AS LastDate FROM RecoveryBody g GROUP BY g.InsCustomerID, g.Amount) lr "
    "ON lr.InsCustomerID = h.InsCustomerID AND lr.LastSerial = l.LastSerial "
    "AND lr.LastDate = l.LastDate\n"
    "WHERE h.InsCustomerID IN (%1) AND ib.Balance > 0\n"
    " AND EXISTS (SELECT 1 FROM InsCustomerBody b WHERE b.InsCustomerID = h.InsCustomerID)\n"
    "ORDER BY h.InsCustomerID");

} // namespace

RptDefaulterManualList::RptDefaulterManualList(QWidget* parent)
    // No button checks the box being left: an empty area box never holds
    // up a run or a clear.
    : core::ReportWindow(
          {.windowText = Heading, .previewValidates = false, .printValidates = false}, parent) {
    setObjectName(QStringLiteral("RptDefaulterManualList"));
    buildControls();
    wireRows();
}

RptDefaulterManualList::~RptDefaulterManualList() = default;

void RptDefaulterManualList::buildControls() {
    using K = core::ControlKind;
    using namespace core::rowParts;
    core::titleLabel(this, "LblHeading", Heading, 600, 360);
    QList<core::ControlDef> rows = {
        {.kind = K::Label, .name = "LblReportType", .text = "Report Type", .at = {600, 1200, 2400}},
        {.kind = K::List,
         .slot = &CmbReport,
         .name = "CmbReport",
         .at = {600, 1560, 2400},
         .tabIndex = 0},
    };
    rows << core::parameterRows({{"elaqo", u"علاقہ", &TxtAreaCode, "TxtAreaCode", &TxtAreaName,
                                  "TxtAreaName", &BtnGroup, "BtnGroup"}},
                                1200, 1)
         << caption("karD", u"کارڈ", 1680) << code(&TxtCID, "TxtCID", 1680, 2)
         << named(&TxtCName, "TxtCName", 1680)
         << core::ControlDef{.kind = K::Grid,
                             .slot = &Grid,
                             .name = "Grid",
                             .at = {NameLeft, 2280, 6240, 5400},
                             .tabIndex = 3,
                             .causesValidation = false}
         << core::ControlDef{.kind = K::Button,
                             .slot = &BtnClear,
                             .name = "BtnClear",
                             .text = "Clear",
                             .at = {6360, 8160, 1215, 495},
                             .tabIndex = 4,
                             .causesValidation = false};
    layOutControls(rows);
    Grid->setColumns({core::urduColumn(NameKey, "nam", u"نام", 3600),
                      core::listColumn(IdKey, "karD", u"کارڈ", 1800)});
}

void RptDefaulterManualList::wireRows() {
    // The area is checked even when empty or named: a pick needs an area.
    core::CodeRowDef area =
        core::reportAreaRow(TxtAreaCode, TxtAreaName, nullptr, core::AreaCheck::Always);
    area.afterF1 = core::goesTo(TxtCID);
    m_area = &addRow(std::move(area));

    core::connectGuarded(TxtCID, &inkfield::TextBoxBase::Change, this,
                         &RptDefaulterManualList::TxtCID_Change);
    m_picks = &addPickList(
        {.grid = Grid, .card = TxtCID, .name = TxtCName, .area = TxtAreaCode, .lookup = [this] {
             return LookupCustomer();
         }});
    core::connectGuarded(BtnClear, &QPushButton::clicked, this,
                         &RptDefaulterManualList::BtnClear_Click);
}

bool RptDefaulterManualList::LookupArea(int mode) {
    return m_area->Lookup(mode);
}

bool RptDefaulterManualList::LookupCustomer() {
    const db::Recordset rs = core::connection().execute(
        QStringLiteral("SELECT Name FROM InsCustomerHeader WHERE CardNo = ? AND AreaCode = ?"),
        {TxtCID->Text().trimmed(), TxtAreaCode->Text().trimmed()});
    if (rs.recordCount() <= 0) {
        TxtCID->SetText(QString());
        TxtCName->SetText(QString());
        return false;
    }
    TxtCName->SetText(rs.value(NameKey).toString());
    return true;
}

void RptDefaulterManualList::ClearControls() {
    for (inkfield::TextBoxBase* box :
         std::initializer_list<inkfield::TextBoxBase*>{TxtAreaCode, TxtAreaName, TxtCID, TxtCName})
        box->SetText(QString());
    m_picks->clear();
}

void RptDefaulterManualList::ClearLine() {
    m_picks->clearLine();
}

void RptDefaulterManualList::RemoveGridRow() {
    m_picks->removeCurrent();
}

void RptDefaulterManualList::TxtCID_Change() {
    if (focus().activeControl() == TxtCID && !TxtCName->Text().isEmpty())
        TxtCName->SetText(QString());
}

void RptDefaulterManualList::BtnClear_Click() {
    ClearControls();
}

void RptDefaulterManualList::Form_Load() {
    ClearControls();
    CmbReport->clear();
    CmbReport->addItems({QStringLiteral("Defaulter"), Notice});
    CmbReport->setCurrentIndex(0);
}

void RptDefaulterManualList::prepare(db::Connection& conn) {
    conn.callProcedure(QStringLiteral("SPInstallmentBalances"), {QDate::currentDate()});
}

core::ReportQuery RptDefaulterManualList::query() {
    const QStringList accounts = m_picks->accounts();
    db::Params params;
    QStringList marks;
    for (const QString& account : accounts) {
        params << account;
        marks << QStringLiteral("?");
    }
    // No pick selects nothing.
    const QString list = marks.isEmpty() ? QStringLiteral("NULL") : marks.join(u", ");
    return {ReportSql.arg(list), params};
}

std::shared_ptr<report::Report> RptDefaulterManualList::definition() {
    if (CmbReport->currentText() == Notice)
        return std::make_shared<CrpDefaulterNotice>();
    return std::make_shared<CrpDefaulter>();
}

std::optional<QString> RptDefaulterManualList::title() {
    return Heading;
}

} // namespace tallybook
