#include "reports/transactions/RptCheckingAreaRecovery.h"

#include "controls/InkfieldEnums.h"
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/GridColumns.h"
#include "core/kit/MasterRows.h"
#include "core/kit/NumberText.h"
#include "core/kit/ParameterRows.h"
#include "core/kit/PickList.h"
#include "core/kit/ReportPeriod.h"
#include "core/kit/ReportRows.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/Dialect.h"
#include "reports/transactions/CrpCheckingAreaRecovery.h"
#include "ui/DatePicker.h"
#include "ui/KeyCodes.h"
#include "ui/LineGrid.h"

#include <QDate>
#include <QPushButton>

namespace tallybook {

namespace {

// The kind of account and the kind of vehicle, as Urdu glyph codes.
const QString OrderWord = QString::fromLatin1("\x69\x94\x69\x43");
const QString SaleWord = QString::fromLatin1("\xBC\xCF\x70");
const QString OldWord = QString::fromLatin1("\x42\xC6\x41\x6A\x85");
const QString SmallVehicleWord = QString::fromLatin1("\xCD\x98\x42\x8F\x20\xCE\x93\xCC\xEA\x89");
const QString LargeVehicleWord = QString::fromLatin1("\xCD\x98\x42\x8F\x20\xCD\x99\x4C");

// The account's first receipt date is the earliest of its lines on the
// area's vouchers, whether or not it lies in the period.
const QString ReceiptsSql = QStringLiteral(
    "SELECT DISTINCT h.InsCustomerID, h.AreaCode, a.AreaName, h.CardNo,\n"
    " CASE WHEN h.[Order] = 1 THEN ? WHEN h.Sale = 1 THEN ? WHEN h.Old = 1 THEN ? END "
    "AS NameOrder,\n"
    " h.Name, h.FName, h.[Cast], h.DOB, COALESCE(h.NICOld, 'NIL') AS NICOld,\n"
    " COALESCE(h.NICNew, 'NIL') AS NICNew, COALESCE(h.PAddress, '') AS PAddress, h.City,\n"
    " COALESCE(h.JobAddress, '') AS JobAddress, COALESCE(h.PreviousAccount, '') AS Designation,\n"
    " COALESCE(h.PhoneHouse, 'NIL') AS PhoneHouse, COALESCE(h.PhoneJob, 'NIL') AS PhoneJob,\n"
    " COALESCE(h.Mobile, 'NIL') AS Mobile, COALESCE(h.GName, '') AS GName,\n"
    " COALESCE(h.GFName, '') AS GFName, COALESCE(h.GCast, '') AS GCast, h.GDOB,\n"
    " COALESCE(h.GPAddress, '') AS GPAddress, COALESCE(h.GCity, '') AS GCity,\n"
    " COALESCE(h.GJobAddress, '') AS GJobAddress, h.DriverID, d.Name AS DriverName,\n"
    " CASE WHEN h.SmallVehicle = 1 THEN ? WHEN h.LargeVehicle = 1 THEN ? END AS VehicleType,\n"
    " h.SaleDate, h.PromiseDate, COALESCE(h.MonthlyInstallment, 0) AS MonthlyInstallment,\n"
    " h.TotalAmount, h.AMStaffID, am.Name AS AMName, h.SAMStaffID, h.CMStaffID, cm.Name AS CName,\n"
    " sam.Name AS SAMName, rb.InsCustomerID, '' AS Type, rb.VoucherDate, rb.ReceiptNo,\n"
    " rb.Amount AS credit, w.Name AS StaffName, FunGetProduct(h.InsCustomerID) AS Product,\n"
    " 1 AS REC\n"
    "FROM RecoveryBody rb\n"
    "JOIN RecoveryHeader rh ON rh.VoucherID = rb.VoucherID\n"
    "JOIN InsCustomerHeader h ON h.InsCustomerID = rb.InsCustomerID\n"
    "JOIN InstallmentBalances ib ON ib.InsCustomerID = h.InsCustomerID\n"
    "JOIN Staff am ON am.StaffID = h.AMStaffID\n"
    "JOIN Staff sam ON sam.StaffID = h.SAMStaffID\n"
    "JOIN Areas a ON a.AreaCode = h.AreaCode\n"
    "LEFT JOIN Staff d ON d.StaffID = h.DriverID\n"
    "LEFT JOIN Staff cm ON cm.StaffID = h.CMStaffID\n"
    "LEFT JOIN Staff w ON w.StaffID = rh.StaffID\n"
    "LEFT JOIN (SELECT f.InsCustomerID AS InsCustomerID, MIN(f.VoucherDate) AS FirstDate\n"
    "  FROM RecoveryBody f JOIN RecoveryHeader fh ON fh.VoucherID = f.VoucherID\n"
    "  WHERE fh.AreaCode = ? GROUP BY f.InsCustomerID) fd ON fd.InsCustomerID = h.InsCustomerID\n"
    "WHERE h.AreaCode = ? AND rb.VoucherDate >= ? AND rb.VoucherDate <= ?\n"
    " AND (fd.FirstDate IS NULL OR rb.VoucherDate <> fd.FirstDate)\n"
    " AND COALESCE(h.MonthlyInstallment, 0) - COALESCE(rb.Amount, 0) > 0\n");
const QString AnyLineSql = QStringLiteral(
    " AND EXISTS (SELECT 1 FROM InsCustomerBody b WHERE b.InsCustomerID = h.InsCustomerID)\n");
// The product code is a pattern as typed: a code box may name a family of
// products.
const QString ProductLineSql =
    QStringLiteral(" AND EXISTS (SELECT 1 FROM InsCustomerBody b WHERE b.InsCustomerID = "
                   "h.InsCustomerID AND b.ProductID LIKE ?)\n");
const QString PromiseSql = QStringLiteral(" AND h.PromiseDate = ?\n");
const QString PickedSql = QStringLiteral(" AND rb.InsCustomerID IN (%1)\n");
// Column 39: the receipt line's account.
const QString OrderSql = QStringLiteral("ORDER BY 39");

} // namespace

RptCheckingAreaRecovery::RptCheckingAreaRecovery(QWidget* parent)
    : core::ReportWindow({.windowText = QStringLiteral("Checking Area Recovery"),
                          .previewValidates = false,
                          .printValidates = false},
                         parent) {
    setObjectName(QStringLiteral("RptCheckingAreaRecovery"));
    buildControls();
    wireRows();
}

RptCheckingAreaRecovery::~RptCheckingAreaRecovery() = default;

void RptCheckingAreaRecovery::buildControls() {
    using K = core::ControlKind;
    using namespace core::rowParts;
    QList<core::ControlDef> rows =
        core::parameterRows({{"elaqo", u"علاقہ", &TxtAreaCode, "TxtAreaCode", &TxtAreaName,
                              "TxtAreaName", &BtnGroup, "BtnGroup"}},
                            1200, 0);
    rows << caption("karD", u"کارڈ", 1680) << code(&TxtCID, "TxtCID", 1680, 1)
         << named(&TxtCName, "TxtCName", 1680)
         << core::ControlDef{.kind = K::Grid,
                             .slot = &Grid,
                             .name = "Grid",
                             .at = {NameLeft, 2160, 4860, 2400},
                             .tabIndex = 2,
                             .causesValidation = false}
         << caption("pto", u"پتہ", 4680) << text(&TxtPAddress, "TxtPAddress", 4680, 3)
         << caption("wedo", u"وعدہ", 5160)
         << code(&TxtPromiseDate, "TxtPromiseDate", 5160, 4, int(inkfield::Masked::ProperCase))
         << caption("xor", u"شہر", 5640) << text(&TxtCity, "TxtCity", 5640, 5);
    rows << core::parameterRows({{"prwDkT", u"پروڈکٹ", &TxtProductID, "TxtProductID",
                                  &TxtProductName, "TxtProductName", &BtnProduct, "BtnProduct"}},
                                6120, 6)
         << periodRow(&DtpFrom, &DtpTo, 6600, 7)
         << core::ControlDef{.kind = K::Button,
                             .slot = &BtnClear,
                             .name = "BtnClear",
                             .text = "Clear",
                             .at = {1320, 8160, 1215, 495},
                             .tabIndex = 9,
                             .causesValidation = false};
    core::rowNamed(rows, "TxtProductID").required = false;
    // Clear keeps the address and the city.
    core::rowNamed(rows, "TxtPAddress").nc = true;
    core::rowNamed(rows, "TxtCity").nc = true;
    layOutControls(rows);
    Grid->setLayoutDirection(Qt::RightToLeft);
    Grid->setColumns({
        core::urduColumn("Name", "nam", u"نام", 3600),
        core::listColumn("ID", "karD", u"کارڈ", 1000),
    });
}

void RptCheckingAreaRecovery::wireRows() {
    using core::goesTo;
    // The area is checked whenever the box is left, empty or already named.
    core::CodeRowDef area =
        core::reportAreaRow(TxtAreaCode, TxtAreaName, BtnGroup, core::AreaCheck::Always);
    core::leadsTo(area, TxtCID);
    m_area = &addRow(std::move(area));

    core::CodeRowDef product = core::reportProductRow(TxtProductID, TxtProductName, BtnProduct);
    product.afterButton = goesTo(DtpFrom);
    m_product = &addRow(std::move(product));

    // The card is no row of F1 or of the leave check: leaving it picks.
    core::CodeRowDef card = core::customerRow(TxtCID, TxtCName, nullptr, TxtAreaCode);
    card.emptiedWhenMissing = {TxtCID};
    card.passesUnchecked = [] { return true; };
    m_card = std::make_unique<core::CodeRow>(*this, std::move(card));
    m_picks = &addPickList(
        {.grid = Grid, .card = TxtCID, .name = TxtCName, .area = TxtAreaCode, .lookup = [this] {
             return LookupCustomer(1);
         }});
    core::connectGuarded(BtnClear, &QPushButton::clicked, this,
                         &RptCheckingAreaRecovery::ClearControls);
}

bool RptCheckingAreaRecovery::LookupArea(int mode) {
    return m_area->Lookup(mode);
}
bool RptCheckingAreaRecovery::LookupCustomer(int mode) {
    return m_card->Lookup(mode);
}
bool RptCheckingAreaRecovery::LookupProduct(int mode) {
    return m_product->Lookup(mode);
}

void RptCheckingAreaRecovery::ClearLine() {
    m_picks->clearLine();
}

void RptCheckingAreaRecovery::RemoveGridRow() {
    m_picks->removeCurrent();
}

void RptCheckingAreaRecovery::ClearControls() {
    for (inkfield::TextBoxBase* box : findChildren<inkfield::TextBoxBase*>()) {
        if (static_cast<QObject*>(box)->property("Tag").toString().isEmpty())
            box->SetText(QString());
    }
    m_picks->clear();
}

QStringList RptCheckingAreaRecovery::pickedAccounts() const {
    return m_picks->accounts();
}

void RptCheckingAreaRecovery::Form_Load() {
    core::showLastDays(DtpFrom, DtpTo, 90);
    ClearControls();
}

void RptCheckingAreaRecovery::Form_KeyDown(int& keyCode, int shift) {
    // F1 looks up the area only; in the product box it does nothing.
    if (keyCode == ui::Key::F1 && focus().activeControl() == TxtProductID)
        return;
    core::ReportWindow::Form_KeyDown(keyCode, shift);
}

void RptCheckingAreaRecovery::prepare(db::Connection& conn) {
    conn.callProcedure(QStringLiteral("SPInstallmentBalances"), {QDate::currentDate()});
}

core::ReportQuery RptCheckingAreaRecovery::query() {
    const db::Dialect& dialect = core::connection().dialect();
    const QString area = TxtAreaCode->Text();
    core::ReportQuery q{ReceiptsSql,
                        {OrderWord, SaleWord, OldWord, SmallVehicleWord, LargeVehicleWord, area,
                         area, DtpFrom->Value(), DtpTo->Value()}};
    const QString product = TxtProductID->Text();
    if (product.isEmpty()) {
        q.sql += AnyLineSql;
    } else {
        q.sql += ProductLineSql;
        q.params << product;
    }
    const double promise = core::leadingNumber(TxtPromiseDate->Text());
    if (promise != 0) {
        q.sql += PromiseSql;
        q.params << qlonglong(promise);
    }
    // Urdu texts are compared glyph for glyph, never through LIKE, which
    // would take glyph codes for letters of another case.
    for (const auto& [box, column] : {std::pair{TxtCity, "h.City"}, {TxtPAddress, "h.PAddress"}}) {
        const QString text = box->Text();
        if (text.isEmpty())
            continue;
        q.sql += QStringLiteral(" AND ") + dialect.containsExact(QLatin1String(column)) + u'\n';
        q.params << text;
    }
    const QStringList picked = pickedAccounts();
    if (!picked.isEmpty()) {
        QStringList marks(picked.size(), QStringLiteral("?"));
        q.sql += PickedSql.arg(marks.join(QStringLiteral(", ")));
        for (const QString& account : picked)
            q.params << account;
    }
    q.sql += OrderSql;
    return q;
}

std::shared_ptr<report::Report> RptCheckingAreaRecovery::definition() {
    return std::make_shared<CrpCheckingAreaRecovery>();
}

} // namespace tallybook
