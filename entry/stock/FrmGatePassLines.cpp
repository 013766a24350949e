// The line row, the gate pass's lines held in LineBatch until the save
// writes them, and the grid that shows them.
#include "entry/stock/FrmGatePass.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/NumberText.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "ui/LineGrid.h"
#include "ui/MessageBoxService.h"

#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

namespace dealdesk {

namespace {

const QString ID = QStringLiteral("ID");
const QString Name = QStringLiteral("Name");
const QString OutNew = QStringLiteral("OutNewProducts");
const QString ReturnOld = QStringLiteral("ReturnOldProducts");
const QString ReturnNew = QStringLiteral("ReturnNewProducts");
const QString AlertTitle = QStringLiteral("Alert");

} // namespace

void FrmGatePass::wireLines() {
    focus().onValidate(TxtOutNewProducts, [this](bool& cancel) {
        core::guarded([&] { TxtOutNewProducts_Validate(cancel); });
    });
    focus().onLostFocus(TxtReturnNewProducts,
                        [this] { core::guarded([this] { TxtReturnNewProducts_LostFocus(); }); });
    wireGrid();
}

// ---------------------------------------------------------------- the line row

void FrmGatePass::TxtOutNewProducts_Validate(bool& cancel) {
    // No more new goods leave than the branch holds; a line already taken
    // may be corrected beyond it.
    if (!m_lines->isNew())
        return;
    if (core::leadingNumber(TxtOutNewProducts->Text()) > core::leadingNumber(LblStock->text()))
        cancel = true;
}

void FrmGatePass::TxtReturnNewProducts_LostFocus() {
    QWidget* next = focus().activeControl();
    if (next == TxtReturnOldProducts || next == TxtOutNewProducts || next == TxtProductID ||
        next == BtnClose)
        return;
    AddLine();
}

void FrmGatePass::ClearLine() {
    const QScopedValueRollback filling(m_filling, true);
    lockProductBox(false);
    for (inkfield::TextBoxBase* box : std::initializer_list<inkfield::TextBoxBase*>{
             TxtProductID, TxtProductName, TxtOutNewProducts, TxtReturnOldProducts,
             TxtReturnNewProducts})
        box->SetText(QString());
    // The stock shown belongs to the product that was in the row.
    showStock(std::nullopt);
}

void FrmGatePass::AddLine() {
    const QString product = TxtProductID->Text().trimmed();
    if (product.isEmpty()) {
        ui::msgBox(QStringLiteral("Enter Product ID."), ui::MsgButtons::Ok,
                   ui::MsgIcon::Exclamation, AlertTitle, this);
        focusIfEnabled(TxtProductID);
        return;
    }
    if (!writeLine(product,
                   {
                       {OutNew, core::numberOrNull(TxtOutNewProducts->Text())},
                       {ReturnOld, core::numberOrNull(TxtReturnOldProducts->Text())},
                       {ReturnNew, core::numberOrNull(TxtReturnNewProducts->Text())},
                   },
                   {
                       {Name, TxtProductName->Text()},
                       {OutNew, TxtOutNewProducts->Text()},
                       {ReturnOld, TxtReturnOldProducts->Text()},
                       {ReturnNew, TxtReturnNewProducts->Text()},
                   }))
        return;
    if (!BtnSave->isEnabled())
        SetMode(core::Mode::Changed);
}

void FrmGatePass::ShowLine() {
    const QScopedValueRollback filling(m_filling, true);
    TxtProductID->SetText(Grid->cellText(ID).trimmed());
    TxtProductName->SetText(Grid->cellText(Name));
    TxtOutNewProducts->SetText(Grid->cellText(OutNew));
    TxtReturnOldProducts->SetText(Grid->cellText(ReturnOld));
    TxtReturnNewProducts->SetText(Grid->cellText(ReturnNew));
}

QVariantHash FrmGatePass::lineCells(const db::Recordset& line) const {
    return {
        {OutNew, core::numberText(line.value(OutNew))},
        {ReturnOld, core::numberText(line.value(ReturnOld))},
        {ReturnNew, core::numberText(line.value(ReturnNew))},
    };
}

} // namespace dealdesk
