// The line row, the document's lines held in LineBatch until the save
// writes them, and the grid that shows them.
#include "entry/stock/FrmStockIn.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/Common.h"
#include "core/Declarations.h"
#include "core/LineRows.h"
#include "core/NumberText.h"
#include "db/Connection.h"
#include "ui/LineGrid.h"
#include "ui/MessageBoxService.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>

#include <stdexcept>

namespace dealdesk {

namespace {

const QString ID = QStringLiteral("ID");
const QString Name = QStringLiteral("Name");
const QString Qty = QStringLiteral("Qty");
const QString Price = QStringLiteral("Price");
const QString Amount = QStringLiteral("Amount");
const QString ProductID = QStringLiteral("ProductID");
const QString StockID = QStringLiteral("StockID");

constexpr std::uint32_t LockedBackColor = 0xF5F5F5;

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
    focus().onGotFocus(Grid, [this] { core::guarded([this] { Grid_GotFocus(); }); });
    focus().onLostFocus(Grid, [this] { core::guarded([this] { Grid_LostFocus(); }); });
    connect(Grid, &ui::LineGrid::DblClick, this,
            [this] { core::guarded([this] { chooseLineState(); }); });
    connect(Grid, &ui::LineGrid::RowChange, this,
            [this] { core::guarded([this] { Grid_RowChange(); }); });
    connect(Grid, &ui::LineGrid::MouseUp, this,
            [this](int button, int shift) { core::guarded([&] { Grid_MouseUp(button, shift); }); });
    connect(
        Grid, &ui::LineGrid::BeforeDelete, this, [](bool&, bool& prompt) { prompt = false; },
        Qt::DirectConnection);
    connect(mniRemoveRow, &QAction::triggered, this,
            [this] { core::guarded([this] { mniRemoveRow_Click(); }); });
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

void FrmStockIn::lockProductBox(bool locked) {
    TxtProductID->SetEnabled(!locked);
    TxtProductID->SetBackColor(locked ? LockedBackColor : TxtQty->BackColor());
    focus().setTabStop(TxtProductID, !locked);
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
    // Every line of the batch belongs to the document on screen, whatever
    // number it was added under: the product alone finds it.
    m_lineBatch.clearFilter();
    const bool exists =
        m_lineBatch.find(ProductID, db::Match::Equals, product, db::Compare::IgnoreCase);
    if (m_lineIsNew) {
        if (exists) {
            ui::msgBox(QStringLiteral("The Record Already Exist"), ui::MsgButtons::Ok,
                       ui::MsgIcon::Information, QStringLiteral("Alert"), this);
            ClearLine();
            focusIfEnabled(TxtProductID);
            return;
        }
    } else if (!exists || core::onEntryRow(*Grid)) {
        throw std::runtime_error("The line being changed is no longer in the document's lines.");
    }

    const core::RedrawOff redraw(Grid);
    const bool added = m_lineIsNew;
    if (added) {
        m_lineBatch.addNew();
        m_lineBatch.setValue(StockID, StockNumber());
        m_lineBatch.setValue(ProductID, product);
    }
    try {
        m_lineBatch.setValue(Qty, core::leadingNumber(TxtQty->Text()));
        m_lineBatch.setValue(Price, core::leadingNumber(TxtPrice->Text()));
        m_lineBatch.setValue(Amount, core::leadingNumber(TxtAmount->Text()));
    } catch (...) {
        if (added)
            m_lineBatch.deleteCurrent();
        throw;
    }
    if (added)
        Grid->setCell(ID, product);
    Grid->setCell(Name, TxtProductName->Text());
    Grid->setCell(Qty, TxtQty->Text());
    Grid->setCell(Price, TxtPrice->Text());
    Grid->setCell(Amount, TxtAmount->Text());
    core::endWithEntryRow(*Grid);

    ClearLine();
    focusIfEnabled(TxtProductID);
    m_lineIsNew = true;
}

void FrmStockIn::ShowLine() {
    const QScopedValueRollback filling(m_filling, true);
    TxtProductID->SetText(Grid->cellText(ID).trimmed());
    TxtProductName->SetText(Grid->cellText(Name));
    TxtQty->SetText(Grid->cellText(Qty));
    TxtPrice->SetText(Grid->cellText(Price));
    TxtAmount->SetText(Grid->cellText(Amount));
}

void FrmStockIn::openLineBatch(qint64 n) {
    if (m_lineBatch.isOpen()) {
        m_lineBatch.clearFilter();
        m_lineBatch.close();
    }
    const QString body = QString::fromLatin1(m_tables.body);
    m_lineBatch = db::LineBatch(core::connection(),
                                QStringLiteral("SELECT * FROM %1 WHERE StockID = ?").arg(body), {n},
                                body, {StockID, ProductID});
}

void FrmStockIn::LoadLines() {
    const qint64 n = StockNumber();
    openLineBatch(n);
    // The grid shows this document's lines only, none when it has none.
    if (m_lineBatch.recordCount() == 0) {
        core::resetToEntryRow(*Grid);
        return;
    }
    db::Recordset rs = core::connection().execute(
        QStringLiteral("SELECT b.*, p.ProductName AS ProductName FROM %1 b "
                       "INNER JOIN Products p ON p.ProductID = b.ProductID WHERE b.StockID = ?")
            .arg(QString::fromLatin1(m_tables.body)),
        {n});
    const core::RedrawOff redraw(Grid);
    Grid->removeAll();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        Grid->appendRow({
            {ID, rs.text(ProductID)},
            {Name, rs.text(QStringLiteral("ProductName"))},
            {Qty, core::numberText(rs.value(Qty))},
            {Price, core::numberText(rs.value(Price))},
            {Amount, core::numberText(rs.value(Amount))},
        });
    }
    core::endWithEntryRow(*Grid);
}

// ---------------------------------------------------------------- the grid

void FrmStockIn::Grid_GotFocus() {
    m_gridHasFocus = true;
    lockProductBox(true);
}

void FrmStockIn::Grid_RowChange() {
    if (m_gridHasFocus)
        ShowLine();
}

void FrmStockIn::Grid_LostFocus() {
    if (m_escaping)
        return;
    chooseLineState();
}

void FrmStockIn::chooseLineState() {
    m_gridHasFocus = false;
    if (core::onEntryRow(*Grid)) {
        {
            const QScopedValueRollback filling(m_filling, true);
            TxtProductID->SetText(QString());
        }
        lockProductBox(false);
        focusIfEnabled(TxtProductID, true);
        m_lineIsNew = true;
    } else {
        // The line stays itself: only its quantity, price and amount change.
        lockProductBox(true);
        focusIfEnabled(TxtQty, true);
        m_lineIsNew = false;
    }
}

void FrmStockIn::escapeToNewLine() {
    const QScopedValueRollback escaping(m_escaping, true);
    m_gridHasFocus = false;
    ClearLine();
    Grid->moveLast();
    m_lineIsNew = true;
    focusIfEnabled(TxtProductID, true);
}

void FrmStockIn::Grid_MouseUp(int button, int shift) {
    if (button != ui::LineGrid::RightButton || shift != 0 || core::onEntryRow(*Grid))
        return;
    MnuDelete->popup(QCursor::pos());
}

void FrmStockIn::mniRemoveRow_Click() {
    if (core::onEntryRow(*Grid))
        return;
    // The line goes from the batch now and from the table at the next save.
    m_lineBatch.clearFilter();
    if (m_lineBatch.find(ProductID, db::Match::Equals, Grid->cellText(ID).trimmed(),
                         db::Compare::IgnoreCase))
        m_lineBatch.deleteCurrent();
    Grid->clearSelectedRows();
    Grid->addSelectedRow(Grid->bookmark());
    Grid->deleteSelected();
    Grid->clearSelectedRows();
    Grid->refresh();
    ShowLine();
    SetMode(core::Mode::Changed);
}

} // namespace dealdesk
