#include "reports/transactions/AccountPeriodReport.h"

#include "controls/InkfieldEnums.h"
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/MasterRows.h"
#include "core/kit/NumberText.h"
#include "core/kit/TitleLabel.h"
#include "ui/DatePicker.h"

#include <QDate>

namespace tallybook {

namespace {

// A box left exactly empty passes null; blanks pass as they stand.
QVariant textOrNull(const inkfield::TextBoxBase* box) {
    const QString text = box->Text();
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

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
    using K = core::ControlKind;
    constexpr int captionLeft = 10380, codeLeft = 9000, nameLeft = 5400, dotsLeft = 4920;
    const auto caption = [](const char* keys, const char16_t* word, int top) {
        return core::ControlDef{.kind = K::UrduLabel,
                                .caption = keys,
                                .word = word,
                                .at = {captionLeft, top, 1260, 420}};
    };
    const auto named = [](inkfield::UTxt** slot, const char* name, int top) {
        return core::ControlDef{.kind = K::UTxt,
                                .slot = slot,
                                .name = name,
                                .at = {nameLeft, top, 3480},
                                .disabled = true};
    };
    const int properCase = int(inkfield::Masked::ProperCase);
    layOutControls({
        caption("elaqo", u"علاقہ", 1800),
        {.kind = K::Txt,
         .slot = &TxtAreaCode,
         .name = "TxtAreaCode",
         .at = {codeLeft, 1800, 1260},
         .tabIndex = 0,
         .masked = properCase,
         .required = true},
        named(&TxtAreaName, "TxtAreaName", 1800),
        {.kind = K::Dots, .slot = &BtnArea, .name = "BtnArea", .at = {dotsLeft, 1800, 420}},
        caption("wedo", u"وعدہ", 2400),
        {.kind = K::Txt,
         .slot = &TxtPromiseDate,
         .name = "TxtPromiseDate",
         .at = {codeLeft, 2400, 1260},
         .tabIndex = 1,
         .masked = properCase},
        caption("pto", u"پتہ", 3000),
        {.kind = K::UTxt,
         .slot = &TxtPAddress,
         .name = "TxtPAddress",
         .at = {nameLeft, 3000, 4860},
         .tabIndex = 2},
        caption("prwDkT", u"پروڈکٹ", 3600),
        {.kind = K::Txt,
         .slot = &TxtProductID,
         .name = "TxtProductID",
         .at = {codeLeft, 3600, 1260},
         .tabIndex = 3},
        named(&TxtProductName, "TxtProductName", 3600),
        {.kind = K::Dots, .slot = &BtnProduct, .name = "BtnProduct", .at = {dotsLeft, 3600, 420}},
        caption("tariK sy", u"تاریخ سے", 4200),
        dateRow(&DtpFrom, "DtpFrom", {codeLeft - 540, 4200, 1800}, 4),
        {.kind = K::UrduLabel,
         .caption = "tariK tk",
         .word = u"تاریخ تک",
         .at = {6900, 4200, 1260, 420}},
        dateRow(&DtpTo, "DtpTo", {nameLeft - 540, 4200, 1800}, 5),
    });
}

void AccountPeriodReport::wireRows(AreaCheck areaCheck, ProductButton productButton) {
    using core::goesTo;
    core::CodeRowDef area =
        core::areaRow(TxtAreaCode, TxtAreaName, BtnArea, core::AreaLimit::UsersBranch);
    if (areaCheck == AreaCheck::Always)
        area.empty = core::EmptyCode::OpensSearch;
    else
        area.passesWhenNamed = true;
    area.afterF1 = goesTo(TxtPromiseDate);
    area.afterButton = goesTo(TxtPromiseDate);
    m_area = &addRow(std::move(area));

    // An unknown product does not hold the user: it reaches the routine as
    // typed.
    core::CodeRowDef product = core::productRow(TxtProductID, TxtProductName, BtnProduct);
    product.passesWhenNamed = true;
    product.afterF1 = goesTo(TxtProductID);
    if (productButton == ProductButton::BackToBox)
        product.afterButton = goesTo(TxtProductID);
    product.missed = [](bool& cancel) { cancel = false; };
    m_product = &addRow(std::move(product));
}

bool AccountPeriodReport::LookupArea(int mode) {
    return m_area->Lookup(mode);
}

bool AccountPeriodReport::LookupProduct(int mode) {
    return m_product->Lookup(mode);
}

void AccountPeriodReport::Form_Load() {
    const QDate today = QDate::currentDate();
    DtpFrom->setValue(today.addDays(-90));
    DtpTo->setValue(today);
}

core::ReportQuery AccountPeriodReport::query() {
    const QString promise = TxtPromiseDate->Text();
    const QString address = TxtPAddress->Text();
    return {m_sql,
            {DtpFrom->Value(), DtpTo->Value(), textOrNull(TxtProductID), textOrNull(TxtAreaCode),
             promise.isEmpty() ? QVariant() : QVariant(qlonglong(core::leadingNumber(promise))),
             address.isEmpty() ? QVariant() : QVariant(u'%' + address + u'%')}};
}

} // namespace tallybook
