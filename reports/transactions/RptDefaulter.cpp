#include "reports/transactions/RptDefaulter.h"

#include "controls/InkfieldEnums.h"
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/MasterRows.h"
#include "core/kit/NumberText.h"
#include "core/kit/ParameterRows.h"
#include "core/kit/ReportArguments.h"
#include "core/kit/ReportPeriod.h"
#include "core/kit/ReportRows.h"
#include "reports/transactions/CrpDefaulter.h"
#include "reports/transactions/CrpDefaulterNotice.h"
#include "ui/DatePicker.h"

#include <QComboBox>
#include <QDate>
#include <QRadioButton>

namespace tallybook {

namespace {

const QString InstallmentBasisSql =
    QStringLiteral("SELECT * FROM SPDefaulter(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString RecoveryBasisSql =
    QStringLiteral("SELECT * FROM SPDefaulterCurrent(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString Notice = QStringLiteral("Notice");

} // namespace

RptDefaulter::RptDefaulter(QWidget* parent)
    : core::ReportWindow({.windowText = QStringLiteral("Defaulter")}, parent) {
    setObjectName(QStringLiteral("RptDefaulter"));
    buildControls();
    wireRows();
}

RptDefaulter::~RptDefaulter() = default;

void RptDefaulter::buildControls() {
    using K = core::ControlKind;
    using namespace core::rowParts;
    QList<core::ControlDef> rows = core::parameterRows(
        {
            {"elaqo", u"علاقہ", &TxtAreaCode, "TxtAreaCode", &TxtAreaName, "TxtAreaName", &BtnArea,
             "BtnArea"},
            {"sikTr", u"سیکٹر", &TxtSectorID, "TxtSectorID", &TxtSectorName, "TxtSectorName",
             &BtnSector, "BtnSector"},
            {"wrkr", u"ورکر", &TxtStaffID, "TxtStaffID", &TxtStaffName, "TxtStaffName", &BtnStaff,
             "BtnStaff"},
            {"cikng", u"چیکنگ", &TxtCMCode, "TxtCMCode", &TxtCMStaffName, "TxtCMStaffName", &BtnCM,
             "BtnCM"},
            {"prwDkT", u"پروڈکٹ", &TxtProductID, "TxtProductID", &TxtProductName, "TxtProductName",
             &BtnProduct, "BtnProduct"},
        },
        1200, 0);
    const int properCase = int(inkfield::Masked::ProperCase);
    rows << caption("wedo", u"وعدہ", 3600)
         << code(&TxtPromiseDate, "TxtPromiseDate", 3600, 5, properCase)
         << caption("xor", u"شہر", 4080) << text(&TxtCity, "TxtCity", 4080, 6)
         << caption("pto", u"پتہ", 4560) << text(&TxtPAddress, "TxtPAddress", 4560, 7)
         << caption("nmbr sy", u"نمبر سے", 5040) << code(&TxtFrom, "TxtFrom", 5040, 8, properCase)
         << caption("nmbr tk", u"نمبر تک", 5520) << code(&TxtTo, "TxtTo", 5520, 9, properCase)
         << caption("baqi", u"باقی", 6000)
         << code(&TxtBalanceLimit, "TxtBalanceLimit", 6000, 10, properCase)
         << periodRow(&DtpFrom, &DtpTo, 6480, 11)
         << core::ControlDef{.kind = K::Option,
                             .slot = &OptInstallment,
                             .name = "OptInstallment",
                             .caption = "qsv",
                             .word = u"قسط",
                             .at = {9000, 7080, 1050},
                             .tabIndex = 13,
                             .captionName = "Label11",
                             .captionSlot = &Label11}
         << core::ControlDef{.kind = K::Option,
                             .slot = &OptRecovery,
                             .name = "OptRecovery",
                             .caption = "wSwli",
                             .word = u"وصولی",
                             .at = {7200, 7080, 1050},
                             .tabIndex = 14,
                             .captionName = "Label10",
                             .captionSlot = &Label10}
         << core::ControlDef{.kind = K::List,
                             .slot = &CmbReport,
                             .name = "CmbReport",
                             .at = {NameLeft, 7080, 1800},
                             .tabIndex = 15};
    core::rowNamed(rows, "TxtAreaCode").masked = properCase;
    // Of the code boxes only the checking manager's shows as required.
    for (const char* name : {"TxtAreaCode", "TxtSectorID", "TxtStaffID", "TxtProductID"})
        core::rowNamed(rows, name).required = false;
    layOutControls(rows);
}

void RptDefaulter::wireRows() {
    using core::goesTo;
    core::CodeRowDef area =
        core::reportAreaRow(TxtAreaCode, TxtAreaName, BtnArea, core::AreaCheck::WhenTyped);
    area.afterF1 = goesTo(TxtSectorID);
    area.afterButton = goesTo(DtpTo);
    m_area = &addRow(std::move(area));

    // The sector is checked again even while its name is shown.
    core::CodeRowDef sector = core::sectorRow(TxtSectorID, TxtSectorName, BtnSector);
    sector.emptiedWhenMissing = {TxtSectorID};
    core::leadsTo(sector, TxtPromiseDate);
    m_sector = &addRow(std::move(sector));

    core::CodeRowDef staff =
        core::staffRow(core::StaffKind::NotMechanics, TxtStaffID, TxtStaffName, BtnStaff);
    staff.emptiedWhenMissing = {TxtStaffID};
    staff.passesWhenNamed = true;
    staff.afterButton = goesTo(TxtPromiseDate);
    m_staff = &addRow(std::move(staff));

    // Only a box without any character passes unchecked.
    core::CodeRowDef manager = core::checkingManagerRow(TxtCMCode, TxtCMStaffName, BtnCM);
    manager.empty = core::EmptyCode::PassesBare;
    manager.afterButton = goesTo(TxtProductID);
    m_checkingManager = &addRow(std::move(manager));

    core::CodeRowDef product = core::reportProductRow(TxtProductID, TxtProductName, BtnProduct);
    core::leadsTo(product, DtpFrom);
    m_product = &addRow(std::move(product));
}

bool RptDefaulter::LookupArea(int mode) {
    return m_area->Lookup(mode);
}
bool RptDefaulter::LookupSector(int mode) {
    return m_sector->Lookup(mode);
}
bool RptDefaulter::LookupStaff(int mode) {
    return m_staff->Lookup(mode);
}
bool RptDefaulter::LookupCheckingManager(int mode) {
    return m_checkingManager->Lookup(mode);
}
bool RptDefaulter::LookupProduct(int mode) {
    return m_product->Lookup(mode);
}

QDate RptDefaulter::periodStart(const QDate& today) {
    return core::monthStart(today.addDays(-90));
}

void RptDefaulter::Form_Load() {
    const QDate today = QDate::currentDate();
    DtpTo->setValue(today);
    DtpFrom->setValue(periodStart(today));
    OptInstallment->setChecked(true);
    CmbReport->clear();
    CmbReport->addItems({QStringLiteral("Defaulter"), Notice});
    CmbReport->setCurrentIndex(0);
}

void RptDefaulter::prepare(db::Connection& conn) {
    conn.callProcedure(QStringLiteral("SPInstallmentBalances"), {DtpTo->Value()});
}

core::ReportQuery RptDefaulter::query() {
    db::Params params{DtpFrom->Value(),
                      DtpTo->Value(),
                      core::textOrNull(TxtProductID),
                      core::textOrNull(TxtAreaCode),
                      core::wholeOrNull(TxtSectorID),
                      core::wholeOrNull(TxtPromiseDate),
                      core::patternOrNull(TxtCity),
                      core::patternOrNull(TxtPAddress)};
    const QList<QVariant> range = core::wholeRange(TxtFrom, TxtTo);
    const QVariant& rangeFrom = range[0];
    const QVariant& rangeTo = range[1];
    const QVariant staff = core::textOrNull(TxtStaffID);
    const QVariant manager = core::textOrNull(TxtCMCode);
    const QVariant limit = core::leadingNumber(TxtBalanceLimit->Text());
    if (OptRecovery->isChecked())
        return {RecoveryBasisSql, params << staff << manager << limit << rangeFrom << rangeTo};
    return {InstallmentBasisSql, params << rangeFrom << rangeTo << staff << manager << limit};
}

std::shared_ptr<report::Report> RptDefaulter::definition() {
    if (CmbReport->currentText() == Notice)
        return std::make_shared<CrpDefaulterNotice>();
    return std::make_shared<CrpDefaulter>();
}

} // namespace tallybook
