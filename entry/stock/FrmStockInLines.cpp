// The line row, the document's lines held in LineBatch until the save
// writes them, and the grid that shows them.
#include "entry/stock/FrmStockIn.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/NumberText.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "ui/LineGrid.h"

#include <QPushButton>
#include <QScopedValueRollback>

namespace dealdesk {

namespace {

const QString ID = QStringLiteral("ID");
const QString Name = QStringLiteral("Name");
const QString Qty = QStringLiteral("Qty");
const QString Price = QStringLiteral("Price");
const QString Amount = QStringLiteral("Amount");

} // namespace

void FrmStockIn::wireLines() {
    // The window's own filling writes the amount it shows itself.
    auto compute = [this] {
        if (!m_filling)
            core::guarded([this] { ComputeAmount(); });
    };
    connect(TxtQty, &inkfield::TextBoxBase::Change, this, compute, Qt::DirectConnection);
    connect(TxtPrice, &inkfield::TextBoxBase::Change, this, compute, Qt::DirectConnection);
    focus().onLostFocus(TxtQty, [this] { core::guarded([this] { TxtQty_LostFocus(); }); });
    focus().onLostFocus(TxtPrice, [this] { core::guarded([this] { TxtPrice_LostFocus(); }); });
    wireGrid();
}

// ---------------------------------------------------------------- the line row

void FrmStockIn::ComputeAmount() {
    TxtAmount->SetText(core::plainNumber(core::leadingNumber(TxtQty->Text()) *
                                         core::leadingNumber(TxtPrice->Text())));
}

void FrmStockIn::TxtQty_LostFocus() {
    QWidget* next = focus().activeControl();
    if (next == TxtProductID || next == TxtPrice || next == BtnClose)
        return;
    AddLine();
}

void FrmStockIn::TxtPrice_LostFocus() {
    QWidget* next = focus().activeControl();
    if (next == TxtProductID || next == TxtQty || next == BtnClose)
        return;
    AddLine();
}

void FrmStockIn::ClearLine() {
    const QScopedValueRollback filling(m_filling, true);
    lockProductBox(false);
    for (inkfield::TextBoxBase* box : std::initializer_list<inkfield::TextBoxBase*>{
             TxtProductID, TxtProductName, TxtQty, TxtPrice, TxtAmount})
        box->SetText(QString());
}

void FrmStockIn::AddLine() {
    const QString product = TxtProductID->Text().trimmed();
    if (product.isEmpty()) {
        focusIfEnabled(TxtProductID);
        return;
    }
    if (!writeLine(product,
                   {
                       {Qty, core::leadingNumber(TxtQty->Text())},
                       {Price, core::leadingNumber(TxtPrice->Text())},
                       {Amount, core::leadingNumber(TxtAmount->Text())},
                   },
                   {
                       {Name, TxtProductName->Text()},
                       {Qty, TxtQty->Text()},
                       {Price, TxtPrice->Text()},
                       {Amount, TxtAmount->Text()},
                   }))
        return;
}

void FrmStockIn::ShowLine() {
    const QScopedValueRollback filling(m_filling, true);
    TxtProductID->SetText(Grid->cellText(ID).trimmed());
    TxtProductName->SetText(Grid->cellText(Name));
    TxtQty->SetText(Grid->cellText(Qty));
    TxtPrice->SetText(Grid->cellText(Price));
    TxtAmount->SetText(Grid->cellText(Amount));
}

QVariantHash FrmStockIn::lineCells(const db::Recordset& line) const {
    return {
        {Qty, core::numberText(line.value(Qty))},
        {Price, core::numberText(line.value(Price))},
        {Amount, core::numberText(line.value(Amount))},
    };
}

} // namespace dealdesk
