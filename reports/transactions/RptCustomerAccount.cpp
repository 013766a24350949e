#include "reports/transactions/RptCustomerAccount.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/MasterRows.h"
#include "core/kit/ParameterRows.h"
#include "core/kit/ReportRows.h"
#include "core/search/SchCustomer.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "reports/transactions/CrpCustomer.h"

#include <QPushButton>

namespace tallybook {

namespace {

const QString AccountOfUnitSql = QStringLiteral("SELECT FunGetCustomerID(?, ?, ?)");
const QString LedgerSql = QStringLiteral("SELECT * FROM SPCustomerLedger(?)");

// A unit number as typed, or null when the box holds only blanks.
QVariant unitNumber(const inkfield::Txt* box) {
    const QString text = box->Text();
    return text.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

} // namespace

RptCustomerAccount::RptCustomerAccount(QWidget* parent)
    : core::ReportWindow({.windowText = QStringLiteral("Customer Account"),
                          .flow = core::ReportFlow::OldStyle,
                          .previewCaption = QStringLiteral("Customer Report")},
                         parent) {
    setObjectName(QStringLiteral("RptCustomerAccount"));
    buildControls();
    wireRows();
}

RptCustomerAccount::~RptCustomerAccount() = default;

void RptCustomerAccount::buildControls() {
    using namespace core::rowParts;
    const auto unit = [](inkfield::Txt** slot, const char* name, int top, int tab, int length,
                         bool right) {
        return core::ControlDef{.kind = core::ControlKind::Txt,
                                .slot = slot,
                                .name = name,
                                .at = {CodeLeft - 900, top, 2160},
                                .tabIndex = tab,
                                .maxLength = length,
                                .rightAlign = right};
    };
    QList<core::ControlDef> rows = core::parameterRows(
        {{"elaqo", u"علاقہ", &TxtAreaCode, "TxtAreaCode", &TxtAreaName, "TxtAreaName", &BtnArea,
          "BtnArea"},
         {"kard", u"کارڈ", &TxtCID, "TxtCID", &TxtCName, "TxtCName", &BtnCustomer, "BtnCustomer"}},
        1800, 0, 600);
    rows << caption("anjn", u"انجن", 3000) << unit(&TxtEngineNo, "TxtEngineNo", 3000, 2, 15, true)
         << caption("cysy", u"چیسی", 3600) << unit(&TxtChasisNo, "TxtChasisNo", 3600, 3, 15, true)
         << caption("gaRi", u"گاڑی", 4200)
         << unit(&TxtVehicleNo, "TxtVehicleNo", 4200, 4, 11, false);
    layOutControls(rows);
    focus().onLostFocus(TxtCID, [this] { core::guarded([this] { TxtCID_LostFocus(); }); });
}

void RptCustomerAccount::wireRows() {
    using core::goesTo;
    core::CodeRowDef area =
        core::reportAreaRow(TxtAreaCode, TxtAreaName, BtnArea, core::AreaCheck::UnlessEmpty);
    area.afterF1 = goesTo(TxtCID);
    m_area = &addRow(std::move(area));

    // A card the area does not hold empties the card box; a choice in the
    // search names the area as well.
    core::CodeRowDef customer = core::customerRow(TxtCID, TxtCName, BtnCustomer, TxtAreaCode);
    customer.emptiedWhenMissing = {TxtCID};
    const auto search = customer.search;
    customer.search = [this, search](QWidget* owner) {
        const QString card = search(owner);
        if (!card.isEmpty())
            TxtAreaCode->SetText(core::SchCustomer::instance().ParaOutAreaCode);
        return card;
    };
    customer.afterF1 = goesTo(BtnPreview);
    m_customer = &addRow(std::move(customer));
}

bool RptCustomerAccount::LookupArea(int mode) {
    return m_area->Lookup(mode);
}

bool RptCustomerAccount::LookupCustomer(int mode) {
    return m_customer->Lookup(mode);
}

void RptCustomerAccount::TxtCID_LostFocus() {
    TxtCID->SetText(TxtCID->Text().toUpper());
}

core::ReportQuery RptCustomerAccount::query() {
    db::Recordset unit = core::connection().execute(
        AccountOfUnitSql,
        {unitNumber(TxtEngineNo), unitNumber(TxtChasisNo), unitNumber(TxtVehicleNo)});
    QString account = unit.value(0, 0).toString();
    if (account.isEmpty())
        account = TxtAreaCode->Text() + u' ' + TxtCID->Text();
    return {LedgerSql, {account}};
}

std::shared_ptr<report::Report> RptCustomerAccount::definition() {
    return std::make_shared<CrpCustomer>();
}

} // namespace tallybook
