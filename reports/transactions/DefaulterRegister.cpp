#include "reports/transactions/DefaulterRegister.h"

#include "controls/InkfieldEnums.h"
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/ParameterRows.h"
#include "core/kit/ReportArguments.h"
#include "core/kit/ReportRows.h"
#include "core/kit/TitleLabel.h"

#include <QDate>

namespace tallybook {

DefaulterRegister::DefaulterRegister(core::ReportSpec spec, const QString& heading, QWidget* parent)
    : core::ReportWindow(std::move(spec), parent) {
    core::titleLabel(this, "LblHeading", heading, 600, 360);
}

DefaulterRegister::~DefaulterRegister() = default;

int DefaulterRegister::rowTop(int n) {
    return 1200 + core::ParameterRowHeight * n;
}

core::ControlDef DefaulterRegister::caption(const char* keys, const char16_t* word, int row) {
    return core::rowParts::caption(keys, word, rowTop(row));
}

core::ControlDef DefaulterRegister::codeBox(inkfield::Txt** slot, const char* name, int row,
                                            int tab) {
    return core::rowParts::code(slot, name, rowTop(row), tab, int(inkfield::Masked::ProperCase));
}

core::ControlDef DefaulterRegister::urduBox(inkfield::UTxt** slot, const char* name, int row,
                                            int tab) {
    return core::rowParts::text(slot, name, rowTop(row), tab);
}

QList<core::ControlDef> DefaulterRegister::codeRow(inkfield::Txt** code, const char* codeName,
                                                   inkfield::UTxt** name, const char* nameName,
                                                   QPushButton** dots, const char* dotsName,
                                                   int row, int tab) {
    const int top = rowTop(row);
    return {core::rowParts::code(code, codeName, top, tab),
            core::rowParts::named(name, nameName, top), core::rowParts::dots(dots, dotsName, top)};
}

void DefaulterRegister::layOutRegister(bool areaRequired, int promiseRow, int productRow,
                                       const QList<core::ControlDef>& own) {
    QList<core::ControlDef> rows = {caption("elaqo", u"علاقہ", 0)};
    rows << codeRow(&TxtAreaCode, "TxtAreaCode", &TxtAreaName, "TxtAreaName", &BtnArea, "BtnArea",
                    0, 0);
    rows[1].masked = int(inkfield::Masked::ProperCase);
    rows[1].required = areaRequired;
    int tab = 1;
    for (const core::ControlDef& row : own)
        tab = std::max(tab, row.tabIndex + 1);
    rows << own;
    rows << caption("wedo", u"وعدہ", promiseRow)
         << codeBox(&TxtPromiseDate, "TxtPromiseDate", promiseRow, tab)
         << caption("pto", u"پتہ", promiseRow + 1)
         << urduBox(&TxtPAddress, "TxtPAddress", promiseRow + 1, tab + 1)
         << caption("prwDkT", u"پروڈکٹ", productRow);
    rows << codeRow(&TxtProductID, "TxtProductID", &TxtProductName, "TxtProductName", &BtnProduct,
                    "BtnProduct", productRow, tab + 2);
    layOutControls(rows);
}

void DefaulterRegister::wireRegisterRows(QWidget* afterArea) {
    core::CodeRowDef area =
        core::reportAreaRow(TxtAreaCode, TxtAreaName, BtnArea, core::AreaCheck::Always);
    core::leadsTo(area, afterArea);
    m_area = &addRow(std::move(area));

    // A chosen product leaves the focus where it was.
    core::CodeRowDef product = core::reportProductRow(TxtProductID, TxtProductName, BtnProduct);
    product.afterF1 = core::goesTo(TxtProductID);
    m_product = &addRow(std::move(product));
}

bool DefaulterRegister::LookupArea(int mode) {
    return m_area->Lookup(mode);
}

bool DefaulterRegister::LookupProduct(int mode) {
    return m_product->Lookup(mode);
}

core::ReportQuery DefaulterRegister::defaulterCall(const QDate& from, const QDate& to,
                                                   const QVariant& sector, const QVariant& city,
                                                   const QVariant& address,
                                                   const QList<QVariant>& range) const {
    // The checking manager and the balance limit go as the procedure's own
    // defaults (none, 0): every backend takes the full list.
    return {QStringLiteral("SELECT * FROM SPDefaulter(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {from, to, core::textOrNull(TxtProductID), core::textOrNull(TxtAreaCode), sector,
             core::wholeOrNull(TxtPromiseDate), city, address, range.value(0), range.value(1),
             QVariant(), QVariant(), 0}};
}

} // namespace tallybook
