// The line row, the gate pass's lines held in LineBatch until the save
// writes them, and the grid that shows them.
#include "entry/stock/FrmGatePass.h"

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
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>

#include <stdexcept>

namespace dealdesk {

namespace {

const QString LineBatchSql = QStringLiteral("SELECT * FROM GatePassBody WHERE GatePassID = ?");
const QString LinesShownSql =
    QStringLiteral("SELECT b.*, p.ProductName AS ProductName FROM GatePassBody b "
                   "INNER JOIN Products p ON p.ProductID = b.ProductID WHERE b.GatePassID = ?");

const QString ID = QStringLiteral("ID");
const QString Name = QStringLiteral("Name");
const QString OutNew = QStringLiteral("OutNewProducts");
const QString ReturnOld = QStringLiteral("ReturnOldProducts");
const QString ReturnNew = QStringLiteral("ReturnNewProducts");
const QString ProductID = QStringLiteral("ProductID");
const QString AlertTitle = QStringLiteral("Alert");

constexpr std::uint32_t LockedBackColor = 0xF5F5F5;

} // namespace

void FrmGatePass::wireLines() {
    focus().onValidate(TxtOutNewProducts, [this](bool& cancel) {
        core::guarded([&] { TxtOutNewProducts_Validate(cancel); });
    });
    focus().onLostFocus(TxtReturnNewProducts,
                        [this] { core::guarded([this] { TxtReturnNewProducts_LostFocus(); }); });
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

void FrmGatePass::TxtOutNewProducts_Validate(bool& cancel) {
    // No more new goods leave than the branch holds; a line already taken
    // may be corrected beyond it.
    if (!m_lineIsNew)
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

void FrmGatePass::lockProductBox(bool locked) {
    TxtProductID->SetEnabled(!locked);
    TxtProductID->SetBackColor(locked ? LockedBackColor : TxtReturnNewProducts->BackColor());
    focus().setTabStop(TxtProductID, !locked);
}

void FrmGatePass::ClearLine() {
    const QScopedValueRollback filling(m_filling, true);
    for (inkfield::TextBoxBase* box : std::initializer_list<inkfield::TextBoxBase*>{
             TxtProductID, TxtProductName, TxtOutNewProducts, TxtReturnOldProducts,
             TxtReturnNewProducts})
        box->SetText(QString());
}

void FrmGatePass::AddLine() {
    const QString product = TxtProductID->Text().trimmed();
    if (product.isEmpty()) {
        ui::msgBox(QStringLiteral("Enter Product ID."), ui::MsgButtons::Ok,
                   ui::MsgIcon::Exclamation, AlertTitle, this);
        focusIfEnabled(TxtProductID);
        return;
    }
    m_lineBatch.clearFilter();
    const bool exists =
        m_lineBatch.find(ProductID, db::Match::Equals, product, db::Compare::IgnoreCase);
    if (m_lineIsNew) {
        if (exists) {
            ui::msgBox(QStringLiteral("The Record Already Exist"), ui::MsgButtons::Ok,
                       ui::MsgIcon::Information, AlertTitle, this);
            ClearLine();
            focusIfEnabled(TxtProductID);
            return;
        }
    } else if (!exists || core::onEntryRow(*Grid)) {
        throw std::runtime_error("The line being changed is no longer in the gate pass's lines.");
    }

    const core::RedrawOff redraw(Grid);
    const bool added = m_lineIsNew;
    if (added) {
        m_lineBatch.addNew();
        m_lineBatch.setValue(QStringLiteral("GatePassID"), GatePassNumber());
        m_lineBatch.setValue(ProductID, product);
    }
    try {
        m_lineBatch.setValue(OutNew, core::numberOrNull(TxtOutNewProducts->Text()));
        m_lineBatch.setValue(ReturnOld, core::numberOrNull(TxtReturnOldProducts->Text()));
        m_lineBatch.setValue(ReturnNew, core::numberOrNull(TxtReturnNewProducts->Text()));
    } catch (...) {
        if (added)
            m_lineBatch.deleteCurrent();
        throw;
    }
    if (added)
        Grid->setCell(ID, product);
    Grid->setCell(Name, TxtProductName->Text());
    Grid->setCell(OutNew, TxtOutNewProducts->Text());
    Grid->setCell(ReturnOld, TxtReturnOldProducts->Text());
    Grid->setCell(ReturnNew, TxtReturnNewProducts->Text());
    core::endWithEntryRow(*Grid);

    ClearLine();
    showStock(std::nullopt);
    lockProductBox(false);
    focusIfEnabled(TxtProductID);
    m_lineIsNew = true;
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

void FrmGatePass::openLineBatch(qint64 n) {
    if (m_lineBatch.isOpen()) {
        m_lineBatch.clearFilter();
        m_lineBatch.close();
    }
    m_lineBatch =
        db::LineBatch(core::connection(), LineBatchSql, {n}, QStringLiteral("GatePassBody"),
                      {QStringLiteral("GatePassID"), ProductID});
}

void FrmGatePass::LoadLines() {
    const qint64 n = GatePassNumber();
    openLineBatch(n);
    // The grid shows this gate pass's lines only, none when it has none.
    if (m_lineBatch.recordCount() == 0) {
        core::resetToEntryRow(*Grid);
        return;
    }
    db::Recordset rs = core::connection().execute(LinesShownSql, {n});
    const core::RedrawOff redraw(Grid);
    Grid->removeAll();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        Grid->appendRow({
            {ID, rs.text(ProductID)},
            {Name, rs.text(QStringLiteral("ProductName"))},
            {OutNew, core::numberText(rs.value(OutNew))},
            {ReturnOld, core::numberText(rs.value(ReturnOld))},
            {ReturnNew, core::numberText(rs.value(ReturnNew))},
        });
    }
    core::endWithEntryRow(*Grid);
}

// ---------------------------------------------------------------- the grid

void FrmGatePass::Grid_GotFocus() {
    m_gridHasFocus = true;
    lockProductBox(true);
}

void FrmGatePass::Grid_RowChange() {
    if (m_gridHasFocus)
        ShowLine();
}

void FrmGatePass::Grid_LostFocus() {
    if (m_escaping)
        return;
    chooseLineState();
}

void FrmGatePass::chooseLineState() {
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
        // The line stays itself: only its quantities change.
        lockProductBox(true);
        focusIfEnabled(TxtReturnOldProducts, true);
        m_lineIsNew = false;
    }
}

void FrmGatePass::escapeToNewLine() {
    const QScopedValueRollback escaping(m_escaping, true);
    m_gridHasFocus = false;
    ClearLine();
    showStock(std::nullopt);
    Grid->moveLast();
    lockProductBox(false);
    m_lineIsNew = true;
    focusIfEnabled(TxtProductID, true);
}

void FrmGatePass::Grid_MouseUp(int button, int shift) {
    if (button != ui::LineGrid::RightButton || shift != 0 || core::onEntryRow(*Grid))
        return;
    MnuDelete->popup(QCursor::pos());
}

void FrmGatePass::mniRemoveRow_Click() {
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
