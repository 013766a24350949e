#include "reports/transactions/RptDailyOfficeVouchers.h"

#include "controls/InkfieldEnums.h"
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/MasterRows.h"
#include "core/kit/NumberText.h"
#include "core/kit/ParameterRows.h"
#include "core/kit/ReportRows.h"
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
    QList<core::ControlDef> rows = {
        {.kind = K::Label,
         .name = "Label1",
         .text = "Daily Office Vouchers",
         .at = {4200, 1200, 3600, 495},
         .alignment = Qt::AlignCenter,
         .fontPoints = 14,
         .bold = true},
    };
    rows << core::parameterRows({{"branc", u"برانچ", &TxtBranchID, "TxtBranchID", &TxtBranchName,
                                  "TxtBranchName", &BtnBranch, "BtnBranch"}},
                                2400, 0)
         << core::rowParts::caption("tariK", u"تاریخ", 3000)
         << dateRow(&DtpDate, "DtpDate", 3000, 1);
    core::ControlDef& code = core::rowNamed(rows, "TxtBranchID");
    code.required = false;
    code.masked = int(inkfield::Masked::Num);
    code.maxLength = 4;
    code.rightAlign = true;
    core::rowNamed(rows, "TxtBranchName").maxLength = 100;
    layOutControls(rows);

    // An empty box, or a branch the user may not choose, opens the search.
    core::CodeRowDef branch = core::branchRow(TxtBranchID, TxtBranchName, BtnBranch);
    branch.empty = core::EmptyCode::OpensSearch;
    branch.emptiedWhenMissing = {TxtBranchID};
    core::leadsTo(branch, DtpDate);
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
