#include "reports/transactions/RptDailyOfficeVouchers.h"

#include "controls/InkfieldEnums.h"
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/MasterRows.h"
#include "core/kit/NumberText.h"
#include "reports/transactions/CrpCheque.h"
#include "reports/transactions/CrpDailyOfficeVouchers.h"
#include "ui/DatePicker.h"

#include <QDate>

namespace tallybook {

namespace {

// A line whose account is not in the chart is left out; one without a
// group shows an empty area.
const QString VoucherSql = QStringLiteral(
    "SELECT v.voucherno AS voucherno, v.voucherdate AS voucherdate, l.accountno AS accountno, "
    "a.AccountName AS accountname, COALESCE(l.GroupID, '') AS areacode, "
    "COALESCE(g.groupname, '') AS AreaName, l.narration AS narration, l.amount AS amount "
    "FROM OfficeVouchers v "
    "JOIN OfficeVouchersBody l ON l.voucherno = v.voucherno "
    "LEFT JOIN VuGroups g ON g.groupid = l.GroupID "
    "JOIN vuAccounts a ON a.AccountNo = l.accountno "
    "WHERE v.voucherdate = ?");

// A cheque whose payee is not on the staff list is left out.
const QString ChequeSql =
    QStringLiteral("SELECT c.*, s.Name AS staffName FROM cheque c "
                   "JOIN Staff s ON s.StaffID = c.staffid WHERE c.ChequeDate = ?");

} // namespace

RptDailyOfficeVouchers::RptDailyOfficeVouchers(QWidget* parent)
    : core::ReportWindow({.windowText = QStringLiteral("Daily Office Vouchers"),
                          .previewValidates = false,
                          .printValidates = false,
                          .subResultAlone = true,
                          .dateFormat = "dd/MM/yyyy"},
                         parent) {
    setObjectName(QStringLiteral("RptDailyOfficeVouchers"));
    using K = core::ControlKind;
    constexpr int captionLeft = 10380, codeLeft = 9000;
    layOutControls({
        {.kind = K::Label,
         .name = "Label1",
         .text = "Daily Office Vouchers",
         .at = {4200, 1200, 3600, 495},
         .alignment = Qt::AlignCenter,
         .fontPoints = 14,
         .bold = true},
        {.kind = K::UrduLabel,
         .caption = "branc",
         .word = u"برانچ",
         .at = {captionLeft, 2400, 1260, 420}},
        {.kind = K::Txt,
         .slot = &TxtBranchID,
         .name = "TxtBranchID",
         .at = {codeLeft, 2400, 1260},
         .tabIndex = 0,
         .masked = int(inkfield::Masked::Num),
         .maxLength = 4,
         .rightAlign = true},
        {.kind = K::UTxt,
         .slot = &TxtBranchName,
         .name = "TxtBranchName",
         .at = {5400, 2400, 3480},
         .maxLength = 100,
         .disabled = true},
        {.kind = K::Dots, .slot = &BtnBranch, .name = "BtnBranch", .at = {4920, 2400, 420}},
        {.kind = K::UrduLabel,
         .caption = "tariK",
         .word = u"تاریخ",
         .at = {captionLeft, 3000, 1260, 420}},
        dateRow(&DtpDate, "DtpDate", {codeLeft - 540, 3000, 1800}, 1),
    });

    // An empty box, or a branch the user may not choose, opens the search.
    core::CodeRowDef branch = core::branchRow(TxtBranchID, TxtBranchName, BtnBranch);
    branch.empty = core::EmptyCode::OpensSearch;
    branch.emptiedWhenMissing = {TxtBranchID};
    branch.afterF1 = core::goesTo(DtpDate);
    branch.afterButton = core::goesTo(DtpDate);
    m_branch = &addRow(std::move(branch));
}

RptDailyOfficeVouchers::~RptDailyOfficeVouchers() = default;

bool RptDailyOfficeVouchers::LookupBranch(int mode) {
    return m_branch->Lookup(mode);
}

void RptDailyOfficeVouchers::Form_Load() {
    DtpDate->setValue(QDate::currentDate());
}

core::ReportQuery RptDailyOfficeVouchers::forBranch(QString sql, const QString& column) const {
    core::ReportQuery q{std::move(sql), {DtpDate->Value()}};
    // An empty box or 0 covers every branch.
    if (const auto branch = qlonglong(core::leadingNumber(TxtBranchID->Text())); branch != 0) {
        q.sql += QStringLiteral(" AND ") + column + QStringLiteral(" = ?");
        q.params << branch;
    }
    return q;
}

core::ReportQuery RptDailyOfficeVouchers::query() {
    return forBranch(VoucherSql, QStringLiteral("v.BranchCode"));
}

std::optional<core::ReportQuery> RptDailyOfficeVouchers::subQuery() {
    return forBranch(ChequeSql, QStringLiteral("c.BranchCode"));
}

std::shared_ptr<report::Report> RptDailyOfficeVouchers::definition() {
    return std::make_shared<CrpDailyOfficeVouchers>();
}

std::shared_ptr<report::Report> RptDailyOfficeVouchers::subDefinition() {
    return std::make_shared<CrpCheque>();
}

} // namespace tallybook
