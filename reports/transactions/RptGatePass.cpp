#include "reports/transactions/RptGatePass.h"

#include "controls/InkfieldEnums.h"
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/MasterRows.h"
#include "core/kit/NumberText.h"
#include "core/kit/ParameterRows.h"
#include "core/kit/ReportPeriod.h"
#include "core/kit/ReportRows.h"
#include "core/state/Common.h"
#include "reports/transactions/CrpGatePassDetail.h"
#include "reports/transactions/CrpGatePassSummary.h"
#include "ui/DatePicker.h"

#include <QRadioButton>

namespace tallybook {

namespace {

// The joins both forms share: a gate pass counts only with a known branch;
// its driver's name is taken where the driver is on the staff list.
const QString StaffAndBranchJoins =
    QStringLiteral(" LEFT JOIN Staff d ON d.StaffID = h.DriverCode"
                   " LEFT JOIN Staff r ON r.StaffID = h.ReceivingCode"
                   " INNER JOIN Branches br ON br.BranchCode = h.BranchCode"
                   " WHERE h.GatePassDate BETWEEN ? AND ?");

const QString SummarySelect =
    QStringLiteral("SELECT h.GatePassID, h.GatePassDate, s.OutNew, s.ReturnOld, s.ReturnNew, d.Name"
                   " FROM GatePassHeader h INNER JOIN (SELECT GatePassID,"
                   " SUM(OutNewProducts) AS OutNew, SUM(ReturnOldProducts) AS ReturnOld,"
                   " SUM(ReturnNewProducts) AS ReturnNew FROM GatePassBody");
const QString SummaryGrouped =
    QStringLiteral(" GROUP BY GatePassID) s ON s.GatePassID = h.GatePassID");

const QString DetailSelect = QStringLiteral(
    "SELECT h.*, b.ProductID, b.OutNewProducts, b.ReturnOldProducts, b.ReturnNewProducts,"
    " p.ProductName, d.Name FROM GatePassHeader h"
    " INNER JOIN GatePassBody b ON b.GatePassID = h.GatePassID"
    " INNER JOIN Products p ON p.ProductID = b.ProductID");

} // namespace

RptGatePass::RptGatePass(QWidget* parent)
    : core::ReportWindow({.windowText = QStringLiteral("Gate Pass"),
                          .flow = core::ReportFlow::OldStyle,
                          .previewCaption = QStringLiteral("GatePass Report"),
                          .previewValidates = false,
                          .printValidates = false,
                          .dateFormat = "dd/MM/yyyy"},
                         parent) {
    setObjectName(QStringLiteral("RptGatePass"));
    buildControls();
    wireRows();
    core::connectGuarded(OptDetail, &QRadioButton::clicked, this, &RptGatePass::OptDetail_Click);
}

RptGatePass::~RptGatePass() = default;

QString RptGatePass::driverPlaceholder() {
    return QString::fromLatin1("\x6B\x69\xCC\xCF\xD8\x41\x69\x94\x20\xBF\x42\xC1\x50");
}

void RptGatePass::buildControls() {
    using K = core::ControlKind;
    QList<core::ControlDef> rows = {
        {.kind = K::Option,
         .slot = &OptSummary,
         .name = "OptSummary",
         .caption = "KlaSo",
         .word = u"خلاصہ",
         .at = {9000, 1200, 1050},
         .tabIndex = 0},
        {.kind = K::Option,
         .slot = &OptDetail,
         .name = "OptDetail",
         .caption = "tfSil",
         .word = u"تفصیل",
         .at = {7200, 1200, 1050},
         .tabIndex = 1},
    };
    rows << core::parameterRows(
        {
            {"branc", u"برانچ", &TxtBranchID, "TxtBranchID", &TxtBranchName, "TxtBranchName",
             &BtnBranch, "BtnBranch"},
            {"wSwl knndo", u"وصول کنندہ", &TxtReceivingCode, "TxtReceivingCode", &TxtReceivingName,
             "TxtReceivingName", &BtnReceiving, "BtnReceiving"},
            {"Drauiwr", u"ڈرائیور", &TxtDriverCode, "TxtDriverCode", &TxtDriverName,
             "TxtDriverName", &BtnDriver, "BtnDriver"},
            {"prwDkT", u"پروڈکٹ", &TxtProductID, "TxtProductID", &TxtProductName, "TxtProductName",
             &BtnProduct, "BtnProduct"},
        },
        1800, 2);
    rows << periodRow(&DtpFrom, &DtpTo, 3840, 6);
    // The pickers do not check the box being left.
    core::rowNamed(rows, "DtpFrom").causesValidation = false;
    core::rowNamed(rows, "DtpTo").causesValidation = false;
    core::ControlDef& branch = core::rowNamed(rows, "TxtBranchID");
    branch.maxLength = 4;
    branch.rightAlign = true;
    branch.masked = int(inkfield::Masked::Num);
    core::rowNamed(rows, "TxtProductID").required = false;
    layOutControls(rows);
}

void RptGatePass::wireRows() {
    // A branch not found empties its code too; an empty branch box opens
    // the search.
    core::CodeRowDef branch = core::branchRow(TxtBranchID, TxtBranchName, BtnBranch);
    branch.emptiedWhenMissing = {TxtBranchID};
    branch.empty = core::EmptyCode::OpensSearch;
    core::leadsTo(branch, TxtReceivingCode);
    m_branch = &addRow(std::move(branch));

    core::CodeRowDef receiving = core::staffOfUsersBranchRow(core::StaffKind::Any, TxtReceivingCode,
                                                             TxtReceivingName, BtnReceiving);
    core::leadsTo(receiving, TxtDriverCode);
    m_receiving = &addRow(std::move(receiving));

    // The placeholder stands for "no driver looked up": any change puts it
    // back, and only then does leaving the box look the code up (an empty
    // box opens the search).
    core::CodeRowDef driver = core::staffOfUsersBranchRow(core::StaffKind::FieldWorkers,
                                                          TxtDriverCode, TxtDriverName, BtnDriver);
    driver.empty = core::EmptyCode::OpensSearch;
    const auto placeholder = [this] { TxtDriverName->SetText(driverPlaceholder()); };
    driver.typed = placeholder;
    driver.nameDropped = placeholder;
    driver.passesUnchecked = [this] { return TxtDriverName->Text() != driverPlaceholder(); };
    core::leadsTo(driver, TxtProductID);
    m_driver = &addRow(std::move(driver));

    core::CodeRowDef product = core::reportProductRow(TxtProductID, TxtProductName, BtnProduct);
    core::leadsTo(product, DtpFrom);
    m_product = &addRow(std::move(product));
}

bool RptGatePass::LookupBranch(int mode) {
    return m_branch->Lookup(mode);
}
bool RptGatePass::LookupReceiving(int mode) {
    return m_receiving->Lookup(mode);
}
bool RptGatePass::LookupDriver(int mode) {
    return m_driver->Lookup(mode);
}
bool RptGatePass::LookupProduct(int mode) {
    return m_product->Lookup(mode);
}

void RptGatePass::Form_Load() {
    OptSummary->setChecked(true);
    if (TxtDriverCode->Text().isEmpty())
        TxtDriverName->SetText(driverPlaceholder());
    core::showLastDays(DtpFrom, DtpTo, 30);
}

// The detail form is usually asked for one driver.
void RptGatePass::OptDetail_Click() {
    core::focusIfEnabled(*this, TxtDriverCode, true);
}

bool RptGatePass::detail() const {
    return OptDetail->isChecked();
}

core::ReportQuery RptGatePass::query() {
    const QString product = TxtProductID->Text();
    core::ReportQuery q;
    if (detail()) {
        q.sql = DetailSelect + StaffAndBranchJoins;
    } else {
        q.sql = SummarySelect;
        if (!product.isEmpty()) {
            q.sql += QStringLiteral(" WHERE ProductID = ?");
            q.params << product;
        }
        q.sql += SummaryGrouped + StaffAndBranchJoins;
    }
    q.params << DtpFrom->Value() << DtpTo->Value();
    if (detail() && !product.isEmpty()) {
        q.sql += QStringLiteral(" AND b.ProductID = ?");
        q.params << product;
    }
    if (const QString driver = TxtDriverCode->Text(); !driver.isEmpty()) {
        q.sql += QStringLiteral(" AND h.DriverCode = ?");
        q.params << driver;
    }
    if (const QString receiving = TxtReceivingCode->Text(); !receiving.isEmpty()) {
        q.sql += QStringLiteral(" AND h.ReceivingCode = ?");
        q.params << receiving;
    }
    if (const QString branch = TxtBranchID->Text(); !branch.isEmpty()) {
        q.sql += QStringLiteral(" AND h.BranchCode = ?");
        q.params << qlonglong(core::leadingNumber(branch));
    }
    return q;
}

std::shared_ptr<report::Report> RptGatePass::definition() {
    if (detail())
        return std::make_shared<CrpGatePassDetail>();
    return std::make_shared<CrpGatePassSummary>();
}

std::optional<QVariant> RptGatePass::parameterField1() {
    if (detail())
        return QVariant(QString());
    return std::nullopt;
}

} // namespace tallybook
