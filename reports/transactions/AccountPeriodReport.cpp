#include "reports/transactions/AccountPeriodReport.h"

#include "controls/InkfieldEnums.h"
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/ParameterRows.h"
#include "core/kit/ReportArguments.h"
#include "core/kit/ReportPeriod.h"
#include "core/kit/ReportRows.h"
#include "core/kit/TitleLabel.h"
#include "ui/DatePicker.h"

namespace tallybook {

AccountPeriodReport::AccountPeriodReport(Rules rules, QWidget* parent)
    : core::ReportWindow(
          {.windowText = rules.windowText, .orientation = report::PaperOrientation::Landscape},
          parent)
    , m_sql(std::move(rules.sql)) {
    buildControls();
    core::titleLabel(this, "LblHeading", rules.windowText, 4800, 360);
    wireRows(rules.area, rules.product);
}

AccountPeriodReport::~AccountPeriodReport() = default;

void AccountPeriodReport::buildControls() {
    using namespace core::rowParts;
    const int properCase = int(inkfield::Masked::ProperCase);
    QList<core::ControlDef> rows =
        core::parameterRows({{"elaqo", u"علاقہ", &TxtAreaCode, "TxtAreaCode", &TxtAreaName,
                              "TxtAreaName", &BtnArea, "BtnArea"}},
                            1800, 0);
    rows << caption("wedo", u"وعدہ", 2400)
         << code(&TxtPromiseDate, "TxtPromiseDate", 2400, 1, properCase)
         << caption("pto", u"پتہ", 3000) << text(&TxtPAddress, "TxtPAddress", 3000, 2);
    rows << core::parameterRows({{"prwDkT", u"پروڈکٹ", &TxtProductID, "TxtProductID",
                                  &TxtProductName, "TxtProductName", &BtnProduct, "BtnProduct"}},
                                3600, 3)
         << periodRow(&DtpFrom, &DtpTo, 4200, 4);
    core::rowNamed(rows, "TxtAreaCode").masked = properCase;
    core::rowNamed(rows, "TxtProductID").required = false;
    layOutControls(rows);
}

void AccountPeriodReport::wireRows(core::AreaCheck areaCheck, ProductButton productButton) {
    using core::goesTo;
    core::CodeRowDef area = core::reportAreaRow(TxtAreaCode, TxtAreaName, BtnArea, areaCheck);
    core::leadsTo(area, TxtPromiseDate);
    m_area = &addRow(std::move(area));

    // An unknown product reaches the routine as typed.
    core::CodeRowDef product = core::reportProductRow(TxtProductID, TxtProductName, BtnProduct);
    product.afterF1 = goesTo(TxtProductID);
    if (productButton == ProductButton::BackToBox)
        product.afterButton = goesTo(TxtProductID);
    m_product = &addRow(std::move(product));
}

bool AccountPeriodReport::LookupArea(int mode) {
    return m_area->Lookup(mode);
}

bool AccountPeriodReport::LookupProduct(int mode) {
    return m_product->Lookup(mode);
}

void AccountPeriodReport::Form_Load() {
    core::showLastDays(DtpFrom, DtpTo, 90);
}

core::ReportQuery AccountPeriodReport::query() {
    return {m_sql,
            {DtpFrom->Value(), DtpTo->Value(), core::textOrNull(TxtProductID),
             core::textOrNull(TxtAreaCode), core::wholeOrNull(TxtPromiseDate),
             core::patternOrNull(TxtPAddress)}};
}

} // namespace tallybook
